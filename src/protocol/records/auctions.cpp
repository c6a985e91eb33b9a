/*
 * Prices single auctions and walks an item's order book row by row, with saturating sums so that
 * huge offers do not wrap around.
 */
#include "protocol/records/auctions.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace tavo::KeshServer {

int64_t Auction::TotalPrice() const {
    return SaturatingMultiply(Amount, PricePerUnit);
}

int64_t AuctionResult::TotalPrice() const {
    return SaturatingMultiply(Amount, PricePerUnit);
}

// With 5 units at 10 and 3 at 12, asking for 6 takes 5 and then 1, giving 50 + 12 = 62. Asking for
// 9 leaves 1 over and gives -1.
int64_t AuctionsViewData::GetTotalPrice(int64_t amount) const {
    int64_t left = amount;
    int64_t sum = 0;
    for (const auto& [price, offered] : Results) {
        const int64_t taken = std::min(left, offered);
        sum = SaturatingAdd(sum, SaturatingMultiply(taken, price));
        left = SaturatingSubtract(left, taken);
        if (left == 0) break;
    }
    return left == 0 ? sum : -1;
}

int64_t AuctionsViewData::GetTotalAmount() const {
    int64_t sum = 0;
    for (const auto& [price, offered] : Results) sum = SaturatingAdd(sum, offered);
    return sum;
}

// In the same book, 6 units reach into the second row, so the result is 2.
int AuctionsViewData::GetHighlightRowCount(int64_t amount) const {
    if (amount == 0) return 0;
    int64_t left = amount;
    int rows = 0;
    for (const auto& [price, offered] : Results) {
        ++rows;
        if (left <= offered) return rows;
        left = SaturatingSubtract(left, offered);
    }
    return 0;
}

}  // namespace tavo::KeshServer
