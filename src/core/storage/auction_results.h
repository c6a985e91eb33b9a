#pragma once

#include <cstddef>
#include <filesystem>

#include "protocol/records/auctions.h"

// The player's latest finished market sales, kept in the data folder because the server reports each only once.
namespace tavo::LocalStorage::AuctionResults {

inline constexpr size_t MaxResults = 100;

std::filesystem::path AuctionResultsFilePath();

/// Adds a batch, drops the earliest arrivals beyond MaxResults and writes the file in the background.
void AppendNew(const KeshServer::List<KeshServer::AuctionResult>& newResults);

/// Newest first.
KeshServer::List<KeshServer::AuctionResult> GetAuctionResults();

}  // namespace tavo::LocalStorage::AuctionResults
