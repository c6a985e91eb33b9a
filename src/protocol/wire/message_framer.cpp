/*
 * Runs a connection's bytes through a scanner that finds where an object ends, parses each
 * finished object and keeps an unfinished one in _partialMessage until later chunks complete it.
 * The scanner remembers its place between calls, so Feed gives it new bytes only, never the kept
 * tail again.
 */
#include "protocol/wire/message_framer.h"

#include <optional>

#include "engine/core/log.h"
#include "protocol/wire/message_reader.h"

namespace tavo::KeshServer {

std::vector<MessagePtr> MessageFramer::Feed(std::string_view chunk) {
    std::vector<MessagePtr> messages;
    while (!overflowed_) {
        // Done only between objects: while a tail is kept, the chunk continues that object and its
        // first bytes belong to it.
        if (_partialMessage.empty()) chunk = SkipToObject(chunk);
        const std::optional<size_t> length = scanner_.Scan(chunk);
        if (!length) {
            Keep(chunk);
            break;
        }
        if (_partialMessage.empty()) {
            Deliver(chunk.substr(0, *length), messages);
        } else {
            _partialMessage += chunk.substr(0, *length);
            Deliver(_partialMessage, messages);
            _partialMessage.clear();
        }
        chunk.remove_prefix(*length);
    }
    return messages;
}

void MessageFramer::Reset() {
    *this = MessageFramer();
}

std::string_view MessageFramer::SkipToObject(std::string_view text) {
    const std::string_view skipped = text.substr(0, text.find('{'));
    if (!strayBytesLogged_ && skipped.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        Log::Warning("Skipped stray bytes between messages");
        strayBytesLogged_ = true;
    }
    return text.substr(skipped.size());
}

void MessageFramer::Keep(std::string_view text) {
    if (_partialMessage.size() + text.size() <= kMaxTailBytes) {
        _partialMessage += text;
        return;
    }
    Log::Error("A message grew beyond {} bytes without ending", kMaxTailBytes);
    // Reset replaces the whole framer and so clears overflowed_ too, which is why the flag is set
    // after it.
    Reset();
    overflowed_ = true;
}

void MessageFramer::Deliver(std::string_view object, std::vector<MessagePtr>& messages) {
    // Each object ends a run of stray bytes, so the next run is logged again, once.
    strayBytesLogged_ = false;
    try {
        messages.push_back(ReadMessage(object, parser_));
    } catch (const std::exception& error) {
        Log::Format(Log::Level::Exception, "Dropped a message of {} bytes: {}", object.size(), error.what());
    }
}

std::vector<MessagePtr> NetworkUtils::DeserializeObjects(std::string_view input, std::string& remainingMsg) {
    MessageFramer framer;
    std::vector<MessagePtr> messages = framer.Feed(input);
    remainingMsg = framer.Tail();
    return messages;
}

}  // namespace tavo::KeshServer
