#include "town_ui/recipe_tree/tree_data.h"

#include "engine/core/log.h"

namespace tavo::Lorvane {

SeriesDictionary SeriesData::GetSeriesDictionary() const {
    SeriesDictionary dictionary;
    for (const Series& entry : series) {
        if (dictionary.contains(entry.id)) {
            Log::Error("The tree already has a series with the id \"{}\".", entry.id);
        } else {
            dictionary[entry.id] = entry.dataList;
        }
    }
    return dictionary;
}

}  // namespace tavo::Lorvane
