#pragma once

#include "arena/battle/dresser/character_dresser.h"
#include "engine/render/components/mesh_renderer.h"

namespace tavo {

/// On the collar of a cloak. A hero has one cloak object for all cloaks; this gives it the cloth that goes with the
/// collar.
class CloakCut final : public Component {
public:
    void OnCreate() override {
        if (const auto* wearer = Object().GetInParents<CharacterDresser>())
            wearer->Cloak->Get<MeshRenderer>()->SetMesh(Cloth);
    }

    MeshPtr Cloth;  ///< Skinned to the hero's bones.
};

}  // namespace tavo
