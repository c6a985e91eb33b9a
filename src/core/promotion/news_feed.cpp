/*
 * Turns the text of a news feed into its first article. Keys match in any case, a missing or null
 * field leaves the article's default in place, and the id may come as a number or as text. A
 * JsonError from a field ends the whole read with a warning and no article.
 */
#include "core/promotion/news_feed.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/json/json_parser.h"

namespace tavo {
namespace {

/// The member `key` in any case, unless it is null.
std::optional<JsonValue> FeedMember(const JsonValue& object, std::string_view key) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which would be undefined.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (JsonMembers members = object.Members(); members.Next();) {
        if (std::ranges::equal(members.Key(), key, {}, lower, lower) && !members.Value().IsNull())
            return members.Value();
    }
    return std::nullopt;
}

/// Web hosts often keep a custom field's number as a text.
int ArticleId(const JsonValue& value) {
    try {
        return ToInt32(value.AsInteger());
    } catch (const JsonError&) {
        const std::string_view text = value.AsText();
        int id = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
        // Rethrows the JsonError caught above, so a text such as "12a" or an empty one fails the
        // whole article, while "12" gives 12.
        if (error != std::errc() || end != text.end()) throw;
        return id;
    }
}

NewsArticle ReadArticle(const JsonValue& fields) {
    NewsArticle article;
    if (const auto body = FeedMember(fields, "TavoNewsBody")) article.TavoNewsBody = body->AsText();
    if (const auto id = FeedMember(fields, "TavoNewsId")) article.TavoNewsId = ArticleId(*id);
    if (const auto url = FeedMember(fields, "TavoNewsImageURL")) article.TavoNewsImageURL = url->AsText();
    if (const auto persistent = FeedMember(fields, "TavoNewsPersistent"))
        article.TavoNewsPersistent = persistent->AsBool();
    if (const auto title = FeedMember(fields, "TavoNewsTitle")) article.TavoNewsTitle = title->AsText();
    return article;
}

}  // namespace

std::optional<NewsArticle> ReadNewestArticle(std::string_view feed) {
    try {
        JsonParser parser;
        JsonItems posts = parser.Parse(feed).Items();
        if (!posts.Next()) return std::nullopt;
        // Only the first post is looked at; one without this member gives no article, and no
        // warning either.
        if (const auto fields = FeedMember(posts.Value(), "acf")) return ReadArticle(*fields);
    } catch (const JsonError& error) {
        Log::Warning("The news feed is unreadable: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace tavo
