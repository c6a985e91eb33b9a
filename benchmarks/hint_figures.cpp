/*
 * Plays three scripted passes through the tutorial at each screen size and reports the longest
 * search for a bubble's place. Each pass has a GameRig of its own and hands a listen callback to
 * EnterTown, which connects the new engine's searches to the one SlowestSearch shared by all
 * passes. The scripts find their way by the bubbles' texts: they wait for one, then tap its target
 * or let it go away. A bubble or target that is missing throws, so the figure fails instead of
 * reporting a time from half a script.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "benchmarks/figure.h"
#include "engine/platform/local_settings.h"
#include "engine/scene/scenes.h"
#include "tests/support/game_rig.h"
#include "tests/support/screen_sizes.h"
#include "town_ui/tutorial/tutorial_pop_up.h"
#include "town_ui/ui_manager.h"

namespace tavo::bench {
namespace {

constexpr int kBarrelId = 9;
constexpr int kMarketLevel = 4;
constexpr float kLongestHintSeconds = 4.5f;

/// The slowest of the searches for a bubble's place in the engines that it listens to.
class SlowestSearch {
public:
    /// In the engine that runs now, which starts without a listener: call it once the game has started.
    void Listen() {
        TutorialPopUp::Searched() = [this](double seconds) {
            slowest_ = std::max(slowest_, seconds);
            ++searches_;
        };
    }

    // From seconds: a slowest search of 0.0008 s gives 0.8, within the limit of 1. Without any
    // search this stays 0, which would pass, hence the count beside it.
    double Milliseconds() const { return 1000 * slowest_; }
    int Searches() const { return searches_; }

private:
    double slowest_ = 0;
    int searches_ = 0;
};

// Matches any part of the text and returns the first bubble that has it, so the scripts need just
// a few telling words.
TutorialPopUp& Showing(std::string_view text) {
    for (TutorialPopUp* bubble : FindComponents<TutorialPopUp>()) {
        if (bubble->InfoText->GetText().find(text) != std::string::npos) return *bubble;
    }
    throw std::runtime_error(fmt::format("No bubble says \"{}\"", text));
}

TutorialPopUp& Read(test::GameRig& game, std::string_view text) {
    game.player.WaitForText(text, 2);
    game.player.Wait(0.35f);
    // Looked up after the waits, so a bubble that has vanished by then throws rather than leaving
    // a stale reference.
    return Showing(text);
}

/// Taps what the bubble with `text` points at, which takes the walkthrough on.
void Follow(test::GameRig& game, std::string_view text) {
    const TutorialPopUp& bubble = Read(game, text);
    if (!bubble.Target) throw std::runtime_error(fmt::format("\"{}\" points at nothing", text));
    game.player.TapAt(bubble.Target->ScreenRect().Centre());
}

// Waits until no bubble at all is left, not just the one with this text, so it suits only steps
// after which no other bubble follows by itself.
void ReadAndWait(test::GameRig& game, std::string_view text) {
    Read(game, text);
    game.player.WaitUntil([] { return FindComponents<TutorialPopUp>().empty(); }, kLongestHintSeconds);
}

// The welcome is dismissed by its own button; the later bubbles are followed through their
// targets. The order of the texts matters, since each tap brings on the next step.
void Walkthrough(test::GameRig& game, const std::function<void()>& listen) {
    game.EnterTown(listen);
    const TutorialPopUp& welcome = Read(game, "Welcome, Sire");
    game.player.TapAt(welcome.DismissButon->Area().ScreenRect().Centre());
    for (const std::string_view step : {"our available quests", "Select this item", "go ahead and craft it",
                                        "the craft window", "craft the maximum amount."}) {
        Follow(game, step);
    }
    // Keeps frames running after the last tap, so that searches it sets off are still heard.
    game.player.Wait(0.5f);
}

void ProfileAndRecipe(test::GameRig& game, const std::function<void()>& listen) {
    game.EnterTown([&listen] {
        listen();
        LocalSettings::SetInt("QuestTutorialIndex", 1);
    });
    game.Prepare([](server::Player& saved) { server::SetLevel(saved, 3); });
    Follow(game, "edit your profile");
    Read(game, "change your name");
    Read(game, "change your avatar");
    // Just lets the time pass, where ReadAndWait would insist that the bubbles are gone.
    game.player.Wait(kLongestHintSeconds);
    game.player.Tap("ProfilePanel/Close");
    if (game.player.CanTap("Buttons/Crafting")) game.player.Tap("Buttons/Crafting");
    UiManager::Instance()->OnCraftableSelect(kBarrelId, true, 0);
    ReadAndWait(game, "blueprints of another");
}

void Features(test::GameRig& game, const std::function<void()>& listen) {
    // One level short, 4 - 1 = 3, so the market is still locked and its hint names level 4. The
    // last step of this pass raises the level to 4 to bring up the bubble about the unlocking.
    game.Prepare([](server::Player& saved) { server::SetLevel(saved, kMarketLevel - 1); });
    game.EnterTown([&listen] {
        listen();
        LocalSettings::SetInt("QuestTutorialIndex", 1);
        LocalSettings::SetInt("AvatarTutorial", 2);
    });
    game.player.Tap("Market/Lock");
    ReadAndWait(game, "at level 4");
    game.player.Tap("Buttons/Build");
    ReadAndWait(game, "By clicking the info button");
    // Takes the panel's close button where it can be tapped and the crafting button where not, so
    // one script serves both cases.
    game.player.Tap(game.player.CanTap("BuilderPanel/Close") ? "BuilderPanel/Close" : "Buttons/Crafting");
    game.player.Tap("Buttons/Quests");
    game.player.Tap("Orders/ItemHolder/Button");
    ReadAndWait(game, "at level 4");
    game.player.Tap("ItemSelect/Close");
    game.player.Tap("QuestPanel/Close");
    if (game.player.CanTap("Buttons/Crafting")) game.player.Tap("Buttons/Crafting");
    game.player.Tap("ResourceNotify");
    game.player.Tap("ResourceNotify");
    ReadAndWait(game, "ANY of the resources");
    game.player.Tap(game.player.CanTap("Workshop/Close") ? "Workshop/Close" : "Buttons/Build");
    game.Prepare([](server::Player& saved) { server::SetLevel(saved, kMarketLevel); });
    ReadAndWait(game, "The Market has been unlocked!");
}

// Each search for a bubble's place, with or without a target, runs within a frame; the slowest counts.
const Figure kHintSearch("hint_search_ms", AtMost(1), [] {
    // Lives outside the loops because the listeners hold its address and the maximum spans all
    // passes.
    SlowestSearch timing;
    for (const Vector2Int size : test::kScreenSizes) {
        for (const auto play : {&Walkthrough, &ProfileAndRecipe, &Features}) {
            test::GameRig game;
            game.options.Size = size;
            game.showsTutorial = true;
            const int before = timing.Searches();
            play(game, [&timing] { timing.Listen(); });
            // The count runs on from pass to pass, so it is compared with its value before this
            // one. Otherwise a pass whose bubbles never searched would hide behind the times of
            // the others.
            if (timing.Searches() == before) {
                throw std::runtime_error(fmt::format("No bubble searched at {}x{}", size.x, size.y));
            }
        }
    }
    return timing.Milliseconds();
});

}  // namespace
}  // namespace tavo::bench
