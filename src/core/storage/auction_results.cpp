/*
 * Holds the results in one store for each engine, read from disk on first use and from then on the
 * source for reading and saving. AppendNew changes that store and writes the whole list out again.
 * GetAuctionResults sorts a copy, so the store stays in order of arrival, on which the trimming
 * relies.
 */
#include "core/storage/auction_results.h"

#include <algorithm>

#include "core/storage/save_file.h"
#include "engine/core/log.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "protocol/wire/record_json.h"

namespace tavo::LocalStorage::AuctionResults {
namespace {

using KeshServer::AuctionResult;
using KeshServer::List;

struct LSARSaveWrapper {
    List<AuctionResult> SavedResults;  ///< In the order of arrival.

    void Fields(auto& field) { field("SavedResults", SavedResults); }
};

// A missing file gives an empty list silently, an unreadable one does so with a warning, and the
// next AppendNew replaces it.
LSARSaveWrapper LoadResults() {
    const std::optional<std::string> text = ReadFile(AuctionResultsFilePath());
    try {
        if (text) return KeshServer::ReadJson<LSARSaveWrapper>(*text, KeshServer::kPlainJson);
    } catch (const JsonError& error) {
        Log::Warning("The market results are unreadable and start afresh: {}", error.what());
    }
    return {};
}

/// Loaded on first use.
struct ResultsStore {
    LSARSaveWrapper LocalSave = LoadResults();
};

}  // namespace

std::filesystem::path AuctionResultsFilePath() {
    return DataFolder() / "VOza/voza.zovik";
}

void AppendNew(const List<AuctionResult>& newResults) {
    LSARSaveWrapper& save = EngineState<ResultsStore>().LocalSave;
    List<AuctionResult>& results = save.SavedResults;
    results.insert(results.end(), newResults.begin(), newResults.end());
    // With 95 kept and 10 new results, the first 5 of the 105 go.
    if (results.size() > MaxResults) results.erase(results.begin(), results.end() - MaxResults);
    SaveFileInBackground(AuctionResultsFilePath(), KeshServer::WriteJson(save, KeshServer::kPlainJson));
}

List<AuctionResult> GetAuctionResults() {
    List<AuctionResult> results = EngineState<ResultsStore>().LocalSave.SavedResults;
    std::ranges::sort(results, std::greater(), &AuctionResult::TimeStamp);
    return results;
}

}  // namespace tavo::LocalStorage::AuctionResults
