#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "protocol/messages/message_wrapper.h"

namespace tavo {

/// Any class of message can answer a request: test IsError first.
using ReplyListener = std::function<void(const KeshServer::MessagePtr&)>;

/// How a DataUpdate holds a `T`: a record by pointer, a Nullable list or a number as it is.
template <class T>
using DataPart =
    std::conditional_t<(std::is_class_v<T> && !requires { typename T::value_type; }), std::shared_ptr<T>, T>;

/// The part is null when the update does not carry it.
template <class T>
using PartListener = std::function<void(const DataPart<T>&)>;

/// The one-shot listeners that wait for the server. Main thread only.
class ReplyListeners {
public:
    void AddForReply(std::string guid, ReplyListener listener) {
        GUIDListeners.push_back({std::move(guid), std::move(listener)});
    }

    template <class T>
    void AddForPart(PartListener<T> listener) {
        TypeListeners.push_back({typeid(DataPart<T>), [listener = std::move(listener)](const void* part) {
                                     listener(*static_cast<const DataPart<T>*>(part));
                                 }});
    }

    /// Calls and forgets those that waited for `message`. One that is added meanwhile waits for a later message.
    void Call(const KeshServer::MessagePtr& message);

private:
    template <class Key, class Listener>
    struct Entry {
        Key Awaited;
        Listener Call;
    };

    void CallForParts(KeshServer::DataUpdate& update);

    std::vector<Entry<std::type_index, std::function<void(const void*)>>> TypeListeners;
    std::vector<Entry<std::string, ReplyListener>> GUIDListeners;
};

}  // namespace tavo
