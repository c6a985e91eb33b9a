/*
 * Lays out the forge's choices and wires them to the forge manager. Each drop-down is built
 * closed, with templates for its list and rows that are used when it opens, and the rows of the
 * category and augment lists report their creation and removal to the manager. The Bind calls hand
 * the manager its references to the drop-downs, placeholders, progress and chance texts. What is
 * chosen is handled by the manager, not here.
 */
#include "scenes/arena/forge/forge_choices.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "scenes/arena/forge/rarity_looks.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;
using Smithy = EquipmentForgeUIManager;

constexpr float kSchematicCellSide = 70;

ui::DropdownOption PicturedOption(std::string text, std::string_view sprite) {
    return {std::move(text), ui::FindSprite(sprite)};
}

/// Has a drop-down's list lay its rows out in `columns`.
ObjectTemplate GridList(int columns, float rowHeight, Backing backing) {
    const auto useGrid = [=](ui::ScrollView& scroll) {
        // The scroller comes with a content area of its own. It is destroyed and a grid is built
        // in the viewport instead, and Content must then point at the grid, or the view would go
        // on scrolling an object that is gone.
        const Node grid = Cells("Grid", {theme::kTouch, rowHeight}, {}, columns).Gap(2).Pad(3);
        scroll.Content->Object().Destroy();
        scroll.Content = grid.Dock(ui::kTop).Pivot(ui::kTopLeft).Build(scroll.Viewport().Object()).Get<ui::Rectangle>();
    };
    return Scroller("List").On(backing).With<ui::ScrollView>(useGrid).Template();
}

/// An option as a square picture, over its text if it is `captioned`.
Node OptionTile(bool captioned) {
    return Owned<ui::Toggle>("Item", [captioned](ui::Toggle& toggle) {
        toggle.DisabledShade = kWhite.WithAlpha(0.35f);
        // The frame is bound to the toggle's ShownWhenOn, so it marks the chosen tile without
        // further code.
        Nodes parts{Art("Chosen", "skin/slot_frame").Tint(theme::kGold).Bind(toggle.ShownWhenOn),
            Icon("Icon").Fill({5, 4, 5, captioned ? 19.0f : 4.0f})};
        if (captioned)
            parts.push_back(Label("Text").TextSize(theme::kSmallestText).OneLine().Centred().At(ui::kBottom, {0, 4}));
        return Art("", "skin/inset").Add(std::move(parts));
    });
}

// Adds the text inside the drop-down and leaves a reference to it in `field`, through which the
// manager can reach it. The inset of 34 on the right is wider than the 12 on the left and keeps
// the text off that end of the box.
Node WithPlaceholder(const Node& dropdown, std::string text, Ref<SceneObject>& field) {
    const Node label = Label("Placeholder", std::move(text)).OneLine().Tint(theme::kFadedInk).Fill({12, 0, 34, 0});
    return dropdown.Add({label.Bind(field)});
}

Node CategoryChoice(Smithy& forge) {
    const auto fill = [&forge](ui::Dropdown& dropdown) {
        // Nine options in three columns make three full rows. An option added here also needs a
        // meaning in the manager, which is given the choice through this drop-down.
        dropdown.SetOptions({PicturedOption("Helmet", "gear/slot_head"),
            PicturedOption("Shoulders", "gear/slot_shoulders"), PicturedOption("Chest", "gear/slot_chest"),
            PicturedOption("Back", "gear/slot_back"), PicturedOption("Gloves", "gear/slot_gloves"),
            PicturedOption("Pants", "gear/slot_pants"), PicturedOption("Shoes", "gear/slot_shoes"),
            PicturedOption("Shield", "gear/slot_off_hand"), PicturedOption("Weapon", "gear/slot_main_hand")});
        // Leaves no option chosen, so that the box opens with its placeholder and not with a
        // helmet picked.
        dropdown.Unset();
        dropdown.ListTemplate = GridList(3, kSchematicCellSide, Backing::Card);
        dropdown.RowTemplate = OptionTile(true).Template();
        // Runs for a row of the opened list, so each row carries its own event component. The weak
        // binding keeps the drop-down from holding on to the forge.
        dropdown.PrepareRow = WeakBind(forge, [](Smithy& owner, SceneObject& row) {
            auto& events = row.Add<DropdownItemEvent>();
            events.OnItemCreated.Add(owner, &Smithy::OnCategoryItemCreated);
            events.OnItemDestroyed.Add(owner, &Smithy::OnCategoryItemDestroyed);
        });
    };
    return WithPlaceholder(DropdownBox("Category"), "Choose a category", forge.CategoryPlaceholder)
        .Inside("Icon", Edit().Tint(theme::kFadedInk))
        .With<ui::Dropdown>(fill)
        .Bind(forge.CategoryDropdown);
}

