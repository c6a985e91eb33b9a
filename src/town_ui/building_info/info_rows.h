#pragma once

#include <string>
#include <vector>

#include "core/hub/server_state.h"

// What the info panels say about a building.
namespace tavo {

/// A line of rich text in two columns. A heading has no value, and the lines under it no label.
struct InfoRow {
    enum class Kind {
        Plain,
        Compact,  ///< Small even among large ones.
        Items,    ///< Followed by the required items.
    };

    std::string Label;
    std::string Value;
    Kind Is = Kind::Plain;
};

/// What a catalogue entry costs in coins or diamonds, in red if the player lacks that.
std::string PriceText(const KeshServer::Building& building, const ServerState& state);

/// What it takes to build one more.
std::vector<InfoRow> RequirementRows(const KeshServer::Building& building, const ServerState& state,
                                     int64_t population);

/// What it does for the town.
std::vector<InfoRow> BenefitRows(const KeshServer::Building& building);

/// Its name, or a dash.
std::string TitleOf(const KeshServer::Building& building);

/// Whether the player's level is below the one it requires.
bool IsLocked(const KeshServer::Building& building, const ServerState& state);

}  // namespace tavo
