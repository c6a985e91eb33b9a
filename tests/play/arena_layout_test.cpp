/*
 * Measures the arena's screens in window after window and checks that what must be seen is in view
 * and uncovered. The helpers turn meshes, widgets and single letters into rectangles in the same
 * screen pixels, so a sword can be compared with a button. AtEverySize resizes the window under a
 * screen that stays open; tests whose moment passes quickly fight a new battle for each size
 * instead. Most checks run over lists, so they also make sure that the list held something, as an
 * empty one would pass unseen.
 */
#include <array>
#include <optional>
#include <string>

#include "arena/battle/display/floating_damage_text_manager.h"
#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/hub/common/record_names.h"
#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "arena/hub/skill_tree/skills_ui_manager.h"
#include "base/scene_helpers.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/layout/screen_boxes.h"
#include "scenes/arena/skill_tree/tree_plans.h"
#include "scenes/kit/theme.h"
#include "tests/support/battle_rig.h"
#include "tests/support/layout_audit.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/widget_search.h"

namespace tavo {
namespace {

using test::Describe;

/// Where the main camera shows the meshes at and below `root`, in pixels; empty when it holds none.
Rect DrawnRect(const SceneObject& root) {
    // Starts inside out, so that the first point replaces both corners; if no mesh adds a point it
    // stays so, which counts as empty.
    Rect drawn{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    const Camera& camera = *Camera::Main();
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        const Matrix4 toWorld = renderer->Placed().ToWorld;
        for (const Vertex& corner : renderer->GetMesh()->Data().Vertices) {
            // Every vertex is projected rather than the corners of a bounding box, so the
            // rectangle fits the drawn shape closely. The fourth component of 1 makes the object's
            // position count.
            const Vector2 point(camera.WorldToScreenPoint(Vector3(toWorld * Vector4(corner.Position, 1))));
            drawn = drawn.Union({point, point});
        }
    }
    return drawn;
}

/// The pixels of one dp on the canvas that holds `widget`.
float PixelsPerDp(const SceneObject& widget) {
    // The canvas is the topmost object, and its scale turns dp into pixels: at a scale of 1.5, a
    // margin of 10 dp is 15 pixels.
    const SceneObject* root = &widget;
    while (root->Parent()) root = root->Parent();
    return root->LocalScale().x;
}

/// The text's lines as they are set.
std::vector<std::u32string> LinesOf(const ui::Text& text) {
    std::vector<std::u32string> lines;
    // Empty until the first character, which therefore opens the first line whatever its height.
    std::optional<float> baseline;
    for (const ui::SetCharacter& character : text.Block().Characters) {
        // A new line is told by the pen's height, as the set text is one run of characters. Half a
        // pixel of difference is let pass as the same line.
        if (!baseline || std::abs(character.Pen.y - *baseline) > 0.5f) lines.emplace_back();
        baseline = character.Pen.y;
        // Characters without ink can open a line but are left out of it, so a space before a slash
        // does not hide the slash from a check of the line's start. Source leads back to the
        // parsed character that was set here.
        if (character.HasInk) lines.back() += text.Parsed().Characters[character.Source].Code;
    }
    return lines;
}

/// Where the characters from byte `offset` on, up to byte `end`, are shown, from their baselines up, in pixels.
Rect ShownFrom(const ui::Text& text, size_t offset, size_t end = std::string::npos) {
    // The shift from the block's own coordinates to those of the text's area. With the text at x
    // 40 and the block's bounds starting at 0, a cell at x 5 lands at 45.
    const Vector2 topLeft = text.TextRect().Min - text.Block().Bounds.Min;
    Rect shown{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const ui::SetCharacter& character : text.Block().Characters) {
        // Offsets count bytes of the text with its markup, the same that a search in GetText
        // returns, so callers can pass such a result straight in.
        const size_t at = text.Parsed().Characters[character.Source].Offset;
        // The end is not included: 0 and 1 pick the first character alone. If no inked character
        // falls in the range, the result stays empty.
        if (character.HasInk && at >= offset && at < end)
            shown = shown.Union(text.Area().LocalToScreen(
                Rect{{character.Cell.Min.x, character.Pen.y}, character.Cell.Max}.Moved(topLeft)));
    }
    return shown;
}

std::string WindowSizeText() {
    return fmt::format("{}x{}", Screen::WindowSize().x, Screen::WindowSize().y);
}

class ArenaLayout : public test::LobbyFixture {
public:
    /// Runs `check` at each window size that the arena is made for, and keeps a picture of each as `name`.
    void AtEverySize(std::string_view name, const std::function<void()>& check, float settleSeconds = 0.5f) {
        for (const Vector2Int size : test::kScreenSizes) {
            const std::string sized = fmt::format("{}-{}x{}", name, size.x, size.y);
            SCOPED_TRACE(sized);
            player.Resize(size.x, size.y);
            player.Wait(settleSeconds);
            // Taken before the check, so there is a picture of a size that fails. A failed ASSERT
            // in the check leaves only the check, and the remaining sizes still run.
            player.Screenshot(sized);
            check();
        }
        // Leaves the window at the first size, whichever came last.
        player.Resize(test::kScreenSizes[0].x, test::kScreenSizes[0].y);
    }

