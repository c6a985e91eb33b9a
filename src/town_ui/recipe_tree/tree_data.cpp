/*
 * Compares series by content and indexes them by id for the views.
 */
#include "town_ui/recipe_tree/tree_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tavo::Lorvane {

bool Series::operator==(const Series& other) const {
    return id == other.id &&
           std::ranges::equal(dataList, other.dataList, [](const auto& a, const auto& b) { return *a == *b; });
}

SeriesDictionary SeriesData::GetSeriesDictionary() const {
    SeriesDictionary dictionary;
    for (const Series& entry : series) {
        if (dictionary.contains(entry.id)) {
            Log::Error("The tree already has a series with the id \"{}\".", entry.id);
        } else {
            // Copies the pointers and not the nodes, so a flag changed through the dictionary also
            // changes in the component's series.
            dictionary[entry.id] = entry.dataList;
        }
    }
    return dictionary;
}

}  // namespace tavo::Lorvane
