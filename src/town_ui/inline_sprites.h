/*
 * Holds ready-made sprite tags that other code joins into its texts; a floating gain, for
 * instance, is a plus sign, a tag and an amount.
 */
#pragma once

#include <array>

namespace tavo {

/// The tags that put an icon into a text.
struct InlineSprites {
    static constexpr const char* GoldSprite = R"(<sprite="icons_coins" name="icons_coins_gold">)";
    static constexpr const char* DiamondSprite = R"(<sprite="diamonds" index=0>)";
    // The `-` in the delimiter is needed: the tag contains a closing bracket followed by a quote,
    // which would end a plain raw string early.
    static constexpr const char* PopulationSprite = R"-(<sprite="Ui (52)" index=0>)-";
    static constexpr const char* ResASprite = R"-(<sprite="Enchantment (20)" index=0>)-";
    static constexpr const char* ResBSprite = R"-(<sprite="Enchantment (27)" index=0>)-";
    static constexpr const char* ResCSprite = R"-(<sprite="Enchantment (45)" index=0>)-";
    static constexpr const char* DirovCrystalSprite = R"(<sprite="DirovCrystal" index=0>)";
    static constexpr const char* HourglassSprite = R"(<sprite="Hourglass" index=0>)";
    static constexpr std::array ResSprites{ResASprite, ResBSprite, ResCSprite};  ///< By resource.
};

}  // namespace tavo
