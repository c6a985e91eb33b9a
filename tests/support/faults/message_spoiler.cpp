/*
 * Turns a sound JSON message into damaged ones. The text is parsed into a JsonTree that keeps the
 * spelling of each token, CollectTrees groups its members by path, values are changed through the
 * pointers found, and WriteTree puts the text together again. SpoilMessage piles random faults on
 * one another, while the two WithEach functions take the paths in turn and restore the tree after
 * each copy. The parser checks nothing: it needs well-formed JSON without spaces between the
 * tokens.
 */
#include "tests/support/faults/message_spoiler.h"

#include <array>
#include <cctype>
#include <map>
#include <vector>

#include "protocol/wire/known_types.h"
#include "protocol/wire/message_reader.h"
#include "tests/support/faults/draws.h"

namespace tavo::test {
namespace {

// These count attempts, so fewer faults may remain: AddFault can return without a change, and a
// result that cannot be read is dropped.
constexpr std::array kFaultCounts{1, 2, 3, 5, 10, 25};
/// Covers the ids of the catalogues, the enumerators and a little beyond.
constexpr int kNearbyNumbers = 30;
constexpr int kLongText = 2000;

// clang-format off
constexpr std::array kOddNumbers{
    "0", "0", "-1", "-1", "-7", "1", "101", "907", "9999", "-9999", "65536", "1000000000", "2147483647", "2147483647",
    "-2147483648", "4294967296", "9223372036854775807", "9223372036854775807", "-9223372036854775808", "3e38", "-3e38",
    "1e-40"};
// Each entry is JSON source with its own quotes, because WriteTree writes Text as it stands.
constexpr std::array kOddTexts{
    R"("")", R"(" ")", R"("unknown")", R"("\u0000\n\t")", R"("{0} {} %s %n")", R"("../../x")", R"("Ζωή 龍 🐉")",
    R"("<size=1e30><b><color=#>x</i><sprite=99><")"};
// clang-format on

/// The ends of the ranges of 32 and 64 bits.
constexpr std::array kExtremeNumbers{"2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808"};

/// A JSON value that keeps its spelling.
struct JsonTree {
    std::string Key;   ///< With its quotes; empty in a list.
    std::string Text;  ///< The whole of a plain value, or the opening bracket.
    std::vector<JsonTree> Items;

    bool IsContainer() const { return Text == "{" || Text == "["; }
    // Decided by exclusion: what is neither empty, a bracket, a string nor one of the three
    // literals must be a number.
    bool IsNumber() const {
        return !Text.empty() && !IsContainer() && !Text.starts_with('"') && Text != "true" && Text != "false" &&
               Text != "null";
    }
};

// Cuts one string, opening bracket or plain value off the front. A backslash skips two characters,
// so an escaped quote does not end a string: "a\"b" is taken whole, as six characters.
std::string TakeToken(std::string_view& json) {
    size_t length = 1;
    if (json.front() == '"') {
        while (json[length] != '"') length += json[length] == '\\' ? 2 : 1;
        ++length;
    } else if (json.front() != '{' && json.front() != '[') {
        length = json.find_first_of(",]}");
    }
    const std::string token(json.substr(0, length));
    json.remove_prefix(length);
    return token;
}

// Whether the first token is a key shows only when a colon follows; it then moves to Key and the
// next token becomes Text. From "a":[1,2] comes the key "a", the text [ and two items. The closing
// bracket is consumed but not stored, as WriteTree derives it from the opening one.
JsonTree TakeTree(std::string_view& json) {
    JsonTree tree{.Text = TakeToken(json)};
    if (json.starts_with(':')) {
        json.remove_prefix(1);
        tree.Key = std::exchange(tree.Text, TakeToken(json));
    }
    if (!tree.IsContainer()) return tree;
    while (json.front() != '}' && json.front() != ']') {
        if (json.front() == ',') json.remove_prefix(1);
        tree.Items.push_back(TakeTree(json));
    }
    json.remove_prefix(1);
    return tree;
}

void WriteTree(const JsonTree& tree, std::string& json) {
    if (!tree.Key.empty()) json += tree.Key + ':';
    json += tree.Text;
    for (const JsonTree& item : tree.Items) {
        // An empty Text marks a missing member, which is left out together with its key.
        if (item.Text.empty()) continue;
        // No finished value ends in an opening bracket, since strings end in a quote. The last
        // character therefore tells whether a comma is due, even when the first items were left
        // out.
        if (json.back() != '{' && json.back() != '[') json += ',';
        WriteTree(item, json);
    }
    if (tree.IsContainer()) json += tree.Text == "{" ? '}' : ']';
}

// Key[0] is the quote, so the first character of the name is at 1. A key such as "-7" does not
// count, as it begins with a minus.
bool HasNumberAsKey(const JsonTree& tree) {
    return !tree.Key.empty() && std::isdigit(static_cast<unsigned char>(tree.Key[1]));
}

/// The same member of all entries of a list shares a path, so that long lists do not draw all the faults.
using TreesByPath = std::map<std::string, std::vector<JsonTree*>>;

// For {"Gear":[{"Id":1},{"Id":2}]} the paths are /"Gear", /"Gear"/ with two trees and
// /"Gear"//"Id" with two. Trees on one path lie at the same depth, none inside another, so they
// can be changed one after the other. The pointers lead into the Items vectors and are lost when a
// vector above them is cleared or grows.
void CollectTrees(JsonTree& tree, const std::string& path, TreesByPath& found) {
    for (JsonTree& item : tree.Items) {
        const std::string itemPath = path + '/' + (HasNumberAsKey(item) ? "" : item.Key);
        found[itemPath].push_back(&item);
        CollectTrees(item, itemPath, found);
    }
}

std::string OddNumber(Random& random) {
    return OneIn(4, random) ? std::to_string(random.Range(0, kNearbyNumbers)) : DrawFrom(kOddNumbers, random);
}

std::string OddValue(const JsonTree& tree, Random& random) {
    // Comes before the test for strings, as a type name is a string too and would otherwise get an
    // odd text.
    if (tree.Key == R"("$type")")
        return fmt::format("\"{}\"", DrawFrom(KeshServer::KnownTypesBinder::KnownTypes(), random).Name);
    if (tree.Text == "true") return "false";
    if (tree.Text == "false") return "true";
    // A null ends up here as well and turns into a number.
    if (!tree.Text.starts_with('"')) return OddNumber(random);
    return OneIn(8, random) ? '"' + std::string(kLongText, 'W') + '"' : DrawFrom(kOddTexts, random);
}

// Picks one kind of fault by the shape of the tree. A filled list under an ordinary key becomes
// null or missing in half of the cases, gets a repeated entry in a quarter and is emptied in the
// last quarter. A plain value there is null or missing once in six times and otherwise gets an odd
// value.
void SpoilTree(JsonTree& tree, Random& random) {
    if (OneIn(tree.IsContainer() ? 2 : 6, random)) {
        tree.Text = OneIn(2, random) ? "null" : "";
        // The items have to go with the bracket, or WriteTree would still write them after the
        // null.
        tree.Items.clear();
    } else if (HasNumberAsKey(tree) && OneIn(2, random)) {
        tree.Key = '"' + OddNumber(random) + '"';
    } else if (!tree.IsContainer()) {
        tree.Text = OddValue(tree, random);
    } else if (tree.Text == "[" && !tree.Items.empty() && OneIn(2, random)) {
        tree.Items.push_back(JsonTree(DrawFrom(tree.Items, random)));
    } else {
        tree.Items.clear();
    }
}

/// Spoils one member, or that member of every entry alike.
void AddFault(JsonTree& message, Random& random) {
    TreesByPath trees;
    CollectTrees(message, "", trees);
    if (trees.empty()) return;
    const auto& [path, alike] = DrawFrom(trees, random);
    // A message with another id goes no further than the log, whatever else is wrong with it.
    if (path == R"(/"MesId")" && !OneIn(5, random)) return;
    if (OneIn(2, random)) {
        SpoilTree(*DrawFrom(alike, random), random);
        return;
    }
    // Every tree gets a fresh generator with the same seed, so entries of the same shape meet the
    // same draws and the same fault.
    const uint64_t seed = random.Next();
    for (JsonTree* tree : alike) {
        Random same(seed);
        SpoilTree(*tree, same);
    }
}

// A null result counts as unreadable too. Exceptions other than JsonError pass through to the
// caller.
bool IsReadable(std::string_view json) {
    try {
        return KeshServer::ReadMessage(json) != nullptr;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

std::string SpoilMessage(std::string_view json, Random& random) {
    std::string spoiled(json);
    for (int faults = DrawFrom(kFaultCounts, random); faults > 0; --faults) {
        std::string_view rest = spoiled;
        JsonTree message = TakeTree(rest);
        AddFault(message, random);
        std::string next;
        WriteTree(message, next);
        // The next round starts from the last readable text, so faults add up and a bad attempt
        // costs no more than its turn. The view in rest points into spoiled, but the tree holds
        // copies of its tokens, so replacing the text here is harmless to it.
        if (IsReadable(next)) spoiled = std::move(next);
    }
    return spoiled;
}

std::vector<std::string> WithEachNumberExtreme(std::string_view json) {
    JsonTree message = TakeTree(json);
    TreesByPath trees;
    CollectTrees(message, "", trees);
    std::vector<std::string> copies;
    for (const auto& [path, alike] : trees) {
        if (path == R"(/"MesId")" || !alike.front()->IsNumber()) continue;
        for (const char* extreme : kExtremeNumbers) {
            std::vector<std::string> originals;
            for (JsonTree* tree : alike) originals.push_back(std::exchange(tree->Text, extreme));
            std::string copy;
            WriteTree(message, copy);
            // A number that its member cannot hold makes the message unreadable.
            if (IsReadable(copy)) copies.push_back(std::move(copy));
            // Put back after each value, so that a copy differs from the message on one path
            // alone.
            for (size_t index = 0; index < alike.size(); ++index) alike[index]->Text = std::move(originals[index]);
        }
    }
    return copies;
}

std::vector<std::string> WithEachPartNull(std::string_view json) {
    JsonTree message = TakeTree(json);
    TreesByPath trees;
    CollectTrees(message, "", trees);
    std::vector<std::string> copies;
    for (const auto& [path, alike] : trees) {
        if (!alike.front()->IsContainer()) continue;
        std::vector<JsonTree> originals;
        // The key stays, so the member is written as null and not left out. The message itself is
        // not among the collected trees and is never nulled as a whole.
        for (JsonTree* tree : alike) originals.push_back(std::exchange(*tree, {tree->Key, "null"}));
        WriteTree(message, copies.emplace_back());
        // Moving keeps the addresses of what lies below.
        for (size_t index = 0; index < alike.size(); ++index) *alike[index] = std::move(originals[index]);
    }
    return copies;
}

}  // namespace tavo::test
