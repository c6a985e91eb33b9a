/*
 * Builds a skill tree's picture from a list of places: arrows drawn twice, muted and in gold, with
 * the skills' icons over them. SkillGrid turns each place into an anchor with SkillCellAnchor, and
 * both the icons and the ends of the links are set from these, so they stay together at whatever
 * size the grid takes. The gold arrows start hidden, grouped by the skill they leave, and each
 * group is handed to that skill's icon as one of its LearnedMarks.
 */
#include "scenes/arena/skill_tree/skill_grid.h"

#include "engine/ui/draw/painter.h"
#include "scenes/arena/flourish/sparks.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kSkillIconSide = 48;
constexpr float kLevelTagDrop = 7;  ///< How far the level hangs below the picture.
// SkillGrid raises each icon by this above its cell's middle, and SkillLink adds it to its tip, so
// the two must use the same value.
constexpr float kSkillIconLift = 3;
constexpr Color kUnavailableSkill{0.4f, 0.4f, 0.4f};
constexpr Color kUnlearnedTrim = Color::Hex(0x8C765C);

/// An arrow from below one icon to the top of another; its ends are fractions of the grid that it fills.
class SkillLink : public ui::Graphic {
public:
    Vector2 From{0};
    Vector2 To{0};

    void Paint(ui::Painter& painter) override {
        constexpr float kThickness = 3;
        constexpr float kHead = 5;
        constexpr float kBend = 9;
        const Rect grid = Area().LocalRect();
        const Vector2 start = grid.Min + grid.Size() * From;
        // The fractions give the middle of the child's cell; the tip then rises 24 + 3 = 27 to the
        // top edge of its icon, as y grows upwards.
        const Vector2 tip = grid.Min + grid.Size() * To + Vector2(0, kSkillIconSide / 2 + kSkillIconLift);
        const float level = tip.y + kBend;
        // Down from the parent's middle, across at the bend, then down to 6 above the tip, where
        // the arrowhead takes over. With both skills in one column the middle stretch has no
        // length and leaves just a small square.
        const Vector2 corners[] = {start, {start.x, level}, {tip.x, level}, tip + Vector2(0, kHead + 1)};
        for (size_t i = 1; i < std::size(corners); ++i) {
            const Vector2 low = glm::min(corners[i - 1], corners[i]);
            const Vector2 high = glm::max(corners[i - 1], corners[i]);
            // Half the thickness is added on every side, which fills the corners where two
            // stretches meet.
            painter.Fill({low - kThickness / 2, high + kThickness / 2}, GetColor());
        }
        const Vector2 headSize{2 * kHead + 2, kHead + 2};
        painter.Draw(painter.PatchOf(*ui::FindSprite("skin/arrowhead"), headSize),
            Rect::At(tip - Vector2(headSize.x / 2, 0), headSize), GetColor());
    }
};

Node LinkNode(std::string name, Vector2 from, Vector2 to, Color color) {
    return Node(std::move(name)).With<SkillLink>([=](SkillLink& link) {
        link.From = from;
        link.To = to;
        link.SetColor(color);
    });
}

std::string SkillName(int skillId) {
    return fmt::format("Skill {}", skillId);
}

}  // namespace

SkillPictures MakeSkillPictures() {
    auto pictures = std::make_shared<SkillIconDataHolder>();
    pictures->MissingIconSprite = ui::FindSprite("skills/missing");
    const auto add = [&pictures](const std::vector<SkillPlace>& places) {
        for (const SkillPlace& place : places) {
            pictures->SkillIconData.push_back({place.SkillId, ui::FindSprite(fmt::format("skills/{}", place.SkillId))});
        }
    };
    for (const FamilyPlan& family : SkillTreePlans()) {
        add(family.Passives);
        for (const ClassPlan& plan : family.Classes) add(plan.Skills);
    }
    return pictures;
}

Node SkillIcon(std::string name, const SkillPictures& pictures, int skillId) {
    return Owned<SkillIconBehaviour>(std::move(name), [=](SkillIconBehaviour& icon) {
        icon.SkillIconDataHolderSO = pictures;
        icon.SkillID = skillId;
        icon.UnavailableTint = kUnavailableSkill;
        const Node level = Art("Level", "skin/pill")
                               .Size(32, 17)
                               .At(ui::kBottom, {0, -kLevelTagDrop})
                               .With<ui::Image>([](ui::Image& image) { image.BorderScale = 0.55f; })
                               .Add({Label("Text", "", Style::HudSmall).OneLine().Centred().Bind(icon.SkillLevelText)});
        return Group("",
            {
                Art("Selected", "skin/highlight").Fill(-8).Untouchable().Hidden().Bind(icon.SelectedMark),
                Art("Socket", "skin/rounded").Tint(theme::kOutline).Fill(1),
                Art("Picture").Bind(icon.SkillImage),
                Art("Rim", "skin/slot_frame").Tint(kUnlearnedTrim).Fill(-1).Untouchable(),
                Art("Learned", "skin/slot_frame")
                    .Tint(theme::kGold)
                    .Fill(-1)
                    .Untouchable()
                    .Hidden()
                    .Bind(icon.LearnedMarks),
                level.Untouchable(),
            })
            .Size(kSkillIconSide);
    });
}

// Row 0 is the top one. Columns may be fractions: 0.5 of 3 gives 1/3, midway between the middles
// of columns 0 and 1, at 1/6 and 1/2.
Vector2 SkillCellAnchor(float column, int row, int columns) {
    return {(column + 0.5f) / static_cast<float>(columns), 1 - (static_cast<float>(row) + 0.5f) / kSkillTreeRows};
}

Node SkillGrid(std::string name, const SkillPictures& pictures, const std::vector<SkillPlace>& places, int columns) {
    const auto anchorOf = [&](const SkillPlace& place) { return SkillCellAnchor(place.Column, place.Row, columns); };
    Nodes closedLinks;
    Nodes openLinks;
    Nodes icons;
    for (const SkillPlace& parent : places) {
        Nodes opened;
        for (const SkillPlace& child : places) {
            // Children are sought in the same list, so a skill that builds on one from another
            // list gets no arrow.
            if (child.BuildsOn != parent.SkillId) continue;
            closedLinks.push_back(LinkNode("Link", anchorOf(parent), anchorOf(child), kUnlearnedTrim));
            opened.push_back(LinkNode("Link", anchorOf(parent), anchorOf(child), theme::kGold));
        }
        // A skill that opens nothing still gets its group, empty, so that the icon's lookup by
        // this name has something to find.
        const std::string linksName = fmt::format("Opened by {}", parent.SkillId);
        openLinks.push_back(Group(linksName, std::move(opened)).Hidden());
        icons.push_back(SkillIcon(SkillName(parent.SkillId), pictures, parent.SkillId)
                .At(anchorOf(parent), {0, kSkillIconLift})
                .Pivot(ui::kCentre)
                .Tappable()
                .Add({Node("Sparks").Fill(-1.5f * kSkillIconSide).With<SparkBurst>().Tint(theme::kGold)})
                .With<SkillIconBehaviour>([linksName](SkillIconBehaviour& icon) {
                    icon.LearnedMarks.emplace_back(icon.Object().Parent()->Find(linksName));
                }));
    }
    // This is the drawing order: gold covers the muted arrows beneath it, and the icons cover the
    // links' starts, which lie at the middles of the parents' cells.
    return Group(std::move(name), std::move(closedLinks)).Add(std::move(openLinks)).Add(std::move(icons));
}

}  // namespace tavo
