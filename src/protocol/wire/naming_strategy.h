#pragma once

#include <string>
#include <string_view>

namespace tavo::KeshServer::TavoNamingStrategy {

/// The wire key of a member: every match of `[A-Z]\w?[a-z]` in its name, joined ("MessageGuid" gives "MesGui"), or the
/// name itself when there is none.
std::string ResolvePropertyName(std::string_view name);

}  // namespace tavo::KeshServer::TavoNamingStrategy
