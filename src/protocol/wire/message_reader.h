#pragma once

#include <string_view>

#include "engine/json/json_parser.h"
#include "protocol/messages/message_wrapper.h"

namespace tavo::KeshServer {

/// The message in `json`, one whole object; the inverse of MessageWrapper::ToJson. Throws a JsonError when the text is
/// not JSON or does not fit its class.
MessagePtr ReadMessage(std::string_view json);

/// The same with a parser that keeps its memory from one message to the next.
MessagePtr ReadMessage(std::string_view json, JsonParser& parser);

}  // namespace tavo::KeshServer
