#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/time/tween.h"
#include "town/terrain/terrain_mod.h"

namespace tavo {

enum class Habitat { Shallows, Lake, Beach, Meadow, Slope };

/// Something small that is strewn over one kind of ground.
struct SceneryKind {
    ObjectTemplate Look;
    Habitat Grows = Habitat::Meadow;
    float Chance = 0;  ///< For each cell; those of a habitat add up to at most 1.
    Vector2 Scale{1};  ///< The least and the most.
};

/// Dresses the island with rocks, reeds, flowers and peaks. They depend on the ground alone, are in nobody's way, and
/// hide under whatever is built on them.
class Scenery : public Component {
public:
    Ref<TerrainMod> Island;
    std::vector<SceneryKind> Kinds;
    ObjectTemplate Peak;  ///< For a mountain of radius 1.

    void OnCreate() override;

private:
    struct Piece {
        const SceneryKind* Kind = nullptr;
        Ref<SceneObject> Object;
    };

    void RaisePeak(Vector3 centre, float radius) const;
    void OnMapTaken(bool newLand);
    void Strew();
    void StrewCell(int x, int z);
    std::optional<Habitat> HabitatAt(Vector2 point) const;
    void HideCovered() const;

    std::map<std::pair<int, int>, Piece> pieces_;  ///< By world x and z of their cell.
    Tween nextStrewing_;
};

}  // namespace tavo
