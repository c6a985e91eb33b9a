#pragma once

#include <string>
#include <vector>

#include "engine/render/components/camera.h"
#include "engine/scene/object_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "protocol/messages/message_wrapper.h"
#include "town/buildings/spawned_data.h"

namespace tavo {

/// The trade that a visitor on the map offers, in a bubble that follows the visitor.
class QuestPlacementInfoUi : public Component {
public:
    Ref<ui::Rectangle> InfoUI;
    Ref<ui::Rectangle> InfoPanel;  ///< Is put at the visitor's screen point.
    Ref<ui::ScrollView> ParentScroll;
    Ref<ui::Rectangle> Content;
    Ref<SceneObject> Requrements;  ///< Holds "ItemHolder", like Rewards.
    Ref<SceneObject> Rewards;
    Ref<ui::Button> PayTribute;
    ObjectTemplate CraftableIconPrefab;
    ObjectTemplate InfoItemPrefab;  ///< A line with the text "InfoRight".
    Vector3 Correction{0};          ///< From the visitor to where the panel points, in the world.
    Ref<Camera> TargetCamera;
    Ref<SceneObject> TargetToFollow;
    std::vector<Ref<SceneObject>> ToDestroy;  ///< The lines and cells that Clear removes.

    void Init(const SpawnedQuestPlacementData& questData);
    /// A cell for each item: as a reward with `dontCompare`, or else against the inventory. `playerHasThem` tells of
    /// the last one.
    void FillItems(const KeshServer::Dictionary<int, int>& requiredItems, SceneObject& parent, bool& playerHasThem,
                   bool dontCompare);
    void MoveInfoPanel() const;
    void Clear();
    /// Init gives the pay button its action.
    void OnPayTribute() {}

    void OnFirstActive() override { TargetCamera = Camera::Main(); }
    /// After the camera has moved, or the panel would trail it by a frame.
    void OnAfterFrame() override { MoveInfoPanel(); }

private:
    void AddLine(SceneObject& section, const std::string& text);
    /// False for a kind of quest that this client does not know.
    bool ShowReward(const KeshServer::MapQuest& quest);
    void Pay();
    void OnPaid(const std::string& questGuid, const KeshServer::MessagePtr& reply) const;

    std::string questGuid_;
};

}  // namespace tavo