    /// The sword in the right hand and the shield in the left, as a new hero has them.
    static std::vector<std::pair<std::string, Rect>> HeldGear() {
        std::vector<std::pair<std::string, Rect>> held;
        for (const char* hand : {"WeaponAddR", "WeaponAddL"}) {
            const SceneObject* bone = KeshServer::Utilities::GetChildByName(Lobby().SpawnedChar->Object(), hand);
            // A hand that is missing or bare adds no entry. Callers therefore look at the count
            // first, since comparing with nothing would pass.
            if (bone && !bone->Children().empty()) held.emplace_back(hand, DrawnRect(*bone));
        }
        return held;
    }

    static Rect Viewport() { return Camera::Main()->PixelViewport(); }

    /// Checks that the outcome title, where it has dropped to and where it will rise to, covers none of the survivors
    /// of `team` nor their health bars, and that it is shown no smaller than its lettering stays readable at. Returns
    /// the title's scale.
    static float ExpectTheTitleClearOf(const Team& team) {
        constexpr float kReadable = 0.6f;  // Of its full size, for the lettering.
        const SceneObject& banner = *test::ObjectsAt("Titles/Victory/Banner").front();
        const Rect dropped = test::ShownRect(banner);
        EXPECT_FALSE(dropped.IsEmpty()) << "the title is not shown";
        // It rises by its drop at its own scale.
        const float scale = banner.WorldScale().x / PixelsPerDp(banner);
        // Dividing the world scale by the canvas's leaves the title's own: 1.2 on a canvas of 2
        // pixels per dp is 0.6, the least that passes. The 0.001 allows for rounding.
        EXPECT_GE(scale, kReadable - 0.001f);
        EXPECT_LE(scale, 1.001f);
        // Screen heights grow upwards, so the rise is added. At a scale of 0.6 and 2 pixels per
        // dp, it is 100 * 0.6 * 2 = 120 pixels.
        const Rect risen = dropped.Moved({0, 100 * scale * PixelsPerDp(banner)});
        int survivors = 0;
        for (const Fighter& fighter : team) {
            // The title may cover the fallen.
            if (fighter->Dead) continue;
            ++survivors;
            std::vector<std::pair<std::string, Rect>> shown{{"figure", DrawnRect(fighter->Object())}};
            // A bar that is not shown has no place on the screen to keep clear, and would fail the
            // check for emptiness below.
            if (fighter->HealthBar->MainPanel->IsActive())
                shown.emplace_back("health bar", test::ShownRect(*fighter->HealthBar->MainPanel));
            for (const auto& [what, rect] : shown) {
                EXPECT_FALSE(rect.IsEmpty()) << fighter->Object().Name() << "'s " << what << " is not shown";
                for (const Rect& title : {dropped, risen}) {
                    EXPECT_FALSE(title.Overlaps(rect)) << fighter->Object().Name() << "'s " << what << " "
                                                       << Describe(rect) << " under " << Describe(title);
                }
            }
        }
        EXPECT_GT(survivors, 0) << "nobody stands";
        return scale;
    }
};

TEST_F(ArenaLayout, AnUprightWindowTurnsForTheArenaAndBackInTown) {
    EnterTown();
    // Each round starts and ends in town, so the second size also shows that the first turn was
    // fully undone.
    for (const Vector2Int upright : {Vector2Int{720, 1280}, Vector2Int{1080, 2400}}) {
        const std::string sized = fmt::format("layout_turned-{}x{}", upright.x, upright.y);
        SCOPED_TRACE(sized);
        player.Resize(upright.x, upright.y);
        player.Tap("Arena");
        WaitForScene(TavoScenes::ArenaMain);
        // Width and height change places: 720x1280 must become 1280x720.
        EXPECT_EQ(Screen::WindowSize(), glm::ivec2(upright.y, upright.x)) << WindowSizeText();
        // The audit counts in the screen's dp; filling the window, those are the dp of the phone that it stands for.
        EXPECT_EQ(Screen::Viewport(), Rect::At({0, 0}, Vector2(Screen::WindowSize())))
            << "the arena is shown at " << Describe(Screen::Viewport()) << " in a window of " << WindowSizeText();
        for (const std::string_view tab : {"Character", "Battle"}) {
            player.Tap(fmt::format("Tabs/{}", tab));
            player.Wait(0.4f);
            player.Screenshot(fmt::format("{}-{}", sized, tab));
            EXPECT_THAT(test::AuditLayout(), testing::IsEmpty()) << tab;
        }
        player.Tap("Leave");
        WaitForScene(TavoScenes::Map);
        // Leaving must restore the very size the window had, not merely an upright one.
        EXPECT_EQ(Screen::WindowSize(), glm::ivec2(upright)) << WindowSizeText();
        EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
        player.Screenshot(sized + "-town");
    }
}

TEST_F(ArenaLayout, TheGearSlotsStandClearOfWhatTheHeroHolds) {
    EnterLobby();
    player.Tap("Tabs/Character");
    AtEverySize("layout_gear_slots", [&] {
        const auto held = HeldGear();
        // Stops this size if a hand is bare, since the overlap checks would then have less to
        // compare with and could pass for nothing.
        ASSERT_EQ(held.size(), 2U) << "a new hero holds a sword and a shield";
        for (SceneObject* slot : Lobby().ArenaUIMan->LayoutMapper->CurrentGearHolder->Find("GearButtons")->Children()) {
            const Rect button = test::ShownRect(*slot);
            for (const auto& [hand, drawn] : held) {
                EXPECT_FALSE(button.Overlaps(drawn))
                    << slot->Name() << " " << Describe(button) << " covers " << hand << " " << Describe(drawn);
            }
        }
    });
}

TEST_F(ArenaLayout, TheCloseUpShowsTheWholeWeapon) {
    EnterLobby();
    player.Tap("Tabs/Character");
    player.Tap("EditAppearance");
    AtEverySize("layout_close_up", [&] {
        const auto held = HeldGear();
        ASSERT_FALSE(held.empty());
        const Rect view = Viewport();
        for (const auto& [hand, drawn] : held) {
            // The part within the view equals the whole only if nothing sticks out. A blade from
            // 100 to 300 in a view that ends at 250 is cut to 100 to 250, and differs.
            EXPECT_EQ(drawn.Intersection(view), drawn) << hand << " " << Describe(drawn) << " in " << Describe(view);
        }
    });
}

TEST_F(ArenaLayout, TheVersusNamesShareOneSizeAndKeepClearOfTheEdges) {
    EnterLobby();
    // The versus screen must outlast all the window sizes, as it is opened only once, before them.
    ArenaLoadingManager::Instance()->TeamsShownSeconds = 600;
    player.Tap("BattleTab/Fight");
    AtEverySize("layout_versus", [&] {
        const SceneObject& versus = *test::ObjectsAt("Versus").front();
        const Rect screen = versus.Get<ui::Rectangle>()->ScreenRect();
        // The margin is given in dp and the rectangles in pixels, so it is scaled by the canvas at
        // each size.
        const float margin = theme::kSafeMargin * PixelsPerDp(versus);
        std::vector<float> sizes;
        for (const ui::Text* name : versus.GetAllInChildren<ui::Text>()) {
            // Other texts on the screen may have sizes of their own.
            if (name->Object().Name() != "NameText") continue;
            sizes.push_back(name->Block().Size);
            const Rect ink = name->Area().LocalToScreen(name->TextRect());
            EXPECT_GE(ink.Min.x - screen.Min.x, margin) << name->PlainText() << " " << Describe(ink);
            EXPECT_GE(screen.Max.x - ink.Max.x, margin) << name->PlainText() << " " << Describe(ink);
        }
        // Two teams of three. Checked before the first size is used as the measure for the rest.
        ASSERT_EQ(sizes.size(), 6U);
        EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes.front(), 0.01f)));
    });
}

