/*
 * Creates crafting orders with a provisional random id.
 */
#include "protocol/records/crafting.h"

#include <random>

namespace tavo::KeshServer {

namespace {

constexpr int kHighestOrderId = 99998;

int RandomOrderId() {
    std::random_device entropy;
    // Both bounds are inclusive, so ids run from 0 to 99998. Nothing prevents two orders from
    // drawing the same one.
    return std::uniform_int_distribution(0, kHighestOrderId)(entropy);
}

}  // namespace

CraftingOrder::CraftingOrder(int craftableId, int64_t amount, int64_t completionTime, int64_t timeRequired)
    : OrderId(RandomOrderId()),
      CraftableId(craftableId),
      AmountToCraft(amount),
      CompletionTS(completionTime),
      TimeRequired(timeRequired) {}

}  // namespace tavo::KeshServer
