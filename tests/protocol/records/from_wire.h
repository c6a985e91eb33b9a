/*
 * Reads a record of the given type from JSON text with the network code's serializer settings.
 */
#pragma once

#include <string_view>

#include "protocol/wire/record_json.h"

namespace tavo::test {

template <class Record>
Record FromWire(std::string_view text) {
    return KeshServer::ReadJson<Record>(text, KeshServer::NetworkSerializerSettings::CustomJsonSerializerSettings);
}

}  // namespace tavo::test