TEST_F(ArenaLayout, EachTreeShowsWhyASkillCannotBeLearnedAndWrapsNoSeriesBeforeASlash) {
    // Set before the lobby is entered. The hero has to be short of points for some skills, or the
    // count of reasons at the end stays at 0.
    Prepare([&](server::Player& owner) { *owner.Arena.Hero.Skills = {3, 0, {}}; });
    EnterLobby();
    player.Tap("Tabs/Skills");
    AtEverySize(
        "layout_skills",
        [&] {
            const SkillsUIManager& skills = *FindComponent<SkillsUIManager>();
            const ui::Text& text = *skills.InfoPanelSkillDescription;
            // The scroll view sits exactly three levels above the text; a change in that nesting
            // has to be followed here.
            const auto& scroll = *text.Object().Parent()->Parent()->Parent()->Get<ui::ScrollView>();
            // The skill's own, held before the first skill is tapped: a search by name would find whichever panel of
            // that name shows at the time.
            const SceneObject& panel = *skills.InfoPanel;
            const SceneObject& learn = skills.LearnSkillButton->Object();
            int reasons = 0;
            for (const FamilyPlan& family : SkillTreePlans()) {
                for (const ClassPlan& plan : family.Classes) {
                    player.Tap("Classes/" + NameOf(plan.Class));
                    for (const SkillPlace& place : plan.Skills) {
                        SCOPED_TRACE(place.SkillId);
                        player.TapAt(player.PointOf(fmt::format("Skill {}", place.SkillId)));
                        player.Wait(0.1f);
                        // A series such as a/b/c may break after a slash but not before it, so no
                        // line may start with one.
                        for (const std::u32string& line : LinesOf(text))
                            EXPECT_FALSE(line.starts_with(U"/")) << text.PlainText();
                        const Rect view = scroll.Viewport().ScreenRect();
                        // Only the first letter: a description may be longer than its view, but it
                        // must begin in sight.
                        const Rect first = ShownFrom(text, 0, 1);
                        EXPECT_TRUE(ui::Inside(first, view))
                            << "the description begins out of view, at " << Describe(first) << " in " << Describe(view);
                        const size_t lacking = text.GetText().find("more points in class");
                        if (lacking == std::string::npos) continue;
                        // Searches backwards from the words about points, so that an earlier
                        // requirement is not taken for this one. In "Requires level 3. Requires 2
                        // more points in class" the words are found at 29 and the search gives 18,
                        // the second "Requires".
                        const size_t reason = text.GetText().rfind("Requires", lacking);
                        ++reasons;
                        // Where the description's end is out of view, the same words show beside the Learn button.
                        const Rect ending = ShownFrom(text, reason);
                        // Nothing more is asked when the whole reason can be read in the
                        // description itself.
                        if (ui::Inside(ending, view)) continue;
                        const ui::Text* besides = skills.LearnReason.Get();
                        if (!besides || !besides->Object().IsActive()) {
                            // Reported without leaving the test, so that the other skills are
                            // still checked; the lines below need the text that is missing here.
                            ADD_FAILURE() << NameOf(plan.Class) << ": the reason " << Describe(ending)
                                          << " is out of view " << Describe(view) << " and not beside the Learn button";
                            continue;
                        }
                        const Rect said = besides->Area().LocalToScreen(besides->TextRect());
                        EXPECT_THAT(besides->PlainText(), testing::StartsWith("Requires"));
                        // The words beside the button must be the very ones that close the
                        // description, not a second wording.
                        EXPECT_THAT(text.PlainText(), testing::EndsWith(besides->PlainText()));
                        // Within the skill's panel, but touching neither the description's view
                        // nor the button it explains.
                        EXPECT_TRUE(ui::Inside(said, panel.Get<ui::Rectangle>()->ScreenRect()) &&
                                    !ui::Meet(said, view) && !ui::Meet(said, test::ShownRect(learn)))
                            << Describe(said) << " beside " << Describe(test::ShownRect(learn));
                    }
                    player.Screenshot(fmt::format("layout_skills_{}-{}", NameOf(plan.Class), Screen::WindowSize().x));
                }
            }
            EXPECT_GT(reasons, 0) << "no skill lacked points in its class";
        },
        0.1f);
}

