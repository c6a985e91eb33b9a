#pragma once

#include <string_view>

namespace tavo {

/// The name of `T` as written in the source, with its namespaces below `tavo`.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (constexpr std::string_view root = "tavo::"; name.starts_with(root)) name.remove_prefix(root.size());
    return name;
}

}  // namespace tavo
