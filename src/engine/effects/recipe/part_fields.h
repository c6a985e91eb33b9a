#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/data_node.h"

namespace tavo {

/// The fields of one part of an effect recipe: its own over those of the presets that it is "like".
class PartFields {
public:
    PartFields(const DataNode& part, const DataNode& presets);

    std::optional<DataNode> Find(std::string_view key);
    /// The entries of the list `key` in every layer, the presets' first.
    std::vector<DataNode> Gather(std::string_view key);

    /// Leaves `value` alone when the field is absent.
    template <class T>
    void Read(std::string_view key, T& value) {
        if (const std::optional<DataNode> field = Find(key)) value = field->As<T>();
    }

    /// Reports a field that nobody has asked for.
    void RefuseUnread() const;

private:
    std::vector<DataNode> layers_;  ///< The part's own first.
    std::set<std::string, std::less<>> asked_{"like"};
};

}  // namespace tavo
