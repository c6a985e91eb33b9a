#pragma once

#include <array>
#include <functional>
#include <memory>

#include "arena/battle/dresser/appearance_keeper.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "engine/scene/object_template.h"
#include "protocol/messages/arena_data_update.h"

namespace tavo {

class ArenaUI;
class CharacterBehaviour;

/// Shows the player's hero in the lobby and saves it. A save sends the whole hero; `onUpdate` runs unless the server
/// refuses it.
class ArenaManager final : public Component, public ArenaLobby, public AppearanceKeeper {
public:
    using Callback = std::function<void()>;

    void InitArenaManager() override;
    /// Replaces the model; without a `character` it shows a made-up one.
    void SpawnCharModel(std::shared_ptr<KeshServer::ArenaCharacter> character);

    void SaveAppearance(int skin, int fHair, int hair, int color, int faceDecal1, int faceDecal2) override;
    /// Makes the model anew from the server's answer.
    void SaveCharacter(Callback onUpdate = {});
    /// Keeps the model.
    void SaveCharacterSimple(Callback onUpdate = {});
    /// The server hears of it with the next save.
    void OnSwitchGender(bool male);
    /// Makes the model anew from the hero record, and has the screen show it.
    void ShowHero();

    /// UserCharacter and UserInventory, brought up to date. No part of the hero is missing.
    const std::shared_ptr<KeshServer::ArenaCharacter>& Hero();
    const KeshServer::ArenaInventory& Inventory();

    void OnFirstActive() override;

    Ref<ArenaUI> ArenaUIMan;
    std::array<ObjectTemplate, 2> BaseCharPrefab;  ///< The male and the female hero.
    Ref<SceneObject> SpawnerObj;
    Ref<CharacterBehaviour> SpawnedChar;
    std::shared_ptr<KeshServer::ArenaCharacter> UserCharacter;  ///< The state hub's own record, not a copy.
    std::shared_ptr<KeshServer::ArenaInventory> UserInventory;

private:
    /// Every arena update replaces the hub's records, and a save of the old one would undo what was changed since.
    void FollowHub();
};

}  // namespace tavo
