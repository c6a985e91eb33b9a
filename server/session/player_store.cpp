/*
 * Keeps one Player in memory for each account that has been opened, backed by a JSON file in the
 * folder's players directory. Open is the way in: it looks in the map, then through LoadOrMake on
 * the disk, starts a new game when neither has the account, and catches the player up to now
 * before handing it out. Nothing here saves by itself, so whoever changes a player must call Save.
 */
#include "server/session/player_store.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "protocol/wire/record_json.h"
#include "server/rules/lifetime.h"

namespace tavo::server {
namespace {

constexpr std::string_view kLocalTokenPrefix = "local.";

/// FNV-1a. Files are named by this, so that a token can neither choose a path nor be read from one.
uint64_t HashOf(std::string_view account) {
    uint64_t hash = 0xcbf29ce484222325;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the high bits of the hash and with them the file name.
    for (const char c : account) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

/// Whether the records that the rules rely on are there.
bool IsWhole(const PlayerState& state, const std::string& publicId) {
    const ArenaCharacter& hero = state.Arena.Hero;
    return state.Details.PublicId == publicId && hero.BaseAttributes && hero.Skills &&
           std::ranges::all_of(AllOf<Building>(state.Placements),
                               [](const auto& building) { return !!building->Paint; });
}

}  // namespace

std::string AccountOf(std::string_view token) {
    if (!token.starts_with(kLocalTokenPrefix)) return std::string(token);
    token.remove_prefix(kLocalTokenPrefix.size());
    // The last dot ends the account, so an account may hold dots itself: "local.ann.b.7" gives
    // "ann.b", while "local.ann" has no serial and gives an empty account.
    const size_t dot = token.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(token.substr(0, dot));
}

PlayerStore::PlayerStore(const World& world, std::filesystem::path folder, uint64_t seed)
    : world_(world), folder_(std::move(folder)), seed_(seed) {}

Player& PlayerStore::Open(const std::string& account, int64_t now) {
    auto entry = players_.find(account);
    // Elements of a std::map stay in place when others are added, so references handed out earlier
    // remain valid.
    if (entry == players_.end()) entry = players_.emplace(account, LoadOrMake(account, now)).first;
    CatchUp(entry->second, now);
    return entry->second;
}

void PlayerStore::Save(const Player& player) const {
    if (folder_.empty()) return;
    const std::filesystem::path file = FileOf(player.Details.PublicId);
    if (const std::error_code error = WriteFileAtomically(file, WriteJson<PlayerState>(player, kLosslessJson))) {
        Log::Error("{} cannot be written: {}", file.string(), error.message());
    }
}

std::filesystem::path PlayerStore::FileOf(const std::string& publicId) const {
    return folder_ / "players" / (publicId + ".json");
}

std::optional<PlayerState> PlayerStore::Load(const std::string& publicId) const {
    if (folder_.empty()) return std::nullopt;
    const std::filesystem::path file = FileOf(publicId);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    try {
        PlayerState state = ReadJson<PlayerState>(ReadFile(file).value_or(""), kLosslessJson);
        if (!IsWhole(state, publicId)) throw JsonError("parts are missing");
        return state;
    } catch (const JsonError& fault) {
        const std::string kept = file.string() + ".unreadable";
        // The file is moved aside because the new player's first Save would otherwise replace it.
        std::filesystem::rename(file, kept, error);
        Log::Error("A saved town cannot be read ({}). It is kept as {}, and its player starts anew.", fault.what(),
                   kept);
        return std::nullopt;
    }
}

Player PlayerStore::LoadOrMake(const std::string& account, int64_t now) const {
    const std::string publicId = fmt::format("{:016x}", HashOf(account));
    if (std::optional<PlayerState> saved = Load(publicId)) return {std::move(*saved), world_, now};
    // Seed and account together fix the luck, so the same two give a new player the same starting
    // value again.
    Player player{{.Luck = static_cast<int64_t>(seed_ ^ HashOf(account))}, world_, now};
    StartNewGame(player, publicId);
    return player;
}

}  // namespace tavo::server
