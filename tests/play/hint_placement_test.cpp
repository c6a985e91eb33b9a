#include <set>

#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/screen_boxes.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_sizes.h"
#include "town_ui/builder/buildings_adapter.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"
#include "town_ui/tutorial/tutorial_pop_up.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

/// Each hint at each screen size that the interface is made for: the bubble and the hand stand beside what they point
/// at, so that it can still be read and tapped.
class HintPlacement : public test::GameFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    HintPlacement() {
        options.Size = GetParam();
        showsTutorial = true;
    }

    static std::string SizeName() { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
    static TutorialPopUp& Showing(std::string_view text) {
        for (TutorialPopUp* bubble : FindComponents<TutorialPopUp>()) {
            if (bubble->InfoText->GetText().find(text) != std::string::npos) return *bubble;
        }
        throw std::runtime_error(fmt::format("No bubble says \"{}\"", text));
    }

    /// The bubble with `text`, once it has come to rest in front of its target, which it points at and lights up,
    /// within the screen's margins.
    TutorialPopUp& Read(std::string_view text, std::string_view picture) {
        player.WaitForText(text, 2);
        player.Wait(0.35f);
        player.Screenshot(fmt::format("hint_{}_{}", picture, SizeName()));
        TutorialPopUp& bubble = Showing(text);
        SCOPED_TRACE(fmt::format("\"{}\" at {}", bubble.InfoText->GetText(), SizeName()));
        ExpectWithinTheMargins(bubble);
        ExpectTailPointsAtTarget(bubble);
        ExpectSpotlightTakesInTarget(bubble);
        ExpectTakesItsOwnTaps(bubble);
        ExpectGivenLinesWhole(bubble);
        ExpectShortTail(bubble);
        // One without a target is a message in the middle of the screen.
        if (bubble.Target) ExpectCoversNothingShown(bubble);
        return bubble;
    }

    /// The margin holds at the screen's sides always, and at its top and bottom unless only a bubble nearer to them
    /// leaves the target's neighbours in sight, or what can be tapped now. That is the case of the recipe's hint: a
    /// component at the foot of the tree has the root on its right, the tier list on its left and the other components
    /// above it. And upright of the avatar's: within the margin it would lie over the name's pencil, the other hint's
    /// target.
    static void ExpectWithinTheMargins(const TutorialPopUp& bubble) {
        const std::string& text = bubble.InfoText->GetText();
        const bool nearTheFoot = text.find("blueprints of another") != std::string::npos;
        const bool aboveTheAvatar =
            text.find("change your avatar") != std::string::npos && (GetParam() == kUpright || GetParam() == kTablet);
        const float margin = bubble.XPadding * Screen::PixelsPerDp() - 0.5f;
        const float upright = nearTheFoot || aboveTheAvatar ? 0 : margin;
        const Rect room{{margin, upright}, Screen::Size() - Vector2(margin, upright)};
        const Rect body = bubble.MainPanel->ScreenRect();
        EXPECT_EQ(body.Union(room), room)
            << "Its body spans " << body.Min.x << "," << body.Min.y << " to " << body.Max.x << "," << body.Max.y;
    }

    /// Each line that the text gives itself stays whole where the screen is wide enough for the longest of them.
    static void ExpectGivenLinesWhole(const TutorialPopUp& bubble) {
        const std::string text = bubble.InfoText->PlainText();
        const int given = static_cast<int>(std::ranges::count(text, '\n')) + 1;
        const float chrome = bubble.MainPanel->Size().x - bubble.InfoText->Area().Size().x;
        const float room = Screen::Size().x / Screen::PixelsPerDp() - 2 * bubble.XPadding;
        if (bubble.InfoText->PreferredWidth() + chrome > room) return;
        EXPECT_EQ(bubble.InfoText->Block().LineCount, given) << "Its lines break though the screen has room for them";
    }

    /// The tail is no longer than a short stand-off makes it, nor the bubble further from what its target shows.
    static void ExpectShortTail(const TutorialPopUp& bubble) {
        if (!bubble.Target) return;
        constexpr float kLongestStandOff = 24;
        const float ppd = Screen::PixelsPerDp();
        const Rect body = bubble.MainPanel->ScreenRect();
        const Rect shown = TutorialPopUp::ShownArea(*bubble.Target);
        const Vector2 apart = glm::max(glm::max(shown.Min - body.Max, body.Min - shown.Max), Vector2(0));
        EXPECT_LE(std::max(apart.x, apart.y), (bubble.YOffset + kLongestStandOff) * ppd + 1)
            << "The bubble stands " << std::max(apart.x, apart.y) / ppd << " dp from its target";
        for (const ui::Rectangle* tail : Tails(bubble)) {
            if (!tail->Object().IsActive()) continue;
            EXPECT_LE(tail->Size().y, bubble.TailSize.y + kLongestStandOff + 0.5f)
                << tail->Object().Name() << " is " << tail->Size().y << " dp long";
        }
    }

    static float Distance(Vector2 point, const Rect& rect) {
        return glm::distance(point, glm::clamp(point, rect.Min, rect.Max));
    }

    /// The tail's point lies outside the bubble, nearer the target than its flat side, which lies over the border. It
    /// points at the target itself and reaches it, however far the bubble stands off.
    static void ExpectTailPointsAtTarget(const TutorialPopUp& bubble) {
        if (!bubble.Target) return;
        const Rect body = bubble.MainPanel->ScreenRect();
        const Rect aim = bubble.Target->ScreenRect();
        const Rect shown = TutorialPopUp::ShownArea(*bubble.Target);
        int count = 0;
        for (const ui::Rectangle* tail : Tails(bubble)) {
            if (!tail->Object().IsActive()) continue;
            ++count;
            // The picture points down.
            const Rect local = tail->LocalRect();
            const Vector2 point = tail->LocalToScreen({local.Centre().x, local.Min.y});
            const Vector2 flat = tail->LocalToScreen({local.Centre().x, local.Max.y});
            const std::string name = tail->Object().Name();
            EXPECT_FALSE(body.Contains(point)) << name << " points into its bubble";
            EXPECT_TRUE(body.Contains(flat)) << name << " leaves the border closed";
            EXPECT_LT(Distance(point, aim), Distance(flat, aim)) << name << " points away";
            EXPECT_LE(Distance(point, shown), bubble.YOffset * Screen::PixelsPerDp()) << name << " falls short";
            const int across = std::abs(point.x - flat.x) > std::abs(point.y - flat.y) ? 1 : 0;
            EXPECT_TRUE(point[across] >= aim.Min[across] && point[across] <= aim.Max[across])
                << name << " points beside its target, at " << point.x << "," << point.y;
        }
        EXPECT_EQ(count, 1);
    }

    static std::array<const ui::Rectangle*, 4> Tails(const TutorialPopUp& bubble) {
        return {bubble.ArrowBot.Get(), bubble.ArrowTop.Get(), bubble.ArrowLeft.Get(), bubble.ArrowRight.Get()};
    }

    /// The ring and the undimmed hole take in the target and its texts.
    static void ExpectSpotlightTakesInTarget(const TutorialPopUp& bubble) {
        if (!bubble.Target || !bubble.Blocker->Object().IsActive()) return;
        const Rect ring = bubble.Spotlight->ScreenRect();
        for (const auto& [name, place] : Readable(*bubble.Target)) {
            EXPECT_EQ(ring.Union(place), ring) << "The spotlight cuts through \"" << name << "\"";
        }
    }

    /// Points on all that the bubble draws, each named: its body, and the tail that shows, along the tail's middle
    /// between the point and the bubble's border.
    static std::vector<std::pair<std::string, Vector2>> DrawnPoints(const TutorialPopUp& bubble) {
        std::vector<std::pair<std::string, Vector2>> points;
        const Rect body = bubble.MainPanel->ScreenRect();
        for (const Vector2 at : {Vector2(0.05f), Vector2(0.5f), Vector2(0.95f), Vector2(0.05f, 0.95f)}) {
            points.emplace_back(fmt::format("the body at {},{}", at.x, at.y), body.Min + at * body.Size());
        }
        for (const ui::Rectangle* tail :
             {bubble.ArrowBot.Get(), bubble.ArrowTop.Get(), bubble.ArrowLeft.Get(), bubble.ArrowRight.Get()}) {
            if (!tail->Object().IsActive()) continue;
            // The picture points down, to the bottom of its rectangle.
            const Rect local = tail->LocalRect();
            for (const float share : {0.25f, 0.5f}) {
                points.emplace_back(fmt::format("{} at {} of its length", tail->Object().Name(), share),
                                    tail->LocalToScreen({local.Centre().x, local.Min.y + share * local.Height()}));
            }
        }
        return points;
    }

    /// A tap anywhere on the bubble stays with it.
    static void ExpectTakesItsOwnTaps(const TutorialPopUp& bubble) {
        for (const auto& [where, point] : DrawnPoints(bubble)) {
            EXPECT_TRUE(ui::IsPointerOver(bubble.Object(), point))
                << "A tap on " << where << " reaches what lies beneath";
        }
    }

    /// What a tap at `point` would reach if the bubbles let it through.
    static const SceneObject* Beneath(Vector2 point) {
        const auto bubbles = FindComponents<TutorialPopUp>();
        std::vector<bool> blocked;
        for (TutorialPopUp* bubble : bubbles) {
            blocked.push_back(std::exchange(bubble->TotalCanvasGroup->BlocksTouches, false));
        }
        const SceneObject* under = ui::HitTest(point);
        for (size_t i = 0; i < bubbles.size(); ++i) bubbles[i]->TotalCanvasGroup->BlocksTouches = blocked[i];
        return under;
    }

    /// Taps the bubble wherever it lies over one of the builder's tabs, which must not change the filter; and says how
    /// many places it tapped.
    int TapWhereItCoversTheTabs(const TutorialPopUp& bubble) {
        const auto& tabs = UiManager::Instance()->Widgets().BuildingFilters;
        std::vector<std::pair<std::string, Vector2>> points = DrawnPoints(bubble);
        const Rect body = bubble.MainPanel->ScreenRect();
        for (const Ref<ui::Toggle>& tab : tabs) {
            const Rect place = body.Intersection(tab->Area().ScreenRect());
            if (!place.IsEmpty()) points.emplace_back("the body over " + tab->Object().Name(), place.Centre());
        }
        int tapped = 0;
        for (const auto& [where, point] : points) {
            const SceneObject* under = Beneath(point);
            const auto holds = [&](const Ref<ui::Toggle>& tab) { return under && under->IsWithin(tab->Object()); };
            if (std::ranges::none_of(tabs, holds)) continue;
            player.TapAt(point);
            ++tapped;
            EXPECT_EQ(UiManager::Instance()->BuildingsActiveFilter, 0) << "A tap on " << where << " chose a tab";
        }
        return tapped;
    }

    /// The controls and texts that show beside the bubbles, dimmed or not, and where.
    static std::vector<std::pair<std::string, Rect>> ShownBeside() {
        std::vector<std::pair<std::string, Rect>> shown;
        const auto bubbles = FindComponents<TutorialPopUp>();
        std::vector<bool> blocked;
        for (TutorialPopUp* bubble : bubbles) {
            blocked.push_back(std::exchange(bubble->TotalCanvasGroup->BlocksTouches, false));
        }
        const auto add = [&](const ui::Rectangle& area, std::string name) {
            const SceneObject& object = area.Object();
            for (const TutorialPopUp* bubble : bubbles) {
                if (object.IsWithin(bubble->Object())) return;
            }
            const Rect place = area.ScreenRect().Intersection({Vector2(0), Screen::Size()});
            if (place.IsEmpty()) return;
            // Under its middle lies the thing, its ground or what shares its ground: not a panel in front of it.
            const SceneObject* under = ui::HitTest(place.Centre());
            if (!under || object.IsWithin(*under) || (object.Parent() && under->IsWithin(*object.Parent()))) {
                shown.emplace_back(std::move(name), place);
            }
        };
        for (const ui::Control* control : FindComponents<ui::Control>()) add(control->Area(), control->Object().Path());
        for (const ui::Text* text : FindComponents<ui::Text>()) {
            if (text->GetText().empty() || text->GetColor().A <= 0) continue;
            // A panel's title shows as far as its ribbon, which is named so.
            SceneObject* parent = text->Object().Parent();
            const bool title = parent && parent->Name() == "Title";
            add(title ? ui::Rectangle::Of(*parent) : text->Area(), text->GetText());
        }
        for (size_t i = 0; i < bubbles.size(); ++i) bubbles[i]->TotalCanvasGroup->BlocksTouches = blocked[i];
        return shown;
    }

    /// What may cover something, where all around the target within reach is taken: the bubble (with its tail) or the
    /// hand.
    enum class Cover { Bubble, Hand };
    struct NothingFree {
        std::string_view Hint;
        /// The screen sizes where it holds just so.
        std::vector<glm::ivec2> Sizes;
        Cover What;
        /// Parts of the paths or texts of what it may cover; it covers nothing else.
        std::vector<std::string_view> Covers;
        std::string_view Why;
    };
    /// Each case where a bubble or its hand must cover something, what and why. Each still leaves its target and what
    /// the target shows in sight, and covers the least it can; every other hint at every size covers nothing.
    static constexpr glm::ivec2 kWide{1280, 720}, kWidest{2400, 1080}, kSquare{1024, 768}, kSixteenTen{1280, 800},
        kLaptop{1366, 768}, kUpright{720, 1280}, kTall{1080, 2400};
    /// The squarest window upright shows the screen of kUpright, with bars beside it.
    static constexpr glm::ivec2 kTablet{768, 1024};
    static inline const std::vector<NothingFree> kNothingFree{
        // The walkthrough. Its bubbles keep their given lines and stand by their targets, over the dimmed panels.
        {"go ahead and craft it",
         {kWide, kSquare, kSixteenTen, kLaptop},
         Cover::Bubble,
         {"Plank", "Make it in the workshop", "Get this item"},
         "the pop-up's foot leaves no room below the button, nor its neighbours beside it, for three whole lines: "
         "above, it lies over the dimmed item it speaks of and the foot of the pop-up's title"},
        {"go ahead and craft it",
         {kWidest},
         Cover::Bubble,
         {"Plank", "Make it in the workshop"},
         "as at 1280x720, where the wide screen leaves the pop-up's title clear"},
        {"the craft window",
         {kWide, kWidest, kLaptop},
         Cover::Bubble,
         {"50/200", "24/150"},
         "above the recipe's root, at the board's top, it lies over the dimmed resource bars"},
        {"the craft window",
         {kSixteenTen},
         Cover::Bubble,
         {"50/200", "24/150", "ResourceNotify", "TierItem", "CraftableItem"},
         "as at 1280x720, but the board is a few dp narrower than the bubble: it touches the bell on its right and "
         "the edge of the tier list on its left"},
        {"the craft window",
         {kSquare},
         Cover::Bubble,
         {"50/200", "24/150", "Nothing is being made.", "Orders: 0/3", "Total: 00:00", "ResourceNotify",
          "CraftingNotify"},
         "the narrow board leaves it the dimmed bars and the orders' head above the root"},
        {"the craft window",
         {kUpright, kTablet},
         Cover::Bubble,
         {"ShortBlueprints", "CraftingNotify", "Your orders appear"},
         "upright the orders lie below the board and the tiers above it: it stands over the dimmed orders"},
        {"the craft window",
         {kTall},
         Cover::Bubble,
         {"50/200", "24/150", "60/200", "Tier 1", "Craftables", "ResourceNotify"},
         "upright on the tall screen it stands above the root, over the dimmed bars and tiers"},
        {"craft the maximum amount.",
         {kWide, kSquare, kSixteenTen, kLaptop},
         Cover::Bubble,
         {"00:04", "Amount", "Plank", "x1", "Details/Name"},
         "four whole lines make it as wide as the pop-up, whose foot leaves no room below the button nor beside it: "
         "above, it lies over the dimmed amount and item"},
        {"craft the maximum amount.",
         {kWidest},
         Cover::Bubble,
         {"Amount", "Plank", "x1", "Details/Name"},
         "as at 1280x720"},
        {"our available quests",
         {kUpright, kTablet, kTall},
         Cover::Hand,
         {"50/200"},
         "the HUD's buttons stand either side of the quests button and the bubble above it: from below, the hand "
         "touches the dimmed stone bar"},
        {"Select this item",
         {kUpright, kTablet},
         Cover::Bubble,
         {"50 xp"},
         "right of the item, over the order's empty slots, it touches the dimmed reward below them"},
        {"Select this item",
         {kUpright, kTablet},
         Cover::Hand,
         {"Quests"},
         "the bubble takes the item's right and the order's banner its left: from above, the hand's cuff touches the "
         "foot of the dimmed title's ribbon"},
        {"Select this item",
         {kSquare},
         Cover::Bubble,
         {"600", "Quests"},
         "above the first order's item, slid to the screen's margin, it touches the end of the coins' counter and lies "
         "over the end of the dimmed title's ribbon"},
        {"Select this item",
         {kTall},
         Cover::Bubble,
         {"Quests"},
         "above the first order's item it lies over the dimmed title"},
        // The profile's hints.
        {"edit your profile",
         {kWide, kSixteenTen, kLaptop},
         Cover::Bubble,
         {"0/700", "3", "4", "DirovIndicator"},
         "above it is the screen's edge, and below it the hand points up from the wood's bar: right of the avatar it "
         "lies over the dimmed level and experience, and touches the crystal's pin"},
        {"edit your profile",
         {kWidest, kSquare},
         Cover::Bubble,
         {"24", "50", "60"},
         "below the avatar it lies over the dimmed resource bars"},
        {"edit your profile",
         {kUpright, kTablet},
         Cover::Bubble,
         {"0/700", "24", "3", "4", "50", "60"},
         "right of the avatar it lies over the dimmed level, experience and resource bars, which stand beside it "
         "upright"},
        {"edit your profile",
         {kWide, kWidest, kSixteenTen, kLaptop, kUpright, kTablet, kTall},
         Cover::Hand,
         {"60"},
         "the bubble takes one side of the avatar and the screen's edges two more: the hand points from the "
         "last, over the wood's figure"},
        {"change your name",
         {kWide, kSquare, kSixteenTen, kLaptop},
         Cover::Bubble,
         {"11 segs", "Ore", "Stone"},
         "above the name is the avatar's pencil, the other hint's target, and below it the level: right of it the "
         "bubble lies over the figures' rows"},
        {"change your name",
         {kUpright, kTablet, kTall},
         Cover::Bubble,
         {"Land"},
         "below the name it touches the figures' first row"},
        {"change your avatar",
         {kSquare, kTall},
         Cover::Bubble,
         {"Profile", "Title"},
         "the picture fills the panel's height: above it the bubble lies over the title"},
        {"change your avatar",
         {kSixteenTen},
         Cover::Bubble,
         {"Profile", "Title"},
         "above the picture, at the screen's margin, it touches the end of the title's ribbon: the picture's other "
         "sides have the name, the other hint's target, and the figures"},
        {"change your avatar",
         {kUpright, kTablet},
         Cover::Bubble,
         {"Profile", "Title"},
         "within the margin it fits only below the picture, over the name and its pencil, the other hint's target: "
         "above it, in the margin, it lies over the title"},
        // The hints of the features.
        {"blueprints of another",
         {kSquare},
         Cover::Bubble,
         {"Barrel", "Nothing is being made.", "ShortBlueprints"},
         "the tier list, the recipe and the orders fill the room"},
        {"blueprints of another",
         {kUpright, kTablet},
         Cover::Bubble,
         {"00:09", "Craftables", "ShortBlueprints", "Your orders appear"},
         "the tier list, the recipe and the orders fill the room"},
        {"blueprints of another",
         {kTall},
         Cover::Bubble,
         {"00:09", "00:10", "Steel Bar", "Craftables", "ShortBlueprints"},
         "the tier list, the recipe and the orders fill the room"},
        {"By clicking the info button",
         {kWide, kWidest, kSquare, kSixteenTen, kLaptop},
         Cover::Bubble,
         {"Build", "Buildings/Viewport", "Filters/"},
         "the button sits below the tabs and beside the next card, each of which can be tapped"},
        {"By clicking the info button",
         {kUpright, kTablet, kTall},
         Cover::Bubble,
         {"Build", "Craft", "Market", "Quests", "Buildings/Viewport", "Filters/", "Buttons/"},
         "upright the cards fill the panel, with the tabs and the HUD's buttons above it"},
        {"ANY of the resources",
         {kSquare},
         Cover::Bubble,
         {"Nothing is being made."},
         "the bell stands among the resource bars, the orders and the recipe"},
        {"ANY of the resources",
         {kUpright, kTablet},
         Cover::Bubble,
         {"Open a tier and choose"},
         "the bell stands among the resource bars, the orders and the recipe"},
    };

    static const NothingFree* Exempt(const TutorialPopUp& bubble, Cover what) {
        const std::string& text = bubble.InfoText->GetText();
        const auto free = std::ranges::find_if(kNothingFree, [&](const NothingFree& entry) {
            return std::ranges::count(entry.Sizes, GetParam()) > 0 && entry.What == what &&
                   text.find(entry.Hint) != std::string::npos;
        });
        return free == kNothingFree.end() ? nullptr : &*free;
    }

    /// Whether the case of `bubble` names `name` among what it may cover.
    static bool MayCover(const TutorialPopUp& bubble, Cover what, std::string_view name) {
        const NothingFree* free = Exempt(bubble, what);
        return free &&
               std::ranges::any_of(free->Covers, [&](auto part) { return name.find(part) != std::string::npos; });
    }

    /// The tail as far as what its target shows, which its tip may touch.
    static Rect UpTo(const TutorialPopUp& bubble, const ui::Rectangle& tail) {
        const Rect shown = TutorialPopUp::ShownArea(*bubble.Target);
        Rect place = tail.ScreenRect();
        using enum TutorialPopUp::Side;
        const int across = bubble.Placed == Above || bubble.Placed == Below ? 1 : 0;
        if (place.Centre()[across] > shown.Centre()[across]) {
            place.Min[across] = std::max(place.Min[across], shown.Max[across]);
        } else {
            place.Max[across] = std::min(place.Max[across], shown.Min[across]);
        }
        return place;
    }

    /// Neither the bubble, its tail nor its hand lies over a control or a text that is not the bubble's own, unless the
    /// case is one of those above and names it; and each of those does cover something, or it would not be there.
    static void ExpectCoversNothingShown(const TutorialPopUp& bubble) {
        std::vector<std::pair<Cover, Rect>> covers{{Cover::Bubble, bubble.MainPanel->ScreenRect()}};
        for (const ui::Rectangle* tail : Tails(bubble)) {
            if (tail->Object().IsActive()) covers.emplace_back(Cover::Bubble, UpTo(bubble, *tail));
        }
        if (bubble.Blocker->Object().IsActive()) covers.emplace_back(Cover::Hand, bubble.Hand->ScreenRect());
        std::set<Cover> covering;
        for (const auto& [name, place] : ShownBeside()) {
            for (const auto& [what, cover] : covers) {
                const Rect overlap = cover.Intersection(place);
                if (overlap.Width() <= 1 || overlap.Height() <= 1) continue;
                covering.insert(what);
                EXPECT_TRUE(MayCover(bubble, what, name))
                    << "The " << (what == Cover::Hand ? "hand" : "bubble") << " covers \"" << name << "\" by "
                    << overlap.Width() << "x" << overlap.Height();
            }
        }
        for (const Cover what : {Cover::Bubble, Cover::Hand}) {
            if (const NothingFree* free = Exempt(bubble, what)) {
                EXPECT_TRUE(covering.contains(what)) << "Room was found after all: " << free->Why;
            }
        }
    }

    /// The bubble leaves in sight each control and text shown whose name or text holds one of `fragments`.
    static void ExpectLeaves(const TutorialPopUp& bubble, std::initializer_list<std::string_view> fragments) {
        const Rect body = bubble.MainPanel->ScreenRect();
        std::set<std::string_view> found;
        for (const auto& [name, place] : ShownBeside()) {
            for (const std::string_view part : fragments) {
                if (name.find(part) == std::string::npos) continue;
                found.insert(part);
                EXPECT_FALSE(body.Overlaps(place)) << "The bubble covers \"" << name << "\"";
            }
        }
        for (const std::string_view part : fragments) {
            EXPECT_TRUE(found.contains(part)) << "Nothing shown holds \"" << part << "\"";
        }
    }

    /// The places that must stay in sight: the widget and each text within it, such as a cell's "Craft" label.
    static std::vector<std::pair<std::string, Rect>> Readable(const ui::Rectangle& widget) {
        std::vector<std::pair<std::string, Rect>> places{{widget.Object().Path(), widget.ScreenRect()}};
        for (const ui::Text* text : widget.Object().GetAllInChildren<ui::Text>()) {
            if (!text->GetText().empty()) places.emplace_back(text->GetText(), text->Area().ScreenRect());
        }
        return places;
    }

    /// Neither the bubble nor its hand lies over `widget` or its texts, unless its case above names them.
    static void ExpectBeside(const TutorialPopUp& bubble, const ui::Rectangle& widget) {
        std::vector<std::pair<Cover, Rect>> covers{{Cover::Bubble, bubble.MainPanel->ScreenRect()}};
        if (const auto* hand = bubble.Blocker->Object().Find<ui::Rectangle>("Hand");
            hand && hand->Object().IsActive()) {
            covers.emplace_back(Cover::Hand, hand->ScreenRect());
        }
        for (const auto& [what, cover] : covers) {
            for (const auto& [name, place] : Readable(widget)) {
                if (MayCover(bubble, what, name)) continue;
                EXPECT_FALSE(ui::Meet(cover, place))
                    << "The " << (what == Cover::Hand ? "hand" : "bubble") << " saying \"" << bubble.InfoText->GetText()
                    << "\" covers \"" << name << "\"";
            }
        }
    }

    /// Beside its target, which a touch at its centre still reaches, unless another bubble's case names it.
    static void ExpectTappable(const TutorialPopUp& bubble) {
        ASSERT_TRUE(bubble.Target);
        ExpectBeside(bubble, *bubble.Target);
        const std::string path = bubble.Target->Object().Path();
        const auto others = FindComponents<TutorialPopUp>();
        if (std::ranges::any_of(others, [&](const TutorialPopUp* other) {
                return other != &bubble && MayCover(*other, Cover::Bubble, path);
            })) {
            return;
        }
        EXPECT_TRUE(ui::IsPointerOver(bubble.Target->Object(), bubble.Target->ScreenRect().Centre()))
            << "\"" << bubble.InfoText->GetText() << "\" keeps its target from being tapped";
    }

    /// Taps the centre of what the bubble with `text` points at, which takes the walkthrough on.
    void Follow(std::string_view text, std::string_view picture) {
        const TutorialPopUp& bubble = Read(text, picture);
        ASSERT_TRUE(bubble.Target);
        ExpectBeside(bubble, *bubble.Target);
        player.TapAt(bubble.Target->ScreenRect().Centre());
    }
};

