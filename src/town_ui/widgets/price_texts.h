#pragma once

#include <cstdint>
#include <string>

#include "base/number_formats.h"
#include "town_ui/inline_sprites.h"

// An amount with thousands separators, followed by its currency's icon.
namespace tavo {

inline std::string CoinsText(int64_t amount) {
    return KeshServer::Utilities::ToMoneyFormat(amount) + InlineSprites::GoldSprite;
}

inline std::string DiamondsText(int64_t amount) {
    return KeshServer::Utilities::ToMoneyFormat(amount) + InlineSprites::DiamondSprite;
}

}  // namespace tavo
