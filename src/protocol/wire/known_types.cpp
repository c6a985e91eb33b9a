/*
 * Expands KnownTypeList at compile time into an array that pairs each class name with its
 * type_info, which KnownTypes exposes whole and BindToType searches from the front for an exact,
 * case-sensitive match.
 */
#include "protocol/wire/known_types.h"

#include <algorithm>
#include <array>

namespace tavo::KeshServer::KnownTypesBinder {
namespace {

template <class... Types>
constexpr auto ListKnownTypes(TypeList<Types...>) {
    return std::array<KnownType, sizeof...(Types)>{KnownType{BindToName<Types>(), &typeid(Types)}...};
}

constexpr auto kKnownTypes = ListKnownTypes(KnownTypeList{});

}  // namespace

std::span<const KnownType> KnownTypes() {
    return kKnownTypes;
}

const std::type_info* BindToType(std::string_view typeName) {
    const auto known = std::ranges::find(kKnownTypes, typeName, &KnownType::Name);
    return known == kKnownTypes.end() ? nullptr : known->Type;
}

}  // namespace tavo::KeshServer::KnownTypesBinder
