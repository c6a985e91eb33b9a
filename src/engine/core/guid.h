#pragma once

#include <string>

namespace tavo {

/// A new random GUID as 36 characters: lowercase, with hyphens. For any thread.
std::string NewGuid();

}  // namespace tavo
