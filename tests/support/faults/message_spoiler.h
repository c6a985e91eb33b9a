#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace tavo::test {

/// `json`, a message as ToJson writes it, with a few members made missing, null, empty, negative, extreme, repeated,
/// unknown or of another class. The result can still be read as a message.
std::string SpoilMessage(std::string_view json, Random& random);

/// A copy of `json` for each record or list in it, in which that one is null.
std::vector<std::string> WithEachPartNull(std::string_view json);

}  // namespace tavo::test
