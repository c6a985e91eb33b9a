/*
 * Looks up the tutorial's targets afresh on each call, from the widgets that UiManager gives at
 * that moment or from the columns of the recipe tree. Widgets inside a panel are found by object
 * name through FirstNamed, and recipe cells pass through CellPicture to the button within them.
 * The names must match those of the panel's objects, or the lookup gives null just as for a hidden
 * widget.
 */
#include "town_ui/tutorial/hint_targets.h"

#include "engine/ui/pointer/hit_test.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/ui_manager.h"

namespace tavo::HintTargets {
namespace {

// Compared with the whole object name, so the suffix is part of the match.
constexpr std::string_view kItemCellName = "TavoTreeDiagramItem(Clone)";

const IngameUiLayout& CurrentWidgets() {
    return UiManager::Instance()->Widgets();
}

ui::Rectangle* IfShown(const SceneObject* object) {
    return object && object->IsActive() ? object->Get<ui::Rectangle>() : nullptr;
}

/// The first shown object of that name below `root`, depth first.
const SceneObject* FirstNamed(const SceneObject& root, std::string_view name) {
    for (const SceneObject* child : root.Children()) {
        // A hidden child is skipped with its whole branch, so nothing below it can match.
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (const SceneObject* found = FirstNamed(*child, name)) return found;
    }
    return nullptr;
}

ui::Rectangle* Within(const Ref<ui::Rectangle>& panel, std::string_view name) {
    return IfShown(FirstNamed(panel->Object(), name));
}

/// A cell of a recipe is as tall as all its components; its picture is the button.
ui::Rectangle* CellPicture(const SceneObject* cell) {
    const ui::Button* button = cell ? cell->GetInChildren<ui::Button>() : nullptr;
    return button ? IfShown(&button->Object()) : nullptr;
}

}  // namespace

ui::Rectangle* IfTappable(ui::Rectangle* widget) {
    const ui::Button* button = widget ? widget->Object().Get<ui::Button>() : nullptr;
    if (!button || !button->IsUsable()) return nullptr;
    // The hit test is made at the centre alone, so a widget with only its edge covered can still
    // pass.
    return ui::IsPointerOver(widget->Object(), widget->ScreenRect().Centre()) ? widget : nullptr;
}

ui::Rectangle* QuestsButton() {
    return IfShown(&CurrentWidgets().TopQuests->Object());
}

ui::Rectangle* MarketButton() {
    return IfShown(&CurrentWidgets().TopMarket->Object());
}

ui::Rectangle* ProfileButton() {
    // The target is the object two levels above the image, so the image must have a parent.
    return IfShown(CurrentWidgets().TopProfileImage->Object().Parent()->Parent());
}

ui::Rectangle* NameButton() {
    return Within(CurrentWidgets().ProfilePanel, "EditName");
}

ui::Rectangle* AvatarButton() {
    return Within(CurrentWidgets().ProfilePanel, "ChangeAvatar");
}

ui::Rectangle* FirstQuestItem() {
    return CellPicture(FirstNamed(CurrentWidgets().QuestPanel->Object(), kItemCellName));
}

ui::Rectangle* SearchItemButton() {
    return Within(CurrentWidgets().SOCPanel, "Button Accept");
}

ui::Rectangle* CraftItemButton() {
    return Within(CurrentWidgets().SOCPanel, "Button Cancel");
}

ui::Rectangle* RecipeRoot() {
    const auto columns = UiManager::Instance()->CraftDrawer->DiagramLayerContainer().Object().Children();
    // The last column holds the root and the one before it the root's components. With columns A,
    // B and C, the root is looked for in C and RecipeComponent reads B.
    return columns.empty() ? nullptr : CellPicture(FirstNamed(*columns.back(), kItemCellName));
}

ui::Rectangle* RecipeComponent(const ui::Rectangle& container) {
    const auto columns = container.Object().Children();
    if (columns.size() < 2) return nullptr;
    const auto cells = columns[columns.size() - 2]->Children();
    // Index 1 is the second component, so a recipe with a single component gives no target.
    return cells.size() < 2 ? nullptr : CellPicture(cells[1]);
}

ui::Rectangle* CraftMaximumButton() {
    return Within(CurrentWidgets().OrderConfirmation, "Button Cancel");
}

ui::Rectangle* BuildingInfoButton() {
    return Within(CurrentWidgets().BuilderPanel, "InfoButton");
}

}  // namespace tavo::HintTargets
