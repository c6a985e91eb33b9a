/*
 * Keeps the lobby's hero in step with the state hub, builds its model and sends it to the server.
 * Hero() is the way to the record: it takes over the hub's newest one, fills its gaps and returns
 * the record itself, so edits made through it are what the next save sends. ShowHero spawns the
 * model before it calls ArenaUI::Init, because Init reads SpawnedChar.
 */
#include "arena/hub/lobby/arena_manager.h"

#include <utility>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/arena_rules.h"
#include "arena/hub/lobby/arena_ui.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_requests.h"

namespace tavo {
namespace {

// Takes the pointers by reference, so a new empty record is stored where the null was; records
// that exist are left alone.
template <class... Records>
void MakeMissing(std::shared_ptr<Records>&... records) {
    ((records = records ? records : std::make_shared<Records>()), ...);
}

}  // namespace

void ArenaManager::OnFirstActive() {
    const bool startedAlone = &EngineState<Scenes>().TopObjects().front()->GetScene() == &Object().GetScene();
    // In the other case InitArenaManager has to be called from outside, or no hero appears.
    if (startedAlone) InitArenaManager();
}

void ArenaManager::InitArenaManager() {
    EngineState<Scenes>().SetActive(Object().GetScene());
    ShowHero();
}

void ArenaManager::FollowHub() {
    if (OfflineMode) return;
    KeshServer::ReplaceIfPresent(UserCharacter, ArenaState().ArenaChar);
    KeshServer::ReplaceIfPresent(UserInventory, ArenaState().Inventory);
}

const std::shared_ptr<KeshServer::ArenaCharacter>& ArenaManager::Hero() {
    FollowHub();
    // The character comes first, in a call of its own, since the next one reaches through it to
    // its parts.
    MakeMissing(UserCharacter);
    MakeMissing(UserCharacter->Appearance, UserCharacter->EquipedGear, UserCharacter->BaseAttributes,
                UserCharacter->Skills);
    return UserCharacter;
}

const KeshServer::ArenaInventory& ArenaManager::Inventory() {
    FollowHub();
    return KeshServer::OrEmpty(UserInventory);
}

void ArenaManager::ShowHero() {
    SpawnCharModel(Hero());
    ArenaUIMan->Init(*this);
}

void ArenaManager::SpawnCharModel(std::shared_ptr<KeshServer::ArenaCharacter> character) {
    if (SpawnedChar) {
        // Hidden at once, so the old model is not seen beside the new one even if its destruction
        // takes effect later.
        SpawnedChar->Object().SetActive(false);
        SpawnedChar->Object().Destroy();
    }
    // Fills only the local pointer. Its Appearance may still be null, hence the OrEmpty below.
    MakeMissing(character);
    const ObjectTemplate& model = BaseCharPrefab[KeshServer::OrEmpty(character->Appearance).Male ? 0 : 1];
    SpawnedChar = model.Instantiate(SpawnerObj.Get()).Get<CharacterBehaviour>();
    SpawnedChar->InMain = true;
    SpawnedChar->Init(std::move(character));
    SpawnedChar->SetIdleAnim();
}

void ArenaManager::SaveAppearance(int skin, int fHair, int hair, int color, int faceDecal1, int faceDecal2) {
    KeshServer::CharacterAppearance& look = *Hero()->Appearance;
    look.SelectedSkinId = skin;
    look.SelectedFacialHairId = fHair;
    look.SelectedHairId = hair;
    look.SelectedHairColorId = color;
    look.SelectedFaceDecalOne = faceDecal1;
    look.SelectedFaceDecalTwo = faceDecal2;
    SaveCharacterSimple();
}

void ArenaManager::SaveCharacter(Callback onUpdate) {
    SaveCharacterSimple(WeakBind(this, [onUpdate = std::move(onUpdate)](ArenaManager& manager) {
        // The model is replaced before the callback runs, so the callback already finds the new
        // one.
        manager.ShowHero();
        if (onUpdate) onUpdate();
    }));
}

void ArenaManager::SaveCharacterSimple(Callback onUpdate) {
    // The stand-in for a hero that the server has not sent must never be saved over the real one.
    if (OfflineMode || !ArenaState().ArenaChar) return;
    const auto onReply = [onUpdate = std::move(onUpdate)](ArenaManager& manager, const KeshServer::MessagePtr& reply) {
        if (reply->IsError()) return;
        Log::Info("Character Saved");
        // The hub may hold new records by now, so they are taken over before the callback reads
        // them.
        manager.FollowHub();
        if (onUpdate) onUpdate();
    };
    NetworkManager::Instance()->Send(KeshServer::UpdateCharacterRequest(Hero()), WeakBind(this, onReply));
}

void ArenaManager::OnSwitchGender(bool male) {
    Hero()->Appearance->Male = male;
    // The two genders have separate prefabs, so changing the flag alone would leave the old body
    // standing.
    ShowHero();
}

}  // namespace tavo