TEST_P(HintPlacement, TheWalkthroughLeavesEachTargetInSight) {
    EnterTown();
    const TutorialPopUp& welcome = Read("Welcome, Sire", "welcome");
    ExpectCoversNothingShown(welcome);
    player.TapAt(welcome.DismissButon->Area().ScreenRect().Centre());
    Follow("our available quests", "quests");
    Follow("Select this item", "quest_item");
    Follow("go ahead and craft it", "craft_button");
    Follow("the craft window", "recipe_root");
    // The bubble and its hand leave in sight what the hint explains: the amount and the item it is of.
    const TutorialPopUp& most = Read("craft the maximum amount.", "craft_maximum");
    const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
    ExpectBeside(most, widgets.AmountDropDown->Area());
    ExpectBeside(most, widgets.OrderConfItemName->Area());
    // The pop-up's title stands clear of the title of the workshop, which has one in landscape.
    if (const auto* workshop = widgets.WorkshopPanel->Object().Find<ui::Rectangle>("PopUp/Title")) {
        const Rect order = widgets.OrderConfirmation->Object().Find<ui::Rectangle>("PopUp/Title")->ScreenRect();
        EXPECT_FALSE(order.Overlaps(workshop->ScreenRect()));
    }
    Follow("craft the maximum amount.", "craft_maximum");
    player.Wait(0.5f);
    EXPECT_EQ(Hub().CraftingQ->CraftingOrders.size(), 1);
}

