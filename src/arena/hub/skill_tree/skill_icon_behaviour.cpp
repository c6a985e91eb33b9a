/*
 * Turns a skill's id, level and availability into what an icon shows, with the picture taken from
 * a shared holder.
 */
#include "arena/hub/skill_tree/skill_icon_behaviour.h"

#include <algorithm>

#include <fmt/format.h>

namespace tavo {

SpritePtr SkillIconDataHolder::GetSkillIcon(int skillId) const {
    // The first entry wins if an id is listed twice. An entry without a picture gets
    // MissingIconSprite, just as an unknown id does.
    const auto entry = std::ranges::find(SkillIconData, skillId, &IconData::SkillId);
    return entry != SkillIconData.end() && entry->SkillIcon ? entry->SkillIcon : MissingIconSprite;
}

void SkillIconBehaviour::SetSkill(int skillId) const {
    SkillImage->SetSprite(SkillIconDataHolderSO->GetSkillIcon(skillId));
}

void SkillIconBehaviour::SetSkillLevel(int level, int maxLevel) const {
    SkillLevelText->SetText(fmt::format("{}/{}", level, maxLevel));
    // Level 0 here means not learned, so "0/5" hides the marks and "1/5" shows them.
    for (const Ref<SceneObject>& mark : LearnedMarks) mark->SetActive(level > 0);
}

void SkillIconBehaviour::SetAvailable(bool available) const {
    SkillImage->SetColor(available ? kWhite : UnavailableTint);
}

void SkillIconBehaviour::OnCreate() {
    SetSkill(SkillID);
    // An icon on a hidden page is given its level before it first shows.
    if (SkillLevelText->GetText().empty()) SetSkillLevel(0, kUsualLevels);
}

}  // namespace tavo
