#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace tavo::test {

/// `json`, a message as ToJson writes it, with a few members made missing, null, empty, negative, extreme, repeated,
/// unknown or of another class. The result can still be read as a message.
std::string SpoilMessage(std::string_view json, Random& random);

/// Copies of `json` for each number in it, in which that one, in every entry of its list alike, is at an end of the
/// range of 32 or 64 bits. Only those that can still be read are given.
std::vector<std::string> WithEachNumberExtreme(std::string_view json);

/// A copy of `json` for each record or list in it, in which that one is null.
std::vector<std::string> WithEachPartNull(std::string_view json);

}  // namespace tavo::test