TEST_P(HintPlacement, TheHintsOfTheProfileAndTheRecipeLeaveTheirTargetsInSight) {
    constexpr int kBarrelId = 9;
    EnterTown([] { LocalSettings::SetInt("QuestTutorialIndex", 1); });
    Prepare([](server::Player& saved) { server::SetLevel(saved, 3); });
    Follow("edit your profile", "profile");
    const TutorialPopUp& name = Read("change your name", "profile_name");
    const TutorialPopUp& avatar = Read("change your avatar", "profile_avatar");
    ExpectTappable(name);
    ExpectTappable(avatar);
    // Each also leaves the other's target in sight, and the panel's title.
    ExpectBeside(name, *avatar.Target);
    ExpectBeside(avatar, *name.Target);
    const auto& title = *UiManager::Instance()->Widgets().ProfilePanel->Object().Find<ui::Rectangle>("PopUp/Title");
    ExpectBeside(name, title);
    ExpectBeside(avatar, title);
    player.Wait(4);
    player.Tap("ProfilePanel/Close");

    // Upright, the workshop is the panel that shows when no other does.
    if (player.CanTap("Buttons/Crafting")) player.Tap("Buttons/Crafting");
    UiManager::Instance()->OnCraftableSelect(kBarrelId, true, 0);
    const TutorialPopUp& recipe = Read("blueprints of another", "recipe");
    ExpectTappable(recipe);
    for (const Lorvane::TreeDiagramItem* cell : FindComponents<Lorvane::TreeDiagramItem>()) {
        if (const auto* picture = cell->Object().Find<ui::Rectangle>("Button")) ExpectBeside(recipe, *picture);
    }
}