Node SchematicChoice(Smithy& forge) {
    // Hangs off the right edge of the icon with a gap of 6, because its anchor is the icon's
    // middle right and its pivot is its own middle left.
    const Node caption =
        Label("Caption", "Schematic", Style::Strong).At(ui::kMiddleRight, {6, 0}).Pivot(ui::kMiddleLeft);
    // Starts disabled and without options, unlike the category drop-down, whose options are fixed
    // here.
    return WithPlaceholder(DropdownBox("Schematic"), "Choose a schematic", forge.ItemPlaceholder)
        .With<ui::Dropdown>([](ui::Dropdown& dropdown) {
            dropdown.ListTemplate = GridList(3, kSchematicCellSide - 12, Backing::Card);
            dropdown.RowTemplate = OptionTile(false).Template();
        })
        .Inside("Icon", Edit().Add({caption}))
        .Disabled()
        .Bind(forge.ItemDropdown);
}

Node AugmentChoice(Smithy& forge) {
    const auto fill = [&forge](ui::Dropdown& dropdown) {
        // The options have pictures but no text; their names are put on the rows below. Mythic
        // must stay at the position that kMythicAugmentOption gives, or names and pictures would
        // be swapped.
        dropdown.SetOptions({PicturedOption("", "gear/augment_mythic"), PicturedOption("", "gear/augment_rare")});
        dropdown.Unset();
        dropdown.PrepareRow = WeakBind(forge, [](Smithy& owner, SceneObject& row) {
            // A row's place among its siblings is one more than its option's number, so the row at
            // sibling index 1 is option 0.
            const bool mythic = row.SiblingIndex() - 1 == Smithy::kMythicAugmentOption;
            Label("Name", mythic ? "Mythic augment" : "Rare augment").OneLine().Build(row);
            auto& events = row.Add<DropdownItemEvent>();
            events.OnItemCreated.Add(owner, &Smithy::OnAugmentItemCreated);
            events.OnItemDestroyed.Add(owner, &Smithy::OnAugmentItemDestroyed);
        });
    };
    return Row("Augments", {
                               WithPlaceholder(DropdownBox("Augment"), "No augment", forge.AugmentPlaceholder)
                                   .With<ui::Dropdown>(fill)
                                   .Bind(forge.AugmentDropdown),
                               IconButton("UnsetAugment", "close", Hue::Red, 40)
                                   .OnClick(forge, &Smithy::OnUnsetAugment)
                                   .Bind(forge.UnsetAugmentButton),
                           });
}

// Makes one line for each entry of kRarityLooks. The chance labels all bind to RarityPercentages
// in that order, from common to legendary, so reordering the looks also changes which label stands
// for which rarity.
Node RarityChances(Smithy& forge) {
    Nodes lines;
    for (const auto& [name, tint] : kRarityLooks) {
        lines.push_back(Row(std::string(name),
            {
                Icon("Gem", "forge/gem", 14).Tint(tint),
                Label("Title", std::string(name)).Tint(tint).OneLine().Grow(),
                Label("Chance", "-", Style::Strong).Tint(tint).OneLine().Bind(forge.RarityPercentages),
            })
                .Gap(6)
                .Grow());
    }
    return Column("Chances", std::move(lines)).Gap(0).On(Backing::Inset).Pad(10, 5).Grow();
}

}  // namespace

Node ForgeChoices(Smithy& forge) {
    return Column("Choices",
        {
            Column("Tier",
                {
                    Label("Title", "", Style::Heading).TextSize(16).OneLine().Centred().Bind(forge.TierCompletionText),
                    ProgressBar("Progress", theme::kOrange)
                        .Bind(forge.TierCompletionFillImage, "Fill")
                        .Bind(forge.TierCompletionPercentage, "Text"),
                })
                .Gap(2),
            CategoryChoice(forge),
            SchematicChoice(forge),
            AugmentChoice(forge),
            RarityChances(forge),
        })
        .Gap(6);
}

}  // namespace tavo
