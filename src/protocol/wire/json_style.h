#pragma once

namespace tavo::KeshServer {

/// How records look as JSON.
struct JsonStyle {
    bool ShortKeys = false;        ///< Member names go through TavoNamingStrategy.
    bool TypeNames = false;        ///< "$type" names a class that differs from the declared one.
    bool Nulls = false;            ///< Null members are written, and a null that is read clears its member.
    bool ComputedMembers = false;  ///< They are written, though never read.
    bool ClientOnlyMembers = false;
};

namespace NetworkSerializerSettings {

/// What the server speaks.
inline constexpr JsonStyle CustomJsonSerializerSettings{.ShortKeys = true, .TypeNames = true, .ComputedMembers = true};

}  // namespace NetworkSerializerSettings

/// Full names, no type names: for files that hold records of one class.
inline constexpr JsonStyle kPlainJson{.Nulls = true, .ComputedMembers = true};

/// Reads back exactly what was written, client-only members included: for saved games.
inline constexpr JsonStyle kLosslessJson{.TypeNames = true, .Nulls = true, .ClientOnlyMembers = true};

}  // namespace tavo::KeshServer
