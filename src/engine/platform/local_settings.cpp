/*
 * Keeps integers and texts by key in memory and mirrors them to a JSON file in the data folder.
 * The free functions all go to the engine's one Store, which reads the file when it is made and
 * writes the whole of it again after each change that alters something. Trouble with the file is
 * logged and does not reach the caller: reading falls back to an empty store, and a failed write
 * leaves the new value in memory.
 */
#include "engine/platform/local_settings.h"

#include <filesystem>
#include <map>
#include <variant>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "engine/json/data_node.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace tavo::LocalSettings {
namespace {

using StoredValue = std::variant<int, std::string>;

std::string ToJson(int number) {
    return std::to_string(number);
}

/// Broken UTF-8 is mended, or one bad text would make the whole file unreadable.
std::string ToJson(const std::string& text) {
    std::string json = "\"";
    for (const char c : utf8::replace_invalid(text)) {
        const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ';
        json += plain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    return json + '"';
}

class Store {
public:
    Store() {
        // With no data folder the path stays empty, which Save takes as the sign to write nothing.
        if (!HasDataFolder()) return;
        path_ = DataFolder() / "local_settings.json";
        if (std::error_code ignored; std::filesystem::exists(path_, ignored)) Load();
    }

    bool Has(std::string_view key) const { return values_.contains(key); }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = values_.find(key);
        // Null both for a missing key and for a value of the other type, so either gives the
        // fallback.
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : std::move(fallback);
    }

    void Set(std::string_view key, StoredValue value) {
        // Setting what is already there costs no write. The type counts too: the number 1 and the
        // text "1" differ.
        if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        Save();
    }

    void Remove(std::string_view key) {
        if (values_.erase(std::string(key)) > 0) Save();
    }

private:
    void Load() {
        try {
            const DataNode file = DataNode::LoadFile(path_);
            if (!file.IsObject()) file.Fail("expected an object");
            for (const DataNode& entry : file.Items()) {
                values_[entry.Key()] = entry.IsText() ? StoredValue(entry.As<std::string>()) : entry.As<int>();
            }
        } catch (const AssetError& error) {
            // Drops the entries read before the error, so that the store never holds half a file.
            values_.clear();
            Log::Warning("The local settings start from their defaults: {}", error.what());
        }
    }

    void Save() const {
        if (path_.empty()) return;
        std::string json;
        for (const auto& [key, value] : values_) {
            const std::string text = std::visit([](const auto& held) { return ToJson(held); }, value);
            // The comma goes before each entry but the first, which is known by the text still
            // being empty.
            json += fmt::format("{}\n  {}: {}", json.empty() ? "" : ",", ToJson(key), text);
        }
        if (const std::error_code error = WriteFileAtomically(path_, "{" + json + "\n}\n")) {
            Log::Error("Cannot write {}: {}", path_.string(), error.message());
        }
    }

    std::filesystem::path path_;
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return EngineState<Store>().Get(key, fallback);
}

void SetInt(std::string_view key, int value) {
    EngineState<Store>().Set(key, value);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    // Made a std::string first, so that Get looks for the type that the store holds.
    return EngineState<Store>().Get(key, std::string(fallback));
}

void SetText(std::string_view key, std::string_view value) {
    EngineState<Store>().Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return EngineState<Store>().Has(key);
}

void Remove(std::string_view key) {
    EngineState<Store>().Remove(key);
}

}  // namespace tavo::LocalSettings
