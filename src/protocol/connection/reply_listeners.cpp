/*
 * Matches each message with the one-shot listeners waiting for it, first by the types of its data
 * parts and then by its Guid, and removes them before they are called.
 */
#include "protocol/connection/reply_listeners.h"

#include "protocol/messages/data_update.h"

namespace tavo {
namespace {

template <class Entry, class Key>
std::vector<Entry> TakeWaitingFor(std::vector<Entry>& entries, const Key& key) {
    std::vector<Entry> taken;
    // The exchange empties the list, and entries that do not match go back in their old order.
    for (Entry& entry : std::exchange(entries, {}))
        (entry.Awaited == key ? taken : entries).push_back(std::move(entry));
    return taken;
}

}  // namespace

void ReplyListeners::Call(const KeshServer::MessagePtr& message) {
    if (!TypeListeners.empty() && message->IsData()) CallForParts(*KeshServer::GetData(message));
    for (const auto& entry : TakeWaitingFor(GUIDListeners, message->MessageGuid)) {
        if (entry.Call) entry.Call(message);
    }
}

void ReplyListeners::CallForParts(KeshServer::DataUpdate& update) {
    // Gathered over all fields before the first call; otherwise a listener added by one handler
    // could be answered by a later part of the same update.
    std::vector<std::function<void()>> calls;
    auto collect = [&]<class Part>(const auto& /*name*/, const Part& part) {
        for (auto& entry : TakeWaitingFor(TypeListeners, std::type_index(typeid(Part)))) {
            calls.emplace_back([call = std::move(entry.Call), &part] { call(&part); });
        }
    };
    update.Fields(collect);
    for (const auto& call : calls) call();
}

}  // namespace tavo
