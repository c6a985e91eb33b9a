#include "protocol/wire/message_reader.h"

#include "protocol/wire/record_json.h"

namespace tavo::KeshServer {

MessagePtr ReadMessage(std::string_view json) {
    JsonParser parser;
    return ReadMessage(json, parser);
}

MessagePtr ReadMessage(std::string_view json, JsonParser& parser) {
    MessagePtr message;
    wire::Codec<MessagePtr>::Read(parser.Parse(json), message, NetworkSerializerSettings::CustomJsonSerializerSettings);
    return message;
}

// Defined beside the reader, so that the tables of the messages are generated only once.
std::string MessageWrapper::ToJson() const {
    const auto& actual = wire::Family<MessageWrapper>::Of(*this);
    JsonWriter writer;
    actual.Fields().Write(dynamic_cast<const void*>(this), actual.Name, writer,
                          NetworkSerializerSettings::CustomJsonSerializerSettings);
    return writer.Take();
}

}  // namespace tavo::KeshServer
