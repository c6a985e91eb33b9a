#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/records/dictionary.h"

namespace tavo::Lorvane {

/// One node of a tree, or what a lone item cell shows.
struct Data {
    std::string id;  ///< Its children are the series with this id.
    std::string name;
    std::string status;
    int statusColorIndex = 0;
    std::string linkedItemID;
    bool check = false;
    bool expend = false;   ///< It shows its children.
    int CraftableId = -1;  ///< -1 for a resource.
    int ResourceId = -1;   ///< -1 for a craftable.
    int64_t RequiredAmount = 1;
    bool Root = false;

    bool operator==(const Data&) const = default;
};

using DataList = std::vector<std::shared_ptr<Data>>;

/// The children of the node with the same id.
struct Series {
    std::string id;
    DataList dataList;

    /// Compares the nodes, not their addresses.
    bool operator==(const Series& other) const;
};

using SeriesDictionary = KeshServer::Dictionary<std::string, DataList>;

/// The series that a tree starts with.
inline constexpr const char* kMainSeries = "Main";

/// The tree that the diagram or the list on the same object shows.
class SeriesData : public Component {
public:
    std::vector<Series> series;

    /// In the order of the list. A series whose id is taken is refused, with an error in the log.
    SeriesDictionary GetSeriesDictionary() const;
};

}  // namespace tavo::Lorvane
