#include "protocol/connection/reply_listeners.h"

#include <algorithm>
#include <iterator>

#include "protocol/messages/data_update.h"

namespace tavo {
namespace {

template <class Entry, class Key>
std::vector<Entry> TakeWaitingFor(std::vector<Entry>& entries, const Key& key) {
    const auto matching =
        std::ranges::stable_partition(entries, [&](const Entry& entry) { return entry.Awaited != key; });
    std::vector<Entry> taken(std::make_move_iterator(matching.begin()), std::make_move_iterator(matching.end()));
    entries.erase(matching.begin(), matching.end());
    return taken;
}

}  // namespace

void ReplyListeners::Call(const KeshServer::MessagePtr& message) {
    if (!TypeListeners.empty() && message->IsData()) CallForParts(*KeshServer::GetData(message));
    if (!message->MessageGuid) return;
    for (const auto& entry : TakeWaitingFor(GUIDListeners, *message->MessageGuid)) {
        if (entry.Call) entry.Call(message);
    }
}

void ReplyListeners::CallForParts(KeshServer::DataUpdate& update) {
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
