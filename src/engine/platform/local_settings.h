#pragma once

#include <string>
#include <string_view>

// The player's key-value store, kept in the data folder (in memory only while there is none). Every change is written
// at once. A key that holds the other kind of value reads as the fallback.
namespace tavo::LocalSettings {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

std::string GetText(std::string_view key, std::string_view fallback = {});
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);

}  // namespace tavo::LocalSettings
