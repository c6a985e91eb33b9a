#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace tavo::test {

/// `json`, a message as ToJson writes it, with a few members made missing, null, empty, negative, extreme, repeated,
/// unknown or of another class. The result can still be read as a message.
std::string SpoilMessage(std::string_view json, Random& random);

}  // namespace tavo::test
