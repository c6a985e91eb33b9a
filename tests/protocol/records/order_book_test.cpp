/*
 * Checks the price, the rows taken and the total on offer that AuctionsViewData works out, against
 * a table of order books.
 */
#include <gtest/gtest.h>

#include "protocol/records/auctions.h"

namespace tavo::KeshServer {
namespace {

TEST(OrderBook, SumsTakeTheRowsInTheOrderReceived) {
    using Rows = Dictionary<int64_t, int64_t>;
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    const Rows rising{{10, 5}, {12, 3}, {15, 10}};
    // For 9 units the rising book gives 5 at 10, 3 at 12 and 1 at 15: 50 + 36 + 15 = 101 over 3
    // rows. Asking for more than is on offer gives -1 and no rows. Sums too large for 64 bits stop
    // at kMost.
    const struct {
        Rows Offers;
        int64_t Amount;
        int64_t Price;
        int RowsTaken;
        int64_t OnOffer;
    } cases[] = {
        {rising, 0, 0, 0, 18},
        {rising, 5, 50, 1, 18},
        {rising, 6, 62, 2, 18},
        {rising, 8, 86, 2, 18},
        {rising, 9, 101, 3, 18},
        {rising, 18, 236, 3, 18},
        {rising, 19, -1, 0, 18},
        {{{15, 10}, {10, 5}}, 5, 75, 1, 15},
        {{}, 0, 0, 0, 0},
        {{}, 1, -1, 0, 0},
        {{{kMost / 2, 3}}, 3, kMost, 1, 3},
        {{{1, kMost}, {2, kMost}}, 7, 7, 1, kMost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const AuctionsViewData book{c.Offers};
        EXPECT_EQ(book.GetTotalPrice(c.Amount), c.Price);
        EXPECT_EQ(book.GetHighlightRowCount(c.Amount), c.RowsTaken);
        EXPECT_EQ(book.GetTotalAmount(), c.OnOffer);
    }
}

}  // namespace
}  // namespace tavo::KeshServer