TEST_F(ArenaLayout, TheOutcomeTitleStandsClearOfTheSurvivorsAndTheirBars) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 4); });
    EnterLobby();
    // A battle for each size, since a title is up for only a moment.
    for (const Vector2Int size : test::kScreenSizes) {
        const std::string sized = fmt::format("layout_victory-{}x{}", size.x, size.y);
        SCOPED_TRACE(sized);
        // Resized before the battle starts, so the title is placed for this size from the outset.
        player.Resize(size.x, size.y);
        BattleManager& battle = Fight();
        Wipe(battle.TeamB);
        player.WaitUntil([&] { return player.Sees("Victory"); });
        // Lets the title finish its drop, as its measured place is taken for where it comes to
        // rest.
        player.Wait(0.6f);
        player.Screenshot(sized);
        ExpectTheTitleClearOf(battle.TeamA);
        player.Tap("Leave");
        WaitForScene(TavoScenes::ArenaMain);
    }
}

TEST_F(ArenaLayout, AmongSurvivorsThatLeaveNoRoomTheTitleShrinksToStandClearOfThem) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 4); });
    EnterLobby();
    // Across the arena's middle, so that a title at full size fits neither above nor below nor between them.
    const std::array<Vector3, 3> places{{{-4.4f, 0, 0}, {0, 0, 0}, {4.4f, 0, 0}}};
    // One window taller than it is wide and one very wide, where the row of survivors takes up the
    // picture differently.
    for (const Vector2Int size : {Vector2Int{768, 1024}, Vector2Int{2400, 1080}}) {
        const std::string sized = fmt::format("layout_victory_crowded-{}x{}", size.x, size.y);
        SCOPED_TRACE(sized);
        player.Resize(size.x, size.y);
        BattleManager& battle = Fight();
        // Before the battle's first moves, in which a foe may shield itself; and again, since one may cheat death and
        // the survivors, stunned, cannot finish it.
        for (size_t i = 0; i < places.size(); ++i) test::BattleRig::Pin(*battle.TeamA.at(i), places[i]);
        // Wiping is part of the condition, so it is repeated at each look until the battle has
        // ended.
        player.WaitUntil([&] {
            Wipe(battle.TeamB);
            return battle.MatchEnded;
        });
        player.WaitUntil([&] { return player.Sees("Victory"); });
        player.Wait(0.6f);
        player.Screenshot(sized);
        // The title must have shrunk, while the helper still holds it to at least 0.6 of its size:
        // both limits apply here.
        EXPECT_LT(ExpectTheTitleClearOf(battle.TeamA), 1) << "the survivors left room for the title at full size";
        player.Tap("Leave");
        WaitForScene(TavoScenes::ArenaMain);
    }
}

