#pragma once

#include <cstdint>
#include <memory>

#include "protocol/records/dictionary.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// A running offer on the market.
struct Auction {
    NullableText UserId;
    NullableText UserName;
    NullableText AuctionId;
    int ItemId = 0;
    int64_t Amount = 0;
    int64_t PricePerUnit = 0;  ///< Coins.
    int64_t Created = 0;       ///< Unix seconds.
    int64_t Expires = 0;       ///< Unix seconds.
    bool ShadyDeal = false;

    int64_t TotalPrice() const;

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("UserName", UserName);
        field("AuctionId", AuctionId);
        field("ItemId", ItemId);
        field("Amount", Amount);
        field("PricePerUnit", PricePerUnit);
        field("Created", Created);
        field("Expires", Expires);
        field.ClientOnly("ShadyDeal", ShadyDeal);
        field.template Computed<&Auction::TotalPrice>("TotalPrice");
    }
};

/// A finished offer of the player.
struct AuctionResult {
    NullableText UserId;
    int ItemId = 0;
    std::shared_ptr<PublicDetails> BoughtBy;
    int64_t TimeStamp = 0;  ///< Unix seconds.
    int64_t Amount = 0;
    int64_t PricePerUnit = 0;  ///< Coins.
    bool Expired = false;      ///< It ran out unsold.

    int64_t TotalPrice() const;

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("ItemId", ItemId);
        field("BoughtBy", BoughtBy);
        field("TimeStamp", TimeStamp);
        field("Amount", Amount);
        field("PricePerUnit", PricePerUnit);
        field("Expired", Expired);
        field.template Computed<&AuctionResult::TotalPrice>("TotalPrice");
    }
};

/// The order book of one item. A purchase takes from its rows in the order received.
struct AuctionsViewData {
    Nullable<Dictionary<int64_t, int64_t>> Results;  ///< Unit price to the amount on offer.

    /// What `amount` units cost; -1 when fewer are on offer.
    int64_t GetTotalPrice(int64_t amount) const;
    int64_t GetTotalAmount() const;
    /// How many rows a purchase of `amount` takes from; 0 when fewer are on offer.
    int GetHighlightRowCount(int64_t amount) const;

    void Fields(auto& field) { field("Results", Results); }
};

struct AuctionsData {
    int AuctionsPerPage = 0;
    int CurrentPage = 0;
    std::shared_ptr<AuctionsViewData> ViewData;
    Nullable<List<Auction>> MyAuctions;
    Nullable<List<AuctionResult>> MyResults;  ///< Each is reported only once.

    void Fields(auto& field) {
        field("AuctionsPerPage", AuctionsPerPage);
        field("CurrentPage", CurrentPage);
        field("ViewData", ViewData);
        field("MyAuctions", MyAuctions);
        field("MyResults", MyResults);
    }
};

}  // namespace tavo::KeshServer
