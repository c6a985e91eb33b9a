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
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rectangle.h"
#include "scenes/arena/skill_tree/tree_plans.h"
#include "scenes/kit/theme.h"
#include "tests/support/battle_rig.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/widget_search.h"

namespace tavo {
namespace {

using test::Describe;

constexpr std::array<Vector2Int, 4> kArenaSizes{{{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}};

/// Where the main camera shows the meshes at and below `root`, in pixels; empty when it holds none.
Rect DrawnRect(const SceneObject& root) {
    Rect drawn{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    const Camera& camera = *Camera::Main();
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        const Matrix4 toWorld = renderer->Placed().ToWorld;
        for (const Vertex& corner : renderer->GetMesh()->Data().Vertices) {
            const Vector2 point(camera.WorldToScreenPoint(Vector3(toWorld * Vector4(corner.Position, 1))));
            drawn = drawn.Union({point, point});
        }
    }
    return drawn;
}

/// The pixels of one dp on the canvas that holds `widget`.
float PixelsPerDp(const SceneObject& widget) {
    const SceneObject* root = &widget;
    while (root->Parent()) root = root->Parent();
    return root->LocalScale().x;
}

/// The text's lines as they are set.
std::vector<std::u32string> LinesOf(const ui::Text& text) {
    std::vector<std::u32string> lines;
    std::optional<float> baseline;
    for (const ui::SetCharacter& character : text.Block().Characters) {
        if (!baseline || std::abs(character.Pen.y - *baseline) > 0.5f) lines.emplace_back();
        baseline = character.Pen.y;
        if (character.HasInk) lines.back() += text.Parsed().Characters[character.Source].Code;
    }
    return lines;
}

/// Where the characters from byte `offset` on are shown, from their baselines up, in pixels.
Rect ShownFrom(const ui::Text& text, size_t offset) {
    const Vector2 topLeft = text.TextRect().Min - text.Block().Bounds.Min;
    Rect shown{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const ui::SetCharacter& character : text.Block().Characters) {
        if (character.HasInk && text.Parsed().Characters[character.Source].Offset >= offset)
            shown = shown.Union(text.Area().LocalToScreen(
                Rect{{character.Cell.Min.x, character.Pen.y}, character.Cell.Max}.Moved(topLeft)));
    }
    return shown;
}

class ArenaLayout : public test::LobbyFixture {
public:
    /// Runs `check` at each window size that the arena is made for, and keeps a picture of each as `name`.
    void AtEverySize(std::string_view name, const std::function<void()>& check, float settleSeconds = 0.5f) {
        for (const Vector2Int size : kArenaSizes) {
            const std::string sized = fmt::format("{}-{}x{}", name, size.x, size.y);
            SCOPED_TRACE(sized);
            player.Resize(size.x, size.y);
            player.Wait(settleSeconds);
            player.Screenshot(sized);
            check();
        }
        player.Resize(kArenaSizes[0].x, kArenaSizes[0].y);
    }

    /// The sword in the right hand and the shield in the left, as a new hero has them.
    static std::vector<std::pair<std::string, Rect>> HeldGear() {
        std::vector<std::pair<std::string, Rect>> held;
        for (const char* hand : {"WeaponAddR", "WeaponAddL"}) {
            const SceneObject* bone = KeshServer::Utilities::GetChildByName(Lobby().SpawnedChar->Object(), hand);
            if (bone && !bone->Children().empty()) held.emplace_back(hand, DrawnRect(*bone));
        }
        return held;
    }

    static Rect Viewport() { return Camera::Main()->PixelViewport(); }
};

TEST_F(ArenaLayout, TheGearSlotsStandClearOfWhatTheHeroHolds) {
    EnterLobby();
    player.Tap("Tabs/Character");
    AtEverySize("layout_gear_slots", [&] {
        const auto held = HeldGear();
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
            EXPECT_EQ(drawn.Intersection(view), drawn) << hand << " " << Describe(drawn) << " in " << Describe(view);
        }
    });
}

TEST_F(ArenaLayout, TheVersusNamesShareOneSizeAndKeepClearOfTheEdges) {
    EnterLobby();
    ArenaLoadingManager::Instance()->TeamsShownSeconds = 600;
    player.Tap("BattleTab/Fight");
    AtEverySize("layout_versus", [&] {
        const SceneObject& versus = *test::ObjectsAt("Versus").front();
        const Rect screen = versus.Get<ui::Rectangle>()->ScreenRect();
        const float margin = theme::kSafeMargin * PixelsPerDp(versus);
        std::vector<float> sizes;
        for (const ui::Text* name : versus.GetAllInChildren<ui::Text>()) {
            if (name->Object().Name() != "NameText") continue;
            sizes.push_back(name->Block().Size);
            const Rect ink = name->Area().LocalToScreen(name->TextRect());
            EXPECT_GE(ink.Min.x - screen.Min.x, margin) << name->PlainText() << " " << Describe(ink);
            EXPECT_GE(screen.Max.x - ink.Max.x, margin) << name->PlainText() << " " << Describe(ink);
        }
        ASSERT_EQ(sizes.size(), 6U);
        EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes.front(), 0.01f)));
    });
}