TEST_F(ArenaLayout, OnTheResultScreenTheTitleStandsCentredAboveTheCardsAndOverNoControl) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 4); });
    EnterLobby();
    const ArenaLoadingManager& overlay = *ArenaLoadingManager::Instance();
    // Used twice in each round, so everything that may have moved is looked up and measured anew
    // at each call.
    const auto expectCentredAboveTheCards = [&] {
        const Rect title = test::ShownRect(*test::ObjectsAt("Titles/Victory/Banner").front());
        const Rect screen = ui::Rectangle::Of(*overlay.ResultScreenHolder).ScreenRect();
        const Rect cards = test::ShownRect(*test::ObjectsAt("Result/Teams").front());
        ASSERT_FALSE(title.IsEmpty());
        EXPECT_NEAR(title.Centre().x, screen.Centre().x, ui::kRounding)
            << Describe(title) << " in " << Describe(screen);
        // The title's lower edge may lie below the cards' upper edge by no more than the rounding.
        EXPECT_GE(title.Min.y + ui::kRounding, cards.Max.y) << Describe(title) << " over " << Describe(cards);
        int controls = 0;
        for (const ui::Button* button : FindComponents<ui::Button>()) {
            const Rect control = test::ShownRect(button->Object());
            // A button that is not on the screen has an empty rectangle and can be covered by
            // nothing.
            if (control.IsEmpty()) continue;
            ++controls;
            EXPECT_FALSE(ui::Meet(title, control))
                << Describe(title) << " over " << button->Object().Path() << " " << Describe(control);
        }
        EXPECT_GE(controls, 3) << "the way out of the battle and the result's two buttons";
    };
    for (const Vector2Int size : test::kScreenSizes) {
        const std::string sized = fmt::format("layout_result-{}x{}", size.x, size.y);
        SCOPED_TRACE(sized);
        player.Resize(size.x, size.y);
        // A Ref rather than a plain reference, since playing again destroys this battle and the
        // wait below relies on seeing that.
        Ref<BattleManager> battle = &Fight();
        for (const char* round : {"first", "again"}) {
            SCOPED_TRACE(round);
            Wipe(battle->TeamB);
            player.WaitUntil([&] { return overlay.ArenaResultsTween.IsPlaying(); }, 30);
            player.Wait(0.5f);
            player.Screenshot(fmt::format("{}-{}", sized, round));
            expectCentredAboveTheCards();
            // And for as long as it is watched, while the survivors move about.
            player.Wait(3);
            expectCentredAboveTheCards();
            // Compares the words, not the pointers. The second round stops at its result, from
            // where the way back to the lobby is tapped.
            if (round == std::string_view("again")) break;
            player.Tap("Result/PlayAgain");
            player.WaitUntil([&] { return !battle; });
            WaitForScene(TavoScenes::ArenaDungeon1);
            battle = FindComponent<BattleManager>();
        }
        player.Tap("Result/Lobby");
        WaitForScene(TavoScenes::ArenaMain);
    }
}

