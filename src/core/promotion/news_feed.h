#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo {

struct NewsArticle {
    static constexpr int kTestId = -1;  ///< Shown in development builds only.

    std::string TavoNewsBody;  ///< Rich text, like the title.
    int TavoNewsId = 0;
    std::string TavoNewsImageURL;
    bool TavoNewsPersistent = false;  ///< Shown at every start.
    std::string TavoNewsTitle;
};

/// The first article of a feed, whose keys count in any case; none when it is empty or unreadable.
std::optional<NewsArticle> ReadNewestArticle(std::string_view feed);

}  // namespace tavo