TEST_F(ArenaLayout, EachTreeShowsWhyASkillCannotBeLearnedAndWrapsNoSeriesBeforeASlash) {
    Prepare([&](server::Player& owner) { *owner.Arena.Hero.Skills = {3, 0, {}}; });
    EnterLobby();
    player.Tap("Tabs/Skills");
    AtEverySize(
        "layout_skills",
        [&] {
            const ui::Text& text = *FindComponent<SkillsUIManager>()->InfoPanelSkillDescription;
            const auto& scroll = *text.Object().Parent()->Parent()->Parent()->Get<ui::ScrollView>();
            for (const FamilyPlan& family : SkillTreePlans()) {
                for (const ClassPlan& plan : family.Classes) {
                    player.Tap("Classes/" + NameOf(plan.Class));
                    for (const SkillPlace& place : plan.Skills) {
                        SCOPED_TRACE(place.SkillId);
                        player.TapAt(player.PointOf(fmt::format("Skill {}", place.SkillId)));
                        player.Wait(0.1f);
                        for (const std::u32string& line : LinesOf(text))
                            EXPECT_FALSE(line.starts_with(U"/")) << text.PlainText();
                        const size_t reason = text.GetText().find("more points in class");
                        if (reason == std::string::npos) continue;
                        const Rect view = scroll.Viewport().ScreenRect();
                        const Rect shown = ShownFrom(text, reason);
                        EXPECT_EQ(shown.Intersection(view), shown)
                            << NameOf(plan.Class) << ": " << Describe(shown) << " in " << Describe(view);
                    }
                    player.Screenshot(fmt::format("layout_skills_{}-{}", NameOf(plan.Class), Screen::WindowSize().x));
                }
            }
        },
        0.1f);
}

TEST_F(ArenaLayout, TheOutcomeTitleStandsClearOfTheSurvivorsAndTheirBars) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 4); });
    EnterLobby();
    // A battle for each size, since a title is up for only a moment.
    for (const Vector2Int size : kArenaSizes) {
        const std::string sized = fmt::format("layout_victory-{}x{}", size.x, size.y);
        SCOPED_TRACE(sized);
        player.Resize(size.x, size.y);
        BattleManager& battle = Fight();
        Wipe(battle.TeamB);
        player.WaitUntil([&] { return player.Sees("Victory"); });
        player.Wait(0.6f);
        player.Screenshot(sized);
        const SceneObject& banner = *test::ObjectsAt("Titles/Victory/Banner").front();
        const Rect dropped = test::ShownRect(banner);
        const Rect risen = dropped.Moved({0, 100 * PixelsPerDp(banner)});
        for (const Fighter& fighter : battle.TeamA) {
            std::vector<std::pair<std::string, Rect>> shown{{"figure", DrawnRect(fighter->Object())}};
            if (fighter->HealthBar->MainPanel->IsActive())
                shown.emplace_back("health bar", test::ShownRect(*fighter->HealthBar->MainPanel));
            for (const auto& [what, rect] : shown) {
                for (const Rect& title : {dropped, risen}) {
                    EXPECT_FALSE(title.Overlaps(rect)) << fighter->Object().Name() << "'s " << what << " "
                                                       << Describe(rect) << " under " << Describe(title);
                }
            }
        }
        player.Tap("Leave");
        WaitForScene(TavoScenes::ArenaMain);
    }
}

TEST_F(ArenaLayout, TheNumbersOfFightersThatStandTogetherDoNotPrintOverEachOther) {
    EnterLobby();
    BattleManager& battle = Fight();
    player.Wait(1);
    // Two foes side by side, and one before them, as the battle camera shows them.
    const std::array<Vector3, 3> places{{{-0.35f, 0, 3}, {0.35f, 0, 3}, {0, 0, 2.4f}}};
    for (size_t i = 0; i < places.size(); ++i) test::BattleRig::Pin(*battle.TeamB.at(i), places[i]);
    for (const Fighter& fighter : battle.TeamA) test::BattleRig::Pin(*fighter, {0, 0, -3});
    AtEverySize(
        "layout_numbers",
        [&] {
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
                        shown.emplace_back(number->Object().Parent(), text.Area().LocalToScreen(text.TextRect()));
                    }
                    for (size_t a = 0; a < shown.size(); ++a) {
                        for (size_t b = a + 1; b < shown.size(); ++b) {
                            if (shown[a].first == shown[b].first || (hit == 0 && frame < 10)) continue;
                            ASSERT_FALSE(shown[a].second.Overlaps(shown[b].second))
                                << Describe(shown[a].second) << " and " << Describe(shown[b].second) << " at hit "
                                << hit;
                        }
                    }
                }
            }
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
        for (const ArenaEquipmentViewsHolder* row : rows) {
            if (!row->DeleteButton->Object().IsActive()) continue;
            const Rect ring = row->DeleteButton->FillImage->Area().ScreenRect();
            // The ring's stroke lies between 21 and 31 64ths of its picture's width from its middle.
            const float outer = ring.Width() * 31 / 64;
            const float inner = ring.Width() * 21 / 64;
            const ui::Text& label = *row->DeleteButton->Object().Find<ui::Text>("Hint");
            const Rect ink = label.Area().LocalToScreen(label.TextRect());
            const Vector2 nearest = glm::clamp(ring.Centre(), ink.Min, ink.Max);
            float farthest = 0;
            for (const Vector2 corner : ink.Corners())
                farthest = std::max(farthest, glm::distance(corner, ring.Centre()));
            EXPECT_TRUE(glm::distance(nearest, ring.Centre()) > outer || farthest < inner)
                << Describe(ink) << " under the ring " << Describe(ring);
        }
    });
}

}  // namespace
}  // namespace tavo
