/*
 * Defines the requests of the player market: reading an item's offers, listing one's own, and
 * creating, buying or removing them. Offers are browsed and bought by item id, and only a removal
 * names a single auction. Amounts and prices are 64-bit, while item ids and pages are plain ints.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// Asks for an item's order book. The server knows it by this spelling.
struct GetAuctionsReqeust : Message<MessageIdentifier::GetAuctionsReq> {
    int ItemId = 0;
    int Page = 0;

    GetAuctionsReqeust() = default;
    GetAuctionsReqeust(int itemId, int page) : ItemId(itemId), Page(page) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ItemId", ItemId);
        field("Page", Page);
    }
};

// The price here is for one unit, whereas PurchaseItemRequest carries a total: five units at 20
// each are PricePerUnit 20 here and CalculatedPrice 100 there.
struct CreateAuctionRequest : Message<MessageIdentifier::CreateAuctionReq> {
    int ItemId = 0;
    int64_t PricePerUnit = 0;
    int64_t Amount = 0;

    CreateAuctionRequest() = default;
    CreateAuctionRequest(int itemId, int64_t pricePerUnit, int64_t amount)
        : ItemId(itemId), PricePerUnit(pricePerUnit), Amount(amount) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ItemId", ItemId);
        field("PricePerUnit", PricePerUnit);
        field("Amount", Amount);
    }
};

struct PurchaseItemRequest : Message<MessageIdentifier::PurchaseItemReq> {
    int ItemId = 0;
    int64_t Amount = 0;
    int64_t CalculatedPrice = 0;  ///< The total that the buyer expects to pay.

    PurchaseItemRequest() = default;
    // The amount comes before the price, the reverse of CreateAuctionRequest. Both are int64_t, so
    // swapped arguments would compile without a word.
    PurchaseItemRequest(int itemId, int64_t amount, int64_t calculatedPrice)
        : ItemId(itemId), Amount(amount), CalculatedPrice(calculatedPrice) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("ItemId", ItemId);
        field("Amount", Amount);
        field("CalculatedPrice", CalculatedPrice);
    }
};

struct GetUserAuctionsRequest : Message<MessageIdentifier::GetUserAuctionsReq> {};

// Needs the id of the auction as text; an ItemId would not tell apart two auctions of the same
// item.
struct RemoveAuctionRequest : Message<MessageIdentifier::RemoveAuctionReq> {
    NullableText AuctionId;

    RemoveAuctionRequest() = default;
    explicit RemoveAuctionRequest(NullableText auctionId) : AuctionId(std::move(auctionId)) {}

    void Fields(auto& field) {
        Message::Fields(field);
        field("AuctionId", AuctionId);
    }
};

}  // namespace tavo::KeshServer
