/*
 * Sets up an account with something to show on many screens, and checks how the client and its
 * town are doing afterwards. PrepareVeteran changes the player on the server first and then sends
 * requests in its name; SoundMessages gathers replies of the server as JSON.
 * HudFollowsASoundMessage and ExpectTownAsAfterRestart judge the client by what it shows, not by
 * its inner state.
 */
#include "tests/support/faults/veteran.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/input/selectable.h"
#include "engine/scene/scenes.h"
#include "protocol/connection/network_manager.h"
#include "protocol/wire/known_types.h"
#include "server/content/world.h"
#include "server/rules/arena/gear.h"
#include "town/buildings/buildings_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo::test {
namespace {

using namespace KeshServer;

constexpr size_t kVeteranGear = 16;
constexpr int kTradedItem = 1;
// Counted in frames, both to let waiting messages through and to give the new one time to arrive.
constexpr int kLongestHoldUp = 5;
constexpr int kSecondsToSell = 100;

// Hands the request to the server under the rig's account without going through the interface, and
// returns the replies.
template <class Request, class... Arguments>
std::vector<MessagePtr> AskAsVeteran(GameRig& rig, Arguments... arguments) {
    return rig.server.Ask(GameRig::kAccount, std::make_shared<Request>(arguments...));
}

std::multiset<std::string> StandingThings(GameRig& rig, Likeness likeness) {
    const BuildingsManager& town = *BuildingsManager::Instance();
    // A selection or a running update could alter what stands in the town, so both are out of the
    // way before anything is recorded. The result is a multiset so that two equal things count as
    // two.
    Selectable::DeselectAll();
    rig.player.Step(2);
    rig.player.WaitUntil([&] { return !town.IsUpdating(); });
    std::multiset<std::string> things;
    for (const Selectable* thing : FindComponents<Selectable>()) {
        const SceneObject& object = thing->Object();
        if (likeness == Likeness::Things) {
            things.insert(object.Name());
            continue;
        }
        // Doubling before rounding compares places to the nearest half unit: 3.49 and 3.5 both
        // give 7. Small differences in floating point thus do not tell two towns apart.
        const Vector2Int place = glm::round(Vector2(object.Position().x, object.Position().z) * 2.0f);
        const Vector2Int facing = glm::round(Vector2(object.Forward().x, object.Forward().z));
        things.insert(fmt::format("{} at {},{} facing {},{}", object.Name(), place.x, place.y, facing.x, facing.y));
    }
    return things;
}

}  // namespace

void PrepareVeteran(GameRig& rig) {
    rig.Prepare([](server::Player& player) {
        server::SetLevel(player, kVeteranLevel);
        server::MakeRich(player);
        player.LastContest =
            std::make_shared<LeaderboardResult>(LeaderboardResult{.Consumed = true,
                                                                  .PublicUserId = player.Details.PublicId,
                                                                  .Position = 1,
                                                                  .Prize = 25,
                                                                  .Created = player.Now});
        const auto& designs = player.World.Arena.Gear;
        // Spreads the picks over the whole catalogue, which must not be empty: of 40 designs it
        // takes 0, 2, 5, 7, 10 and so on. The rarities run from 1 to 4 and start again.
        for (size_t index = 0; index < kVeteranGear; ++index) {
            const auto rarity = static_cast<ItemRarity>(1 + index % 4);
            player.Arena.Inventory.Gear.push_back(
                MakeGear(player, designs[index * designs.size() / kVeteranGear], rarity));
        }
    });
    AskAsVeteran<CreateAuctionRequest>(rig, kTradedItem, 1, 2);
    // The clock moves on between the two offers, which gives the first one 100 seconds in which to
    // sell. The second offer and the crafting order start after that.
    rig.server.Advance(kSecondsToSell);
    AskAsVeteran<CreateAuctionRequest>(rig, kTradedItem, 900, 2);
    AskAsVeteran<CraftingOrderReq>(rig, kTradedItem, 10);
}

std::vector<std::string> SoundMessages(GameRig& rig) {
    std::vector<std::string> texts;
    // The braces run the requests from top to bottom, so each one meets the server as the earlier
    // ones left it. A request without replies adds nothing.
    for (const std::vector<MessagePtr>& replies : {
             AskAsVeteran<AuthRequest>(rig, GameRig::kAccount, std::numeric_limits<int>::max()),
             AskAsVeteran<GetAuctionsReqeust>(rig, kTradedItem, 0),
             AskAsVeteran<GetUserAuctionsRequest>(rig),
             AskAsVeteran<LeaderboardRequest>(rig),
             AskAsVeteran<InitiateBattleRequest>(rig, CharacterClasses::Mage, CharacterClasses::Druid),
             AskAsVeteran<RemoveAuctionRequest>(rig, "none"),
             AskAsVeteran<PingRequest>(rig),
         }) {
        for (const MessagePtr& reply : replies) texts.push_back(reply->ToJson());
    }
    return texts;
}

bool HudFollowsASoundMessage(GameRig& rig) {
    // What the server has sent comes first, held-up messages too, as it rightly replaces the coins given here.
    rig.player.Step(kLongestHoldUp);
    const auto shownCoins = [] { return UiManager::Instance()->Widgets().MoneyText->PlainText(); };
    // Must differ from what is shown now, or the check below would succeed without the message
    // having any effect.
    const int coins = shownCoins() == "777" ? 778 : 777;
    DataUpdate update;
    update.LoggedUser = std::make_shared<User>("", std::make_shared<Wallet>(Wallet{.Coins = coins}), kVeteranLevel);
    // Sent as text, so the client has to read and handle it like a message that came in.
    NetworkManager::Instance()->ReceiveReplay(update.ToJson());
    // Each message whose handler throws holds the others up for a frame.
    for (int frame = 0; frame < kLongestHoldUp; ++frame) {
        rig.player.Step();
        if (shownCoins() == std::to_string(coins)) return true;
    }
    return false;
}

void ExpectTownAsAfterRestart(GameRig& rig, Likeness likeness) {
    // Recorded before the town is entered again, so that the town as it was is held against a
    // freshly built one.
    const std::multiset<std::string> before = StandingThings(rig, likeness);
    rig.EnterTown();
    EXPECT_THAT(before, testing::ContainerEq(StandingThings(rig, likeness)));
}

// Tells the messages after which the connection is over: an app version update, or an error with
// the id WrongCredentials. Errors with other ids give false.
bool EndsTheConnection(const MessagePtr& message) {
    const auto error = As<ErrorResponse>(message);
    return As<AppVersionUpdateResponse>(message) ||
           (error && error->ErrorId == ErrorResponse::ErrorIdType::WrongCredentials);
}

}  // namespace tavo::test
