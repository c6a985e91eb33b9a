/*
 * Times how a map update is decoded from text: against simdjson merely parsing the same text, and
 * in pieces of a kilobyte against one piece. The text comes from a made-up map of buildings that
 * DataUpdate writes as JSON. A Receiver passes it to a MessageFramer that it keeps between rounds,
 * so each text has to be one complete message that leaves nothing over for the next.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "benchmarks/figure.h"
#include "protocol/messages/data_update.h"
#include "protocol/wire/message_framer.h"

namespace tavo::bench {
namespace {

std::shared_ptr<KeshServer::Building> WiredBuilding(int index) {
    constexpr int kKinds = 24;
    constexpr int kPerRow = 50;
    auto building = std::make_shared<KeshServer::Building>();
    // Rows of 50, 4 apart: building 53 stands at (12, 4).
    building->Position = {index % kPerRow * 4, index / kPerRow * 4};
    building->BuildingName = "Woodcutter's Lodge";
    building->BuildingId = index % kKinds;
    building->BuildingLevel = 1 + index % 3;
    building->XSize = 3;
    building->YSize = 2;
    building->RequiredLevel = 4;
    building->Price = 1500 + index;
    building->Currency = KeshServer::Wallet::GameCurrency::Coins;
    building->CanBeRemoved = true;
    building->TimeToBeBuilt = 600;
    building->CompletionTS = 1'700'000'000 + index;
    // Even buildings have a population, odd ones gathering and restrictions, so the update holds
    // both sorts of optional parts. The required item below falls to every fourth, which is always
    // an even one.
    if (index % 2 == 0) {
        building->Population = std::make_shared<KeshServer::PopulationInfo>();
    } else {
        building->Gathering =
            std::make_shared<KeshServer::GatheringInfo>(KeshServer::GatheringInfo{{12, 0, 3}, {0.25f, 0, 0}});
        building->Restrictions = std::make_shared<KeshServer::PopulationRestrictions>();
    }
    if (index % 4 == 0) building->RequiredItems[index % kKinds] = 2;
    return building;
}

std::string MapUpdateText(int buildings) {
    KeshServer::DataUpdate update;
    update.Map = std::make_shared<KeshServer::MapData>();
    for (int index = 0; index < buildings; ++index) update.Map->MapPlacements.push_back(WiredBuilding(index));
    return update.ToJson();
}

/// Holds each update until the next one replaces it, as the game does, so the time includes freeing one.
class Receiver {
public:
    void Decode(std::string_view text, size_t chunkSize) {
        std::vector<KeshServer::MessagePtr> messages;
        for (size_t start = 0; start < text.size(); start += chunkSize) {
            // Each piece's result replaces the one before, so the check below passes only if the
            // message is completed by the last piece.
            messages = framer_.Feed(text.substr(start, chunkSize));
        }
        if (messages.size() != 1) throw std::runtime_error("the update was not decoded");
        held_ = messages.front();
    }

private:
    KeshServer::MessageFramer framer_;
    KeshServer::MessagePtr held_;
};

const Figure kDecodeVsSimdjson("decode_vs_simdjson", AtMost(4), [] {
    const std::string text = MapUpdateText(2000);
    // simdjson may read beyond the end of its input and needs this padded copy, which is made
    // before the timing starts.
    const simdjson::padded_string padded(text);
    Receiver receiver;
    simdjson::dom::parser parser;
    // value() throws when parsing fails, so a text that simdjson rejects cannot serve as a quick
    // baseline.
    return TimeRatio([&] { receiver.Decode(text, text.size()); }, [&] { parser.parse(padded).value(); });
});

const Figure kSplitVsWhole("split_vs_whole", AtMost(1.3), [] {
    constexpr size_t kKilobyte = 1024;
    std::string text;
    // Adds 100 buildings at a time until the text has at least 1024 × 1024 bytes, so the split run
    // feeds 1024 pieces or more.
    for (int buildings = 2000; text.size() < kKilobyte * kKilobyte; buildings += 100) text = MapUpdateText(buildings);
    Receiver receiver;
    // Both turns share the receiver, so after the very first decode each of them also lets go of
    // an update of the same size.
    return TimeRatio([&] { receiver.Decode(text, kKilobyte); }, [&] { receiver.Decode(text, text.size()); });
});

}  // namespace
}  // namespace tavo::bench