TEST_P(HintPlacement, TheHintsOfTheFeaturesLeaveWhatTheyExplainInSight) {
    constexpr int kMarketLevel = 4;
    Prepare([](server::Player& saved) { server::SetLevel(saved, kMarketLevel - 1); });
    EnterTown([] {
        LocalSettings::SetInt("QuestTutorialIndex", 1);
        LocalSettings::SetInt("AvatarTutorial", 2);
    });
    const auto readAndWait = [&](std::string_view text, std::string_view picture) {
        Read(text, picture);
        player.WaitUntil([] { return FindComponents<TutorialPopUp>().empty(); }, 4.5f);
    };
    player.Tap("Market/Lock");
    readAndWait("at level 4", "market_lock");

    // A tap on the bubble goes no further where it lies over the builder's tabs: as it first stands above the first
    // card's button, and once the list is slid up until that button lies under the tabs, where it keeps its stand.
    player.Tap("Buttons/Build");
    const Ref building(Read("By clicking the info button", "builder"));
    EXPECT_GT(TapWhereItCoversTheTabs(*building), 0) << "The bubble lies over none of the tabs";
    const IngameUiLayout& widgets = UiManager::Instance()->Widgets();
    const Rect tabs = widgets.BuildingFilters.front()->Area().ScreenRect();
    const Vector2 from = widgets.BuildingsListView->Area().ScreenRect().Centre();
    // While the list glides, the bubble follows at its stand; it looks for a better one once the list rests.
    int searches = 0;
    TutorialPopUp::Searched() = [&searches](double) { ++searches; };
    player.Drag(from, from + Vector2(0, tabs.Centre().y - building->Target->ScreenRect().Centre().y));
    player.Wait(0.2f);
    TutorialPopUp::Searched() = nullptr;
    EXPECT_TRUE(searches >= 1 && searches <= 2) << "The bubble searched " << searches << " times as the list slid";
    player.Screenshot(fmt::format("hint_builder_slid_{}", SizeName()));
    ASSERT_TRUE(building && building->Target);
    const float pointedAt = building->Target->ScreenRect().Centre().y;
    ASSERT_TRUE(pointedAt > tabs.Min.y && pointedAt < tabs.Max.y) << "The list did not slide the button under the tabs";
    // Upright the panel's head leaves it no room below the HUD's buttons: it stands over them, above the tabs, and
    // only its tail's point, which lets touches through, reaches down to them.
    const int overTabs = TapWhereItCoversTheTabs(*building);
    if (GetParam().x > GetParam().y) {
        EXPECT_GT(overTabs, 0) << "The bubble lies over none of the tabs";
    } else {
        EXPECT_EQ(overTabs, 0) << "The bubble lies over the tabs";
        EXPECT_GE(building->MainPanel->ScreenRect().Min.y, tabs.Max.y - ui::kRounding)
            << "The bubble reaches down over the tabs";
    }
    player.WaitUntil([] { return FindComponents<TutorialPopUp>().empty(); }, 4.5f);
    player.Tap(player.CanTap("BuilderPanel/Close") ? "BuilderPanel/Close" : "Buttons/Crafting");

    player.Tap("Buttons/Quests");
    player.Tap("Orders/ItemHolder/Button");
    readAndWait("at level 4", "search_lock");
    player.Tap("ItemSelect/Close");
    player.Tap("QuestPanel/Close");

    if (player.CanTap("Buttons/Crafting")) player.Tap("Buttons/Crafting");
    player.Tap("ResourceNotify");
    player.Tap("ResourceNotify");
    // Where the screen is wide, the bell's neighbours stay in sight: the resource bars and the workshop's title.
    const TutorialPopUp& notify = Read("ANY of the resources", "notify");
    if (GetParam().x > GetParam().y) ExpectLeaves(notify, {"/200", "/150", "Workshop"});
    player.WaitUntil([] { return FindComponents<TutorialPopUp>().empty(); }, 4.5f);
    player.Tap(player.CanTap("Workshop/Close") ? "Workshop/Close" : "Buttons/Build");

    Prepare([](server::Player& saved) { server::SetLevel(saved, kMarketLevel); });
    readAndWait("The Market has been unlocked!", "market_unlocked");
}

INSTANTIATE_TEST_SUITE_P(, HintPlacement, testing::ValuesIn(test::kScreenSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace tavo
