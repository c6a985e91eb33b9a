/*
 * Builds the skill tree tab: class tabs over a board that holds the tree's pages and, beside them,
 * the details of the chosen skill. SkillsTab puts a ClassPages on the SkillsUIManager's object and
 * ties it to the manager's events: ViewUpdated refreshes the point badges, and SkillLearned plays
 * the celebration. Turning a tab on reaches ClassPages::Show, which swaps the pages. ConnectPages
 * finds tabs and pages by the names their builders gave them, so the names must agree, and it has
 * to run before the first ViewUpdated.
 */
#include "scenes/arena/skill_tree/skills_tab.h"

#include <functional>
#include <optional>
#include <string>

#include "arena/hub/common/record_names.h"
#include "arena/hub/skill_tree/skills_ui_manager.h"
#include "core/settings/sound_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "scenes/arena/flourish/sparks.h"
#include "scenes/arena/lobby/class_icons.h"
#include "scenes/arena/skill_tree/skill_grid.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;
using KeshServer::CharacterClasses;

constexpr float kSkillDetailsWeight = 0.64f;  ///< Beside the tree's 1.
constexpr Color kSkillTextColor = Color::Hex(0xFFDF8E);
constexpr float kTreeHeaderHeight = 36;
// Splits the width by column count, so that cells are about equally wide in both grids: three
// columns beside two would give 0.6.
constexpr float kClassShare = static_cast<float>(kClassSkillColumns) / (kClassSkillColumns + kPassiveSkillColumns);

/// Turns the tree to one class, and marks the tabs of the classes that the hero follows.
class ClassPages : public Component {
public:
    struct Page {
        CharacterClasses Class;
        Ref<ui::Toggle> Tab;
        Ref<SceneObject> Badge;
        std::vector<Ref<SceneObject>> Parts;  ///< Its own skills and its family's passives.
    };

    std::vector<Page> Pages;
    Ref<ui::Text> Title;

    void Show(CharacterClasses heroClass) {
        Title->SetText(NameOf(heroClass));
        // Everything is hidden before anything is shown because the classes of a family share one
        // passives page; in a single pass, a later class of that family would hide it again.
        for (const Page& page : Pages) {
            for (const auto& part : page.Parts) part->SetActive(false);
        }
        for (const auto& part : std::ranges::find(Pages, heroClass, &Page::Class)->Parts) part->SetActive(true);
    }

    void ShowPoints() {
        const auto& skills = *Object().Get<SkillsUIManager>();
        // A class that the hero does not follow counts as zero, so its badge stays hidden.
        const auto pointsIn = [&skills](const Page& page) {
            return HasFlag(skills.GetActiveClasses(), page.Class) ? skills.GetPointsSpentInClass(page.Class) : 0;
        };
        for (const Page& page : Pages) {
            page.Badge->SetActive(pointsIn(page) > 0);
            page.Badge->Find<ui::Text>("Text")->SetText(std::to_string(pointsIn(page)));
        }
        // Opens a page on the first update only, so that later ones leave the player on the page
        // they chose. The largest count wins and the earlier page wins a tie, so a hero with no
        // points spent starts on the first tab.
        if (!std::exchange(opened_, true)) Open(*std::ranges::max_element(Pages, {}, pointsIn));
    }

private:
    void Open(const Page& page) {
        page.Tab->SetOn(true);
        Show(page.Class);
    }

    bool opened_ = false;
};

/// Sets the text of a scroller's content as large as lets the whole of it show in the viewport, down to the smallest
/// size that reads; only a text longer than that scrolls, and it opens at its first line. Where such a text ends by
/// saying why the skill cannot be learned yet, the reason shows beside the Learn button as well, so that it stays in
/// view; where the whole text shows, it is not said twice.
class FitsItsView final : public Component {
public:
    // Runs after each frame but searches for a size again only when the text, its width or the
    // room has changed, since one search may measure the text many times.
    void OnAfterFrame() override {
        ui::Text& text = *Object().Get<ui::Text>();
        // The text must stay exactly three levels below its ScrollView.
        auto& scroll = *Object().Parent()->Parent()->Parent()->Get<ui::ScrollView>();
        // Kept from the first run, as SetSize below changes the size that a later reading would
        // give.
        if (!fullSize_) fullSize_ = text.Style().Size;
        // The last line's descenders hang below the text's bounds.
        const float room = scroll.Viewport().LocalRect().Height() - theme::kSmallGap;
        const float width = text.Area().Width();
        if (text.GetText() == fittedText_ && width == fittedWidth_ && room == fittedRoom_) return;
        fittedText_ = text.GetText();
        fittedWidth_ = width;
        fittedRoom_ = room;
        float fits = theme::kSmallestText;
        // Goes down in steps of 0.5 and stops at the first size that fits. From 14, with a
        // smallest of 12, it would try 14, 13.5, 13 and 12.5, then settle for 12 untested, which
        // is why the height is measured once more below.
        for (float size = *fullSize_; size > theme::kSmallestText; size -= 0.5f) {
            text.SetSize(size);
            if (text.PreferredHeight() <= room) {
                fits = size;
                break;
            }
        }
        text.SetSize(fits);
        // Showing the reason takes room from the text, which is fitted again; less room never lets it fit.
        if (Skills && Skills->LearnReason) {
            ui::Text& reason = *Skills->LearnReason;
            // The reason's parent is the Why row, which shows only while the text at its final
            // size is still too tall and there is a reason to give.
            reason.Object().Parent()->SetActive(text.PreferredHeight() > room && !reason.GetText().empty());
        }
    }

