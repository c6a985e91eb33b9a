#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_parser.h"
#include "engine/json/object_scanner.h"
#include "protocol/messages/message_wrapper.h"

namespace tavo::KeshServer {

/// Cuts one connection's stream of back-to-back JSON objects into messages, however its bytes are chunked. An object
/// that cannot be read is logged and dropped; the others are not affected.
class MessageFramer {
public:
    static constexpr size_t kMaxTailBytes = size_t{32} << 20;

    /// The messages that `chunk` completes, in order.
    std::vector<MessagePtr> Feed(std::string_view chunk);

    /// The beginning of the object that is still arriving.
    const std::string& Tail() const { return _partialMessage; }

    /// An object outgrew kMaxTailBytes. The stream cannot be followed any further and its connection should be
    /// dropped; Feed ignores everything until Reset.
    bool HasOverflowed() const { return overflowed_; }

    /// Starts on a new stream.
    void Reset();

private:
    /// What is left of `text` from the next opening brace on.
    std::string_view SkipToObject(std::string_view text);
    void Keep(std::string_view text);
    void Deliver(std::string_view object, std::vector<MessagePtr>& messages);

    JsonParser parser_;
    ObjectScanner scanner_;
    std::string _partialMessage;
    bool overflowed_ = false;
    bool strayBytesLogged_ = false;
};

namespace NetworkUtils {

/// The whole messages of `input`; `remainingMsg` becomes what is left of an unfinished one.
std::vector<MessagePtr> DeserializeObjects(std::string_view input, std::string& remainingMsg);

}  // namespace NetworkUtils

}  // namespace tavo::KeshServer
