#include "scenes/town_ui/notices/ad_placard.h"

#include <cmath>

#include "engine/time/clock.h"
#include "scenes/kit/kit.h"
#include "scenes/start/title_picture.h"
#include "services/local/local_ads.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kPlacardSeconds = 6;
constexpr std::array kPlacardSlogans{
    "Raise a town on your own island", "Craft, trade and grow rich", "Lead your heroes to glory"};

class TimedPlacard : public Component, public AdPlacard {
public:
    Ref<ui::Text> Slogan;
    Ref<ui::Text> TimeLeft;
    Ref<ui::Image> Progress;

    void Present(std::function<void(AdCompletion)> ended) override {
        End(AdCompletion::Skipped);
        ended_ = std::move(ended);
        startedAt_ = Clock::RealNow();
        Object().SetActive(true);
        Show(0);
    }

    void End(AdCompletion completion) {
        Object().SetActive(false);
        if (const auto ended = std::exchange(ended_, {})) ended(completion);
    }

    void OnFrame() override {
        const float watched = (Clock::RealNow() - startedAt_) / kPlacardSeconds;
        if (watched < 1) {
            Show(watched);
        } else {
            End(AdCompletion::Completed);
        }
    }

private:
    void Show(float watched) const {
        Progress->FillAmount = watched;
        Slogan->SetText(kPlacardSlogans.at(static_cast<size_t>(watched * kPlacardSlogans.size())));
        TimeLeft->SetText(fmt::format("Reward in {}", std::ceil((1 - watched) * kPlacardSeconds)));
    }

    std::function<void(AdCompletion)> ended_;
    float startedAt_ = 0;  ///< Real time.
};

Node PlacardParts(TimedPlacard& placard) {
    const Node band = Column("Band",
        {
            Label("Slogan", "", Style::Title).OneLine().Centred().Bind(placard.Slogan),
            ProgressBar("Progress", theme::kGreen)
                .Width(300)
                .Bind(placard.Progress, "Fill")
                .Bind(placard.TimeLeft, "Text"),
        })
                          .On(Backing::Veil)
                          .Gap(theme::kSmallGap)
                          .Width(360);
    const Node tag = Row("Tag", {Label("Text", "Ad", Style::HudSmall)}).On(Backing::Pill).Pad(14, 4);
    const Node skip = TextButton("Skip", "Skip", Hue::Wood, "arrow_right")
                          .OnClick(placard, &TimedPlacard::End, AdCompletion::Skipped);
    return Modal("", {TitlePicture::Describe("Picture"),
                         SafeArea("Controls", {tag.At(ui::kTopLeft), skip.At(ui::kTopRight), band.At(ui::kBottom)})});
}

}  // namespace

Node AdPlacardScreen() {
    return Owned<TimedPlacard>("AdPlacard", PlacardParts).Hidden();
}

}  // namespace tavo