    Ref<SkillsUIManager> Skills;

private:
    std::optional<float> fullSize_;
    std::string fittedText_;
    float fittedWidth_ = -1;
    float fittedRoom_ = -1;
};

Node Emblem(CharacterClasses heroClass, float size) {
    return Icon("Emblem", "", size).With<ui::Image>([heroClass](ui::Image& image) {
        image.SetSprite(ClassIcon(heroClass));
    });
}

Node ClassTab(ClassPages& pages, const ClassPlan& plan) {
    // Changes to off are passed over, as the tab that is turned on picks the page.
    const auto choose = [heroClass = plan.Class](ClassPages& owner, bool on) {
        if (on) owner.Show(heroClass);
    };
    // The board below overlaps the tabs by a small gap, and each keeps a full target above it.
    return TabToggle(NameOf(plan.Class), "")
        .Height(theme::kTouch + theme::kSmallGap)
        .Add({Emblem(plan.Class, 36).At(ui::kCentre), Badge("Points").At(ui::kTopRight, {2, 2}).Hidden()})
        .OnChange<ui::Toggle>(pages, choose);
}

Node ClassTabs(ClassPages& pages) {
    Nodes tabs;
    for (const FamilyPlan& family : SkillTreePlans()) {
        for (const ClassPlan& plan : family.Classes) tabs.push_back(ClassTab(pages, plan));
    }
    return TabBar("Classes", std::move(tabs)).Gap(0).Pad(theme::kGap, 0).Inside("Rule", Edit().Hidden());
}

/// Lifts a page enough for the dimmed icons to stand out from it.
Node PageWash(Color tint) {
    return Art("Wash", "skin/rounded")
        .Tint(tint.WithAlpha(0.1f))
        .Fill(2)
        .Add({Art("Glow", "skin/glow").Tint(tint.WithAlpha(0.3f))})
        .Untouchable();
}

Node ClassPage(const ClassPlan& plan, const SkillPictures& pictures) {
    return Group(NameOf(plan.Class),
        {
            PageWash(plan.Tint),
            SkillGrid("Skills", pictures, plan.Skills, kClassSkillColumns).Fill(2),
        })
        .On(Backing::Inset)
        .Fill(ui::kBottomLeft, {kClassShare, 1}, {0, 0, 2, 0})
        .Hidden();
}

// PassivesPage and ConnectPages both take the name from here, so that the page is found again. The
// family must have at least one class.
std::string PassivesName(const FamilyPlan& family) {
    return NameOf(family.Classes.front().Class) + " Passives";
}

/// The cell that the skills leave free says who shares them.
Node PassivesPage(const FamilyPlan& family, const SkillPictures& pictures) {
    Nodes emblems;
    for (const ClassPlan& plan : family.Classes) emblems.push_back(Emblem(plan.Class, 17));
    // PassivesFrom leaves column 1 free below row 1, so this fits in its last row; a passive
    // placed there would be covered.
    const Node sharers = Column(
        "Shared", {Row("Classes", std::move(emblems)).Gap(-1).Centred(), Label("Text", "Passives", Style::HudSmall)});
    return Group(PassivesName(family),
        {
            PageWash(theme::kTrim),
            SkillGrid("Skills", pictures, family.Passives, kPassiveSkillColumns).Fill(2),
            sharers.Gap(0).At(SkillCellAnchor(1, kSkillTreeRows - 1, kPassiveSkillColumns), {-1, 0}).Pivot(ui::kCentre),
        })
        .On(Backing::Inset)
        .Fill({kClassShare, 0}, ui::kTopRight, {2, 0, 0, 0})
        .Hidden();
}

Node TreePages(const SkillPictures& pictures) {
    Nodes pages;
    // The pages lie on top of one another, all hidden until ClassPages shows those of one class. A
    // family's passives get one page, not one for each class.
    for (const FamilyPlan& family : SkillTreePlans()) {
        for (const ClassPlan& plan : family.Classes) pages.push_back(ClassPage(plan, pictures));
        pages.push_back(PassivesPage(family, pictures));
    }
    return Group("Pages", std::move(pages)).Expand();
}

