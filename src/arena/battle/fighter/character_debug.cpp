// Skill sets for trying a class out on any fighter.

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "arena/battle/skill_engine/skill_registry.h"

namespace tavo {

// Maps skill ids to levels. The manager and the record must receive the same skills, because
// OnDestroy clears the record's list only when the two are equal.
void CharacterBehaviour::ReplaceSkills(const KeshServer::Dictionary<int, int>& levels) const {
    SkillMan->CharacterSkills = ArenaChar->ArenaSkills = BuildSelectedSkills(*SkillMan, levels);
}

void CharacterBehaviour::DEBUG_CreateWarrior() const {
    ReplaceSkills({{701, 1}, {702, 1}, {703, 1}, {704, 1}, {705, 1}, {707, 1}});
}

void CharacterBehaviour::DEBUG_CreateGuardian() const {
    // The last two skills are built at level 4, the others at level 1.
    ReplaceSkills({{802, 1}, {803, 1}, {804, 1}, {805, 1}, {806, 4}, {807, 4}});
}

void CharacterBehaviour::DEBUG_CreateDruid() const {
    ReplaceSkills({{601, 1}, {602, 1}, {603, 1}, {605, 1}, {606, 1}, {607, 1}});
}

void CharacterBehaviour::DEBUG_CreateRanger() const {
    ReplaceSkills({{501, 1}, {503, 1}, {504, 1}, {505, 1}, {506, 1}, {507, 1}});
}

void CharacterBehaviour::DEBUG_CreateAssassin() const {
    ReplaceSkills({{401, 1}, {402, 1}, {403, 1}, {404, 1}, {405, 1}, {406, 1}, {407, 1}});
}

void CharacterBehaviour::DEBUG_CreateMage() const {
    ReplaceSkills({{101, 1}, {102, 1}, {103, 1}, {105, 1}, {106, 1}, {107, 1}});
}

void CharacterBehaviour::DEBUG_CreateWarlock() const {
    ReplaceSkills({{201, 1}, {202, 1}, {204, 1}, {205, 1}, {206, 1}, {207, 1}});
}

void CharacterBehaviour::DEBUG_CreatePriest() const {
    ReplaceSkills({{301, 1}, {302, 1}, {303, 1}, {304, 1}, {305, 1}, {306, 1}, {307, 1}});
}

// Unlike its siblings, this writes into the record's own selection. Ids 901 to 907 are set to
// level 1 and whatever was selected before stays, so those skills are built too. A later
// InitiateSkills on the same record finds the additions as well.
void CharacterBehaviour::DEBUG_CreatePaladin() const {
    if (!ArenaChar->Skills) ArenaChar->Skills = std::make_shared<KeshServer::CharacterSkills>();
    for (int id = 901; id <= 907; ++id) ArenaChar->Skills->SelectedSkills[id] = 1;
    ReplaceSkills(ArenaChar->Skills->SelectedSkills);
}

}  // namespace tavo
