/*
 * Answers what class a message really is and gives typed access to the two state updates, going by
 * the object's dynamic type and never by MessId.
 */
#include "protocol/messages/message_wrapper.h"

#include <typeinfo>

#include "protocol/messages/arena_data_update.h"
#include "protocol/messages/data_update.h"
#include "protocol/messages/responses.h"

namespace tavo::KeshServer {

namespace {

// Uses the aliasing constructor of shared_ptr: the result points at the derived object but shares
// ownership with the message, so the view keeps it alive. Casting to a reference makes a wrong
// class throw std::bad_cast instead of giving null.
template <class Class>
std::shared_ptr<Class> ViewAs(const MessagePtr& message) {
    if (!message) return nullptr;
    return {message, &dynamic_cast<Class&>(*message)};
}

}  // namespace

// True for exactly ErrorResponse; a class derived from it would not count.
bool MessageWrapper::IsError() const {
    return typeid(*this) == typeid(ErrorResponse);
}

bool MessageWrapper::IsData() const {
    return typeid(*this) == typeid(DataUpdate);
}

const DataUpdate& MessageWrapper::GetData() const {
    return dynamic_cast<const DataUpdate&>(*this);
}

const ArenaDataUpdate& MessageWrapper::GetArenaData() const {
    return dynamic_cast<const ArenaDataUpdate&>(*this);
}

std::shared_ptr<DataUpdate> GetData(const MessagePtr& message) {
    return ViewAs<DataUpdate>(message);
}

std::shared_ptr<ArenaDataUpdate> GetArenaData(const MessagePtr& message) {
    return ViewAs<ArenaDataUpdate>(message);
}

}  // namespace tavo::KeshServer
