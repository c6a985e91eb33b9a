#include "scenes/town_ui/notices/notices.h"

#include "core/promotion/news_manager.h"
#include "core/promotion/rate_us_dialog.h"
#include "core/promotion/text_link_clicker.h"
#include "engine/platform/screen.h"
#include "scenes/town_ui/notices/ad_placard.h"
#include "scenes/town_ui/town_layout.h"
#include "town_ui/widgets/hud_cover.h"

namespace tavo {
namespace {

using namespace kit;

/// Notices serve both layouts, so their room follows the counters along whichever edge holds them.
class BesideTheCounters : public ui::Widget {
public:
    void OnAfterFrame() override {
        const bool landscape = Screen::Size().x > Screen::Size().y;
        if (landscape_ == landscape) return;
        landscape_ = landscape;
        Area().Stretch(TownLayout::RoomBesideCounters(landscape));
    }

private:
    std::optional<bool> landscape_;
};

/// `dialog` over a dim that covers all, kept clear of the counters; the HUD's buttons give way to it.
Node Notice(std::string name, const Node& dialog) {
    return Modal(std::move(name), {Group("Room", {dialog}).Fill().With<BesideTheCounters>()})
        .With<HudCover>([](HudCover& cover) { cover.Dialog = cover.Object().Find<ui::Rectangle>("Room/PopUp"); });
}

Node NewsPanel(NewsManager& news) {
    const Node picture = Art("Image").Fill(4).Bind(news.NewsImage).With<ui::Image>([](ui::Image& image) {
        image.Fit = ui::ImageFit::Cover;
    });
    const Node article =
        Scroller("Article", {
                                Label("Headline", "", Style::Heading).TextSize(21).Centred().Bind(news.Title),
                                Label("Body").TextSize(15).With<TextLinkClicker>().Bind(news.Body),
                            });
    const Nodes content{
        Group("Picture", {picture, Art("Frame", "skin/portrait_frame")}).Grow(),
        article.Gap(theme::kSmallGap).Grow(1.4f),
        CloseButton().OnClick(news, &NewsManager::CloseNewsPanel),
    };
    return Notice("News", ParchmentDialog("PopUp", "News", {520, 500}, content).Gap(2)).Hidden().Bind(news.NewsPanel);
}

/// The dialog disables the stars of the rating given, and that lights them.
Node RatingStar(RateUsDialog& dialog, int index) {
    return Art(fmt::format("Star{}", index + 1), "icons/star_empty")
        .Size(52)
        .OnClick(dialog, &RateUsDialog::OnStarPress, index + 1)
        .With<ui::Button>([](ui::Button& star) {
            star.DisabledSprite = ui::FindSprite("icons/star");
            star.DisabledShade = kWhite;
        })
        .Bind(dialog.StarButtons.at(index));
}

Node RateUsPanel(RateUsDialog& dialog) {
    const Node question =
        Label("MainText", "Are you enjoying your island, Sire?\nYour rating helps us make it finer.", Style::Strong);
    const Node thanks = Label("ThankYouText", "Thank you!", Style::Heading).TextSize(26).Hidden();
    const Nodes content{
        Icon("Island", "title/island").Size(230, 116),
        Group("Words", {question.Centred().Bind(dialog.MainText), thanks.Centred().Bind(dialog.ThankYouText)})
            .Height(40),
        Row("Stars", Repeat(std::ssize(dialog.StarButtons), [&](int index) { return RatingStar(dialog, index); }))
            .Gap(theme::kSmallGap)
            .Centred(),
        TextButton("Later", "Remind me later", Hue::Wood)
            .Width(200)
            .OnClick(dialog, &RateUsDialog::OnRemindMeLater)
            .Bind(dialog.RemindMeLater),
    };
    return Notice("", ParchmentDialog("PopUp", "Rate Tavo", {356, 0}, content));
}

}  // namespace

void AddNotices(const TownScene& town) {
    const Node rateUs = Owned<RateUsDialog>("RateUs", RateUsPanel).Hidden().Bind(town.Hub.RateUsPanel);
    Screenful("Notices", kNoticesOrder, {rateUs, NewsPanel(town.Manager<NewsManager>()), AdPlacardScreen()})
        .ApplyTo(town.Root.AddObject("Notices"));
}

}  // namespace tavo