Node TreeHeader(SkillsUIManager& skills, ClassPages& pages) {
    return Row("Header",
        {
            Label("Class", "", Style::Heading).OneLine().Grow().Bind(pages.Title),
            PriceTag("Points", "star").On(Backing::Pill).Bind(skills.UnspentPoints, "Text"),
            TextButton("Reset", "Reset", Hue::Red)
                .Size(66, kTreeHeaderHeight)
                .OnClick(skills, &SkillsUIManager::OnResetSkills),
        })
        .Gap(theme::kSmallGap)
        .Pad({4, 0, 0, 0})
        .Height(kTreeHeaderHeight);
}

// The prompt lies underneath; the InfoPanel, hidden at first, comes after it and so is drawn over
// it, on a backing of its own.
Node SkillDetails(SkillsUIManager& skills, const SkillPictures& pictures) {
    const Node prompt = Column("Prompt",
        {
            Icon("Icon", "book", 64),
            Label("Text", "Tap a skill to see\nwhat it does.", Style::Strong).Centred(),
            Label("Rule", "A hero can follow two classes.", Style::Caption).Centred(),
        })
                            .Centred();
    const Node name =
        Label("Name", "", Style::Heading).OneLine().With<ui::Text>([](ui::Text& text) { text.SetWrap(true); });
    // The markup greys all but the learned level's values, which keep this colour.
    const Node description =
        Label("Text").Tint(kSkillTextColor).Align(ui::kTopLeft).With<FitsItsView>([&skills](FitsItsView& fit) {
            fit.Skills = skills;
        });
    const Node details = Column("InfoPanel",
        {
            Row("Heading",
                {
                    SkillIcon("Icon", pictures, kNoSkill).Bind(skills.InfoPanelSkillIcon),
                    name.Grow().Height(theme::kTouch).Bind(skills.InfoPanelSkillName),
                })
                .Pad({4, 2, 0, 6}),
            Divider(),
            Scroller("Description", {description.Bind(skills.InfoPanelSkillDescription)})
                .Pad({6, 0, 2, 0})
                .With<ui::ScrollView>([&skills](ui::ScrollView& scroll) {
                    // A change of selection returns the scroller to the top, so that the new text
                    // does not open at the offset left by the last one.
                    skills.SelectionChanged.Add(scroll, &ui::ScrollView::SetOffset, Vector2(0));
                }),
            // In line with the description above it.
            Row("Why", {Label("Reason").Align(ui::kTopLeft).Grow().Bind(skills.LearnReason)})
                .Pad({6, 0, 2, 0})
                .Hidden(),
            TextButton("Learn", "Learn", Hue::Green, "star")
                .OnClick(skills, &SkillsUIManager::LearnSkill)
                .Bind(skills.LearnSkillButton),
        })
                             .Gap(theme::kSmallGap)
                             .Pad(6)
                             .On(Backing::Inset)
                             .Hidden()
                             .Bind(skills.InfoPanel);
    return Group("Details", {Group("Empty", {prompt}).On(Backing::Inset), details});
}

void ConnectPages(ClassPages& pages) {
    const SceneObject& tree = *pages.Object().Find("Board/Tree");
    for (const FamilyPlan& family : SkillTreePlans()) {
        for (const ClassPlan& plan : family.Classes) {
            SceneObject& tab = *pages.Object().Find("Classes/" + NameOf(plan.Class));
            pages.Pages.push_back({plan.Class, tab.Get<ui::Toggle>(), tab.Find("Points"),
                {tree.Find("Pages/" + NameOf(plan.Class)), tree.Find("Pages/" + PassivesName(family))}});
        }
    }
}

// The icon must be one made by SkillGrid, which adds the Sparks child; the icon in the details has
// none. Where there is no SoundManager, the sparks and the pop still play.
void CelebrateLearning(SkillIconBehaviour& icon) {
    icon.Object().Find<SparkBurst>("Sparks")->Play();
    PopIn(icon.Object(), 1.35f, 0.35f);
    if (auto* sounds = SoundManager::Existing()) sounds->PlaySFX(SoundManager::SFXSound::OrderPlaced);
}

}  // namespace

Node SkillsTab() {
    return Owned<SkillsUIManager>("SkillTree", [](SkillsUIManager& skills) {
        // Added before the nodes are made, as the tabs and the header's title are tied to it by
        // reference.
        auto& pages = skills.Object().Add<ClassPages>();
        skills.ViewUpdated.Add(pages, &ClassPages::ShowPoints);
        skills.SkillLearned.Add(CelebrateLearning);
        const SkillPictures pictures = MakeSkillPictures();
        const Node tree = Column("Tree", {TreeHeader(skills, pages), TreePages(pictures)}).Gap(6).Expand();
        const Node board = Row("Board", {tree, SkillDetails(skills, pictures).Expand(kSkillDetailsWeight)})
                               .On(Backing::Wood)
                               .Pad(12)
                               .Gap(6);
        // The negative gap slides the board up over the tabs by as much as ClassTab adds to their
        // height. ConnectPages is applied to the whole column because it looks for both the tabs
        // and the pages.
        return Column("", {ClassTabs(pages), board.Grow()}).Gap(-theme::kSmallGap).With<ClassPages>(ConnectPages);
    });
}

}  // namespace tavo
