/*
 * Splits each data diff into three currency changes, reports them, and shows each gain with a text
 * borrowed from a pool. OnCreate fills the pool before it subscribes to the diffs. The active flag
 * of a text marks it as taken: Float sets it, and the end of the sequence clears it, which returns
 * the text.
 */
#include "town_ui/currency/ui_animation_manager.h"

#include "base/constants.h"
#include "base/number_formats.h"
#include "base/pools.h"
#include "core/hub/static_manager.h"
#include "core/settings/sound_manager.h"
#include "services/services.h"
#include "town_ui/inline_sprites.h"

namespace tavo {
namespace {

constexpr float kStartOffset = 20;
constexpr float kDrift = 50;
constexpr float kDriftSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kDiamondsAfterCoins = 0.2f;

// A change of 0 is not reported, and a loss keeps its minus sign: spending 50 logs -50.
void Report(std::string_view currency, int64_t change) {
    if (change > 0) Analytics().LogCurrencyEarned(currency, change);
    if (change < 0) Analytics().LogCurrencySpent(currency, change);
}

}  // namespace

void UiAnimationManager::OnCreate() {
    KeshServer::Utilities::FillPool(FloatingTextPool, FloatingTextTemplate, AnimationCanvas.Get(), true);
    StaticManager::Instance()->OnDataDiffUpdated.Add(this, &UiAnimationManager::OnDataDiffUpdated);
}

void UiAnimationManager::AnimateCurrencies(const KeshServer::DataUpdateDiff& diff) {
    const int64_t coins = diff.UserDiff.MoneyCurrencyDiff;
    const int64_t diamonds = diff.UserDiff.TokenCurrencyDiff;
    const int64_t dirov = diff.InventoryDiff.DirovCrystalsDiff;
    Report(Constants::AnalyticsEvents::Coins, coins);
    Report(Constants::AnalyticsEvents::Diamonds, diamonds);
    Report(Constants::AnalyticsEvents::Dirov, dirov);
    if (coins > 0 || diamonds > 0 || dirov > 0) SoundManager::Instance()->PlaySFX(SoundManager::SFXSound::CoinsEarned);

    const HudWidgets& hud = LayoutMapper->Current();
    Float(hud.MoneyText, InlineSprites::GoldSprite, coins, 0);
    Float(hud.GemText, InlineSprites::DiamondSprite, diamonds, coins > 0 ? kDiamondsAfterCoins : 0);
    Float(hud.DirovCrystalsText, InlineSprites::DirovCrystalSprite, dirov, 0);
}

void UiAnimationManager::Float(const Ref<ui::Text>& counter, std::string_view sprite, int64_t gain, float delay) const {
    // Null means that the texts are all in use; the gain then goes unshown, though
    // AnimateCurrencies has already reported it.
    ui::Text* text = KeshServer::Utilities::GetFirstAvailable(FloatingTextPool);
    if (gain <= 0 || !text) return;

    // One that waits is active but clear, so that no other gain takes it meanwhile.
    text->SetText(fmt::format("+{}{}", sprite, KeshServer::Utilities::ToMoneyFormat(gain)));
    text->SetAlpha(delay > 0 ? 0 : 1);
    text->Object().SetActive(true);
    text->Object().SetLocalScale(Vector3(1));
    text->Object().SetPosition(counter->Object().Position());

    const Vector2 away(0, KeshServer::Utilities::IsLandscape() ? -1 : 1);
    // Has to follow SetPosition, which moves the text onto the counter. In portrait the text
    // starts at that y + 20 and ends at y + 70; in landscape it goes from y - 20 to y - 70.
    const Vector2 start = text->Area().AnchoredPosition() + away * kStartOffset;
    const auto place = [](const ui::Text& moved, Vector2 position) { moved.Area().SetAnchoredPosition(position); };
    place(*text, start);
    // With a delay of 0.2 the text appears at 0.2, drifts until 1.2 and fades from 0.7 to 1.2, so
    // both movements end together.
    Tween::Sequence()
        .AppendInterval(delay)
        .AppendCallback(WeakBind(text, &ui::Text::SetAlpha, 1.0f))
        .Append(Tween::Value(start, start + away * kDrift, kDriftSeconds, WeakBind(text, place)))
        .Insert(delay + kFadeDelay, Tween::Value(1.0f, 0.0f, kFadeSeconds, WeakBind(text, &ui::Text::SetAlpha)))
        .OnComplete(WeakBind(text->Object(), &SceneObject::SetActive, false))
        .BindTo(text);
}

}  // namespace tavo
