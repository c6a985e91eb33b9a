#pragma once

namespace tavo {

class Scene;

/// A few painted cottages among trees, with a camera and a sun, for judging light and shadow.
void BuildHamlet(Scene& scene);

}  // namespace tavo
