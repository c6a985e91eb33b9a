/*
 * Cleans a typed display name, allows it to be confirmed only from four kept characters on, and
 * sends the input's text when it is saved.
 */
#include "engine/ui/controls/text_input.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 16;

bool BelongsInName(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == ',';
}

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 masks to C0 and counts,
// while A9 masks to 80 and does not.
bool StartsCharacter(char utf8Byte) {
    return (static_cast<unsigned char>(utf8Byte) & 0xC0U) != 0x80U;
}

std::string FilterName(std::string_view input) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    input.remove_prefix(std::min(input.find_first_not_of(kWhiteSpace), input.size()));
    // For blank input the search gives npos, and adding 1 wraps it to 0, so the view is empty.
    input = input.substr(0, input.find_last_not_of(kWhiteSpace) + 1);

    std::string name;
    size_t characters = 0;
    for (const char c : input) {
        // Characters that are dropped count too: ten "é" and then ten letters leave six letters.
        if (StartsCharacter(c) && ++characters > kLongestName) break;
        if (BelongsInName(c)) name += c;
    }
    return name;
}

}  // namespace

void UiManager::OnNameValidate(const std::string& input) const {
    const std::string name = FilterName(input);
    Widgets().ChangeNameConfirmButton->SetInteractable(name.size() >= kShortestName);
    Widgets().ChangeNameInput->SetText(name);
}

void UiManager::OnSaveName() const {
    NetworkManager::Instance()->Send(KeshServer::ChangeDisplayNameRequest(Widgets().ChangeNameInput->GetText()));
    SetShown(Widgets().ChangeNamePanel, false);
}

}  // namespace tavo
