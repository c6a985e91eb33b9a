/*
 * Both lookups scan ActiveQuests from the front through FindBy, which skips null records.
 */
#include "protocol/records/quests.h"

namespace tavo::KeshServer {

std::shared_ptr<OrderQuest> OrderQuests::GetQuestById(int id) const {
    return FindBy(ActiveQuests, &OrderQuest::QuestId, id);
}

std::shared_ptr<MapQuest> MapQuests::GetQuestById(std::string_view id) const {
    return FindBy(ActiveQuests, &MapQuest::QuestGuid, id);
}

}  // namespace tavo::KeshServer
