// Feeds arbitrary bytes to the framing and the reader, and what they deliver to the running game.
// docs/protocol.md says how to run it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/rendering.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_data_update.h"
#include "protocol/state/data_state.h"
#include "protocol/wire/message_framer.h"
#include "protocol/wire/message_reader.h"
#include "tests/support/faults/draws.h"
#include "tests/support/faults/message_spoiler.h"
#include "tests/support/faults/screens.h"
#include "tests/support/faults/veteran.h"

namespace {

using namespace tavo::KeshServer;
using namespace tavo::test;

/// Below and above the scanner's block, so that its two ways are checked against each other.
constexpr size_t kLongestChunk = 97;
constexpr size_t kInputsPerScreen = 150;
constexpr size_t kMostMessages = 3;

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

/// Starting the game for each input would take too long, so one run serves many, and the next opens another screen.
class RunningGame {
public:
    RunningGame() {
        PrepareVeteran(rig_);
        Sound = SoundMessages(rig_);
    }

    void Take(std::string_view stream) {
        if (inputs_ % kInputsPerScreen == 0)
            Open(rig_, GameScreens()[inputs_ / kInputsPerScreen % GameScreens().size()]);
        ++inputs_;
        tavo::NetworkManager::Instance()->ReceiveReplay(stream);
        rig_.player.Step(2);
        tavo::Rendering::PlanFrame();
        Require(HudFollowsASoundMessage(rig_));
    }

    std::vector<std::string> Sound;

private:
    GameRig rig_;
    size_t inputs_ = 0;
};

RunningGame& Game() {
    static RunningGame game;
    return game;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Most changes of bytes end in the reader, so most changes are made to members instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    tavo::Random random(seed);
    if (OneIn(3, random)) return LLVMFuzzerMutate(data, size, maxSize);

    std::vector<std::string> texts;
    for (const MessagePtr& message : MessageFramer().Feed({reinterpret_cast<const char*>(data), size})) {
        texts.push_back(message->ToJson());
    }
    if (texts.empty() || OneIn(4, random)) texts.push_back(DrawFrom(Game().Sound, random));
    texts.back() = SpoilMessage(texts.back(), random);
    if (texts.size() > kMostMessages) texts.erase(texts.begin(), texts.end() - kMostMessages);

    std::string stream;
    for (const std::string& text : texts) stream += text;
    return stream.copy(reinterpret_cast<char*>(data), maxSize);
}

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
    if (!messages.empty() && messages.size() <= kMostMessages && std::ranges::none_of(messages, EndsTheConnection)) {
        Game().Take(stream.substr(0, size - whole.Tail().size()));
    }
    return 0;
}
