#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tavo {

/// One value of a JSON data file, for reading recipes and catalogues. Whatever is not as asked for throws an AssetError
/// that names the file and the field. Cheap to copy; a node keeps its document alive.
///
///     const DataNode file = DataNode::LoadAsset("town/trees.json");
///     for (const DataNode& tree : file["trees"].Items()) Add(tree["id"].As<int>(), tree.Get("scale", 1.0f));
class DataNode {
public:
    /// Reads the file `name` of assets/.
    static DataNode LoadAsset(std::string_view name);
    static DataNode LoadFile(const std::filesystem::path& path);
    /// `source` names the text in errors.
    static DataNode Parse(std::string_view json, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    /// A member that must be there.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    /// The entries of a list, or the members of an object in file order.
    std::vector<DataNode> Items() const;
    /// The entries of the member `key`; none when it is absent.
    std::vector<DataNode> Items(std::string_view key) const;
    /// The name of this node within its object.
    const std::string& Key() const;

    /// For bool, int, int64_t, float, double, std::string, Color ("#RRGGBB[AA]") and Vector2, 3 and 4 (a list, or one
    /// number for all of its components).
    template <class T>
    T As() const;

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const DataNode& item : Items()) values.push_back(item.As<T>());
        return values;
    }

    /// The value that this text names.
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [name, value] : choices) {
            if (name == Text()) return value;
        }
        Fail("unknown name \"" + Text() + "\"");
    }

    /// The member `key`, or `fallback` when it is absent.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<DataNode> member = Find(key);
        return member ? member->As<T>() : std::move(fallback);
    }

    /// Refuses members other than `keys`, so that a misspelt one is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws an AssetError that reports `problem` at this field.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Value;
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const Value& value);

    const std::string& Text() const;

    std::shared_ptr<const Document> document_;
    const Value* value_;
};

template <>
bool DataNode::As() const;
template <>
int DataNode::As() const;
template <>
int64_t DataNode::As() const;
template <>
float DataNode::As() const;
template <>
double DataNode::As() const;
template <>
std::string DataNode::As() const;
template <>
Color DataNode::As() const;
template <>
Vector2 DataNode::As() const;
template <>
Vector3 DataNode::As() const;
template <>
Vector4 DataNode::As() const;

}  // namespace tavo
