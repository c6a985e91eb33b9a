#pragma once

namespace tavo {

class Scene;

/// A few painted cottages among trees, with a camera and a sun, for judging light and shadow.
void BuildHamlet(Scene& scene);

/// The same, but its cottages appear one after another.
void BuildGrowingHamlet(Scene& scene);

}  // namespace tavo
