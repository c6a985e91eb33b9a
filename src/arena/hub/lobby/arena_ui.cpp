/*
 * Runs the lobby screen: it switches tabs, moves the camera, refreshes the hero's totals and
 * starts battles. OnCreate finds the layout and opens the Battle tab, and the manager calls Init
 * after each new model to bind the screen to it. SelectedTab carries the choice from OnSelectTab
 * to OnFrame, which refreshes the totals only on the Character tab. A fight goes from OnFight to
 * the loading overlay, which hands the arena data back to GoToArenaFight.
 */
#include "arena/hub/lobby/arena_ui.h"

#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/hub/common/record_names.h"
#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "arena/hub/lobby/arena_manager.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "base/number_formats.h"
#include "engine/platform/local_settings.h"

namespace tavo {
namespace {

using KeshServer::Utilities::ToMoneyFormat;

// Names in the local settings; renaming one loses the choice that players have stored under it.
constexpr std::string_view kTeammateOneKey = "TeammateOneSelection";
constexpr std::string_view kTeammateTwoKey = "TeammateTwoSelection";
constexpr float kCameraSeconds = 0.3f;
// Closer to the target than this, the camera counts as being there already.
constexpr float kCameraTolerance = 0.01f;

/// The first option leaves the choice to the server.
KeshServer::CharacterClasses ChosenClass(const ui::Dropdown& dropdown) {
    // A negative value becomes a huge index in this cast, so the bound check below rejects it
    // along with those that are too large.
    const auto index = static_cast<size_t>(dropdown.Value());
    if (index == 0 || index >= dropdown.Options().size()) return KeshServer::CharacterClasses::None;
    // The class is read from the option's text, so the texts must stay parseable. An unknown one
    // falls back to None, just like the first option.
    return ParseCharacterClass(dropdown.Options()[index].Text).value_or(KeshServer::CharacterClasses::None);
}

std::string DamageText(const CharacterBehaviour::DamageRange& damage) {
    return fmt::format("{}-{}", ToMoneyFormat(damage[1]), ToMoneyFormat(damage[0]));
}

}  // namespace

void ArenaUI::OnCreate() {
    // Has to come before OnSelectTab, which works on the layout.
    LayoutMapper = Object().Get<ArenaLayoutMapper>();
    OnSelectTab(kBattleTab);
}

void ArenaUI::Init(ArenaManager& arenaManager) {
    ArenaMan = arenaManager;
    // The previous model has been destroyed by now, so this reference and the dresser's must be
    // renewed with each spawn.
    CharBehaviour = arenaManager.SpawnedChar;
    CharDresser = CharBehaviour->Object().Get<CharacterDresser>();
    InitCharacterAppearance();
    LayoutMapper->ArenaItemsList->ArenaUIMan = this;
}

void ArenaUI::OnFrame() {
    // Read anew in every frame, so a change in the hero's values shows without any notification.
    // The tab can be opened before Init has run, hence the check for a model.
    if (SelectedTab == kCharacterTab && CharBehaviour) ShowTotals();
}

KeshServer::ArenaCharacter& ArenaUI::Hero() {
    // The hub may have replaced the record since the last call, so the stored pointer is renewed
    // before each use.
    ArenaChar = ArenaMan->Hero();
    return *ArenaChar;
}

void ArenaUI::OnSelectTab(int index) {
    const ArenaLayoutMapper& layout = *LayoutMapper;
    const auto show = [&](Tab tab, const Ref<SceneObject>& content, const Ref<ui::Button>& button) {
        const bool red = tab == kBattleTab;
        const SpritePtr& active = red ? ActiveTabSpriteRed : ActiveTabSprite;
        const SpritePtr& inactive = red ? InactiveTabSpriteRed : InactiveTabSprite;
        // Runs for all four tabs, so opening one also closes the others.
        content->SetActive(tab == index);
        button->Face->SetSprite(tab == index ? active : inactive);
    };
    show(kBattleTab, layout.BattleTabContent, layout.BattleTabButton);
    show(kCharacterTab, layout.CharacterTabContent, layout.CharacterTabButton);
    show(kSkillsTab, layout.SkillsTabContent, layout.SkillsTabButton);
    show(kGearTab, layout.GearTabContent, layout.GearTabButton);
    // Must be read before the next line hides the editor, or the unsaved look would never be
    // dropped.
    const bool leavesEditor = layout.EditAppearanceTabContent->IsActiveSelf();
    layout.EditAppearanceTabContent->SetActive(false);
    if (leavesEditor) DropUnsavedLook();
    CameraToMainPos();

    // These tabs are filled on opening, so they show the current record and settings instead of
    // what they held last time.
    if (index == kCharacterTab) {
        InitCharEquipedGear();
        InitCharacterDetails();
    }
    if (index == kBattleTab) InitBattleTabContent();
    SelectedTab = index;
}

void ArenaUI::MoveCameraToPos(int index) {
    const Ref<SceneObject> pose = CameraPositions.at(index);
    // Stops the move under way first, so two tweens never pull the camera in different directions.
    cameraMove_.Kill();
    if (glm::distance(pose->Position(), ArenaCamera->Position()) < kCameraTolerance) return;
    // Starts from wherever the camera is now, so a move that was cut short goes on without a jump.
    // The target is read at each step: t = 0 gives the starting pose and t = 1 the target's.
    const auto move = [pose, from = ArenaCamera->Position(), facing = ArenaCamera->Rotation()](SceneObject& camera,
                                                                                               float t) {
        camera.SetPosition(glm::mix(from, pose->Position(), t));
        camera.SetRotation(glm::slerp(facing, pose->Rotation(), t));
    };
    cameraMove_ = Tween::Progress(kCameraSeconds, WeakBind(ArenaCamera, move)).SetEase(Ease::InOutSine).BindTo(this);
}

void ArenaUI::ShowTotals() const {
    const ArenaLayoutMapper& layout = *LayoutMapper;
    const CharacterBehaviour& hero = *CharBehaviour;
    const KeshServer::UpdatedCharacterAttributes totals = hero.GetUpdatedCharacterAttributes();
    layout.CTTotalArmor().SetText(ToMoneyFormat(totals.Armor));
    layout.CTTotalMagicRes().SetText(ToMoneyFormat(totals.MagicResistance));
    layout.CTTotalStrength().SetText(ToMoneyFormat(totals.Strength));
    layout.CTTotalIntellect().SetText(ToMoneyFormat(totals.Intellect));
    layout.CTTotalDexterity().SetText(ToMoneyFormat(totals.Dexterity));
    layout.CTTotalVitallity().SetText(ToMoneyFormat(totals.Vitality));
    layout.CTTotalHealth().SetText(ToMoneyFormat(hero.MaxHealth));
    layout.CTAttackSpeed().SetText(KeshServer::Utilities::ToGeneralFormat(hero.AttackSpeed));

    std::string damage = DamageText(hero.MainHandDamages);
    // The second pair is added only when both of its ends are above zero, so an empty off hand
    // adds nothing to the text.
    if (hero.OffHandDamages[0] > 0 && hero.OffHandDamages[1] > 0) damage += " / " + DamageText(hero.OffHandDamages);
    layout.CTTotalDamage().SetText(damage);
}

void ArenaUI::InitBattleTabContent() const {
    LayoutMapper->TeammateOneDD->SetValue(LocalSettings::GetInt(kTeammateOneKey));
    LayoutMapper->TeammateTwoDD->SetValue(LocalSettings::GetInt(kTeammateTwoKey));
}

void ArenaUI::OnFight() {
    if (ArenaMan->OfflineMode) return;
    const ui::Dropdown& one = *LayoutMapper->TeammateOneDD;
    const ui::Dropdown& two = *LayoutMapper->TeammateTwoDD;
    // Stored before the request goes out, so the choice is kept however the request ends.
    LocalSettings::SetInt(kTeammateOneKey, one.Value());
    LocalSettings::SetInt(kTeammateTwoKey, two.Value());

    ArenaLoadingManager& overlay = *ArenaLoadingManager::Instance();
    // The teammates are set first, so they are in place when the battle is requested.
    overlay.SetSelectedTeammates(ChosenClass(one), ChosenClass(two));
    overlay.RequestBattle(WeakBind(this, &ArenaUI::GoToArenaFight));
}

void ArenaUI::GoToArenaFight(const KeshServer::ArenaDataUpdate& arenaData) {
    ArenaLoadingManager::Instance()->PresentBattle(arenaData);
}

}  // namespace tavo
