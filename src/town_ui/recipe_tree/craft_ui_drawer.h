#pragma once

#include "protocol/records/crafting.h"
#include "town_ui/recipe_tree/tree_diagram.h"

namespace tavo {

/// Has the diagrams of both layouts draw a craftable's recipe, with the root at the right end.
class CraftUiDrawer : public Component {
public:
    Ref<Lorvane::TreeDiagram> CraftingDiagram;   ///< Landscape.
    Ref<Lorvane::TreeDiagram> PCraftingDiagram;  ///< Portrait.
    KeshServer::List<KeshServer::CraftableItem> AvailableItems;

    /// In the form that the player has chosen. Without `availiableCraftables`, those given last are used.
    void DrawCraftingDiagram(const KeshServer::CraftableItem& item,
                             const KeshServer::List<KeshServer::CraftableItem>* availiableCraftables);
    /// Forgets the tree; its cells stay until a diagram is shown again.
    void Clear();
    /// Forgets the tree and takes its cells away.
    void Erase();

    /// Holds the columns of the current orientation.
    ui::Rectangle& DiagramLayerContainer() const;

    void OnCreate() override;
    void OnFirstActive() override { Clear(); }
    void OnAfterFrame() override;

private:
    std::array<Lorvane::TreeDiagram*, 2> Diagrams() const { return {CraftingDiagram.Get(), PCraftingDiagram.Get()}; }

    std::vector<Lorvane::Series> m_series;  ///< The diagrams share its nodes.
    std::array<Vector2, 2> m_placedIn{};    ///< The size of each diagram's view when its tree was placed.
};

}  // namespace tavo
