// Feeds arbitrary bytes to the framing and the reader. docs/protocol.md says how to run it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "protocol/messages/arena_data_update.h"
#include "protocol/state/data_state.h"
#include "protocol/wire/message_framer.h"
#include "protocol/wire/message_reader.h"

namespace {

using namespace tavo::KeshServer;

/// Below and above the scanner's block, so that its two ways are checked against each other.
constexpr size_t kLongestChunk = 97;

void Require(bool holds) {
    if (!holds) std::abort();
}

std::vector<MessagePtr> FeedInChunks(MessageFramer& framer, std::string_view stream, size_t chunkSize) {
    std::vector<MessagePtr> messages;
    for (size_t start = 0; start < stream.size(); start += chunkSize) {
        for (const MessagePtr& message : framer.Feed(stream.substr(start, chunkSize))) messages.push_back(message);
    }
    return messages;
}

/// Runs the rules that do arithmetic on what the server sent.
void Use(const MessagePtr& message, DataState& state) {
    if (const auto arena = As<ArenaDataUpdate>(message)) OrEmpty(arena->ArenaChar).UpdateAttributes();
    if (!message->IsData()) return;
    state.AppendData(message->GetData());
    for (const auto& item : state.AvailiableCraftables) {
        const MapInventory& inventory = OrEmpty(state.Inventory);
        inventory.CanCraftItem(*item, inventory.HowManyCanCraft(*item));
    }
    const AuctionsViewData& offers = OrEmpty(OrEmpty(state.AuctionData).ViewData);
    offers.GetTotalPrice(offers.GetTotalAmount());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavo::Log::Redirect([](tavo::Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    MessageFramer whole;
    MessageFramer chunked;
    const std::vector<MessagePtr> messages = whole.Feed(stream);
    Require(FeedInChunks(chunked, stream, 1 + size % kLongestChunk).size() == messages.size());
    Require(chunked.Tail() == whole.Tail());

    DataState state;
    for (const MessagePtr& message : messages) {
        // Whatever was read can be written, and what was written can be read.
        const std::string text = message->ToJson();
        Require(ReadMessage(text)->MessId == message->MessId);
        Use(message, state);
    }
    return 0;
}