TEST_F(ArenaLayout, TheNumbersOfFightersThatStandTogetherDoNotPrintOverEachOther) {
    EnterLobby();
    BattleManager& battle = Fight();
    player.Wait(1);
    // Two foes side by side, and one before them, as the battle camera shows them.
    const std::array<Vector3, 3> places{{{-0.35f, 0, 3}, {0.35f, 0, 3}, {0, 0, 2.4f}}};
    // Held in place so that the numbers keep rising from neighbouring spots at every size, instead
    // of the foes walking apart.
    for (size_t i = 0; i < places.size(); ++i) test::BattleRig::Pin(*battle.TeamB.at(i), places[i]);
    for (const Fighter& fighter : battle.TeamA) test::BattleRig::Pin(*fighter, {0, 0, -3});
    AtEverySize(
        "layout_numbers",
        [&] {
            int seen = 0;
            // Four hits of 1234, 2345, 3456 and 4567, with the second argument off and on in turn.
            // Each comes 30 frames after the last, so numbers that are still up meet new ones.
            for (int hit = 0; hit < 4; ++hit) {
                for (const Fighter& foe : battle.TeamB)
                    foe->FloatingTextManager->ShowDamage(1234 + hit * 1111, hit % 2);
                for (int frame = 0; frame < 30; ++frame) {
                    player.Step();
                    if (hit == 0 && frame == 10)
                        player.Screenshot(fmt::format("layout_numbers_rising-{}", Screen::WindowSize().x));
                    std::vector<std::pair<const SceneObject*, Rect>> shown;
                    for (const FloatingTextBehaviour* number : FindComponents<FloatingTextBehaviour>()) {
                        const ui::Text& text = *number->TextMeshField;
                        const Rect ink = text.Area().LocalToScreen(text.TextRect());
                        // The parent is kept with each number to tell whose it is.
                        if (!ink.IsEmpty()) shown.emplace_back(number->Object().Parent(), ink);
                    }
                    seen += static_cast<int>(shown.size());
                    for (size_t a = 0; a < shown.size(); ++a) {
                        // Starting after a compares each pair once: three numbers give three
                        // pairs.
                        for (size_t b = a + 1; b < shown.size(); ++b) {
                            // Numbers of one fighter may overlap; the rule is only between
                            // fighters.
                            if (shown[a].first == shown[b].first) continue;
                            // Ends this size at the first overlap, which would otherwise be
                            // reported again frame after frame.
                            ASSERT_FALSE(shown[a].second.Overlaps(shown[b].second))
                                << Describe(shown[a].second) << " and " << Describe(shown[b].second) << " at hit "
                                << hit;
                        }
                    }
                }
            }
            EXPECT_GT(seen, 0) << "no number showed";
            // Gives the numbers time to go, so that none is left over when the window changes.
            player.Wait(2);
        },
        0.1f);
}

