#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/screen_depth.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/time/tween.h"
#include "town/buildings/spawned_data.h"
#include "town/buildings/tile_holder.h"
#include "town/buildings/town_links.h"

namespace tavo {

class BoxCollider;
class Camera;

/// A building of the town, or the preview of one: its construction, selection, placement and paint. The server decides
/// where it stands; a confirmed placement only asks.
class BuildingsBehaviour : public Component {
public:
    using BuildingState = tavo::BuildingState;

    static constexpr int kNoColor = -1;

    /// The parts that take one paint.
    struct ColorMatcher {
        std::vector<Ref<MeshRenderer>> Renderers;
        int MaterialIndex = 0;
        int DefaultColorIndex = kNoColor;  ///< For an unpainted building; none leaves the parts' own colours.
    };

    ObjectTemplate UnderConstructionPrefb;
    float UnderConstructionScale = 1;
    Ref<SceneObject> PartsHolder;  ///< All that shows; turned by the orientation.
    Ref<SceneObject> DesignUI;     ///< The placement controls, borrowed with their two panels.
    Ref<SceneObject> PlacementPanel;
    Ref<SceneObject> ConfirmationPanel;
    std::vector<ColorMatcher> RoofMatchers;
    std::vector<ColorMatcher> WallMatchers;
    BuildingState State = BuildingState::Design;
    SpawnedBuildingData BuildingData;
    int TempRoofColor = kNoColor;  ///< The paint under preview, like TempWallsColor.
    int TempWallsColor = kNoColor;
    std::shared_ptr<const TileHolder> BuildingTileHolder;
    bool Dragging = false;
    Vector2 LastScreenPointMouse{0};
    tavo::ScreenDepth ScreenDepth{tavo::ScreenDepth::Conversion::HeightPlane};
    Vector3 LastPos{0};  ///< Where drags have brought it, before snapping.
    bool CanBeBuilt = false;
    bool Selected = false;
    Ref<SceneObject> UnderConstructionSpawn;
    Ref<Camera> TargetCamera;
    bool Relocating = false;  ///< From OnRelocate until the cancel or the server's reply.
    Vector3 PreRelocatePos{0};
    Quaternion PreRelocateRot = kNoRotation;
    BuildingBillboard* ImposterLOD = nullptr;  ///< A component of the same object.
    std::vector<MaterialPtr> MaterialsChangedByColor;
    bool ImpostorInited = false;

    void OnFirstActive() override { Init(); }
    void OnAfterFrame() override;

    // Synchronisation.
    /// Lets a building that is being moved overlap its own place, which every new availability grid marks again.
    void FreeCellsWhileMoved() const;
    /// Takes in what a new map says of this building.
    void Refresh(const KeshServer::Building& placed);
    static BuildingState StateOf(const KeshServer::Building& placed);
    void OnStateChanged();
    void OnBuildingPlaced() { ChangeColor(); }
    void OnDataUpdated();
    void ConstructionComplete();
    void ForceInitImpostor();
    void UpdateImpostor() const;

    // Selection.
    void OnSelect();
    void OnDeselect();
    /// The blue tiles.
    void ShowHideTiles(bool show) const;
    /// The red and green ones.
    void ShowHidBuildTiles(bool show) const;
    void ShowHideInfo(bool show);
    void ShowHideDesignUI(bool show);

    // Placement.
    void OnRelocate();
    void OnMoveDown();
    void OnMoveUp() { Dragging = false; }
    void OnRotate(bool left);
    void OnConfirmBuild();
    void CancelBuilding();
    void SnapPosition() const;
    void CheckTiles();

    // Paint.
    /// Drops any preview and shows the stored colours.
    void ChangeColor();
    void SetRoofColorInstantly(int index);
    void SetWallsColorInstantly(int index);
    /// An index that names no preset shows the default.
    void SetMatcherColor(int index, const std::vector<ColorMatcher>& matchers);

    /// The box in the world around what its meshes show over its footprint; lights and props beside it are left out.
    Bounds ShownBounds() const;

private:
    struct PaintedMaterial {
        const std::vector<ColorMatcher>* Group;
        MaterialPtr Own;
        Material Original;
    };

    static void AnnouncePlacement(std::string_view analyticsEvent);

    KeshServer::Building& Record() const { return *BuildingData.OriginalBuildingData; }
    /// The cells that it covers along world x and z, turned as it is.
    Vector2Int FootprintSize() const;
    /// The cell of its footprint with the lowest world x and z, as (x, z).
    Vector2Int RootCell() const;

    /// A move has begun, and has been neither confirmed nor cancelled.
    bool IsBeingMoved() const { return Relocating && !moveSent_; }

    void Init();
    void Deselect() const;
    void FitFootprint();
    void SettleOnCells();
    void AlignRotation() const;
    void SetTimers();
    void MoveBuildable();
    void FollowWithPanels() const;
    void SendMove(Vector2Int root);
    void OnMoveAccepted();
    void CancelMove();
    void CollectMaterials(const std::vector<ColorMatcher>& matchers);

    bool inited_ = false;
    bool moveSent_ = false;
    Ref<BoxCollider> collider_;
    Tween constructionTimer_;
    KeshServer::PlacementOrientation savedOrientation_ = KeshServer::PlacementOrientation::North;
    std::vector<PaintedMaterial> painted_;
};

}  // namespace tavo