TEST_F(ArenaLayout, TheHoldRingLeavesTheDeleteButtonsLabelClear) {
    EnterLobby();
    player.Tap("Tabs/Character");
    player.Tap("GearButtons/MainHand");
    AtEverySize("layout_hold_ring", [&] {
        const auto rows = Lobby().ArenaUIMan->LayoutMapper->ArenaItemsList->VisibleRows();
        ASSERT_FALSE(rows.empty());
        int checked = 0;
        for (const ArenaEquipmentViewsHolder* row : rows) {
            // Not each row offers deletion; a row without the button has no ring to compare.
            if (!row->DeleteButton->Object().IsActive()) continue;
            ++checked;
            const Rect ring = row->DeleteButton->FillImage->Area().ScreenRect();
            // The ring's stroke lies between 21 and 31 64ths of its picture's width from its middle.
            const float outer = ring.Width() * 31 / 64;
            // For a picture 128 pixels wide, the stroke runs from 42 to 62 pixels from the middle.
            const float inner = ring.Width() * 21 / 64;
            const ui::Text& label = *row->DeleteButton->Object().Find<ui::Text>("Hint");
            const Rect ink = label.Area().LocalToScreen(label.TextRect());
            // Clamping the middle to the label's box gives the box's nearest point, which is the
            // middle itself if the label lies over it. The farthest point of a box is one of its
            // corners.
            const Vector2 nearest = glm::clamp(ring.Centre(), ink.Min, ink.Max);
            float farthest = 0;
            for (const Vector2 corner : ink.Corners())
                farthest = std::max(farthest, glm::distance(corner, ring.Centre()));
            // Clear means wholly outside the stroke or wholly inside it. With a stroke from 42 to
            // 62, a label reaching from 0 to 40 passes, and one from 30 to 50 is crossed.
            EXPECT_TRUE(glm::distance(nearest, ring.Centre()) > outer || farthest < inner)
                << Describe(ink) << " under the ring " << Describe(ring);
        }
        EXPECT_GT(checked, 0) << "no row of " << rows.size() << " shows its delete button";
    });
}

}  // namespace
}  // namespace tavo
