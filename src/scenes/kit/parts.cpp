/*
 * Supplies the pieces that widgets are assembled from: backings, content links, icons, touch areas
 * and greedy sizing. Node::Apply calls AddBacking before a widget's steps and PadForBacking after
 * them, and both take their values from LookOf. ContentOf is how the node modifiers reach the
 * object that really holds the children.
 */
#include "scenes/kit/parts.h"

#include "engine/ui/layout/layout_item.h"
#include "scenes/kit/displays.h"

namespace tavo::kit {
namespace {

struct BackingLook {
    const char* Sprite;
    ui::Insets Padding;
    bool Light = false;
    Color Tint = kWhite;
};

BackingLook LookOf(Backing backing) {
    using ui::Insets;
    switch (backing) {
        case Backing::Wood: return {"skin/panel", Insets::All(12)};
        case Backing::Parchment: return {"skin/parchment", Insets::Symmetric(14, 12), true};
        case Backing::Card: return {"skin/card", Insets::Symmetric(8, 6)};
        case Backing::Inset: return {"skin/inset", Insets::All(8)};
        case Backing::Pill: return {"skin/pill", {6, 3, 12, 3}};
        case Backing::Bubble: return {"skin/bubble", Insets::Symmetric(16, 14), true};
        case Backing::Strip: return {"skin/bar", Insets::Symmetric(12, 6)};
        // Veil leaves the switch for the return below, which thereby also ends the function for a
        // value outside the enum.
        case Backing::Veil: break;
    }
    return {"skin/rounded", Insets::Symmetric(10, 6), false, theme::kOutline.WithAlpha(0.78f)};
}

}  // namespace

SceneObject& ContentOf(SceneObject& object) {
    const auto* link = object.Get<ContentLink>();
    // Follows a single link, and the link's `Content` must be set by then.
    return link ? *link->Content : object;
}

SpritePtr IconSprite(const std::string& icon) {
    if (icon.empty()) return nullptr;
    // A bare name is looked up among the icons, so "coin" becomes "icons/coin"; a name with a
    // slash is used as it is.
    return ui::FindSprite(icon.find('/') == std::string::npos ? "icons/" + icon : icon);
}

void AddBacking(SceneObject& object, Backing backing) {
    const BackingLook look = LookOf(backing);
    auto& image = object.GetOrAdd<ui::Image>();
    image.SetSprite(look.Sprite);
    image.SetColor(look.Tint);
    // Written for dark backings too, so that one replacing a light backing on the same object
    // clears the flag.
    object.GetOrAdd<Ground>().Light = look.Light;
}

void PadForBacking(SceneObject& object, Backing backing) {
    auto* group = object.Get<ui::LayoutGroup>();
    // A padding of zero counts as none given, so Pad(0) still yields to that of the backing.
    if (group && group->Padding() == ui::Insets{}) group->SetPadding(LookOf(backing).Padding);
}

SceneObject::Builder Greedy(ui::Axis axis, float least, float preferred) {
    return [=](SceneObject& object) {
        // Reads the size that placement has set, so the step has to run after it.
        if (ui::Rectangle::Of(object).AskedSize()[ui::IndexOf(axis)] > 0) return;
        auto& item = object.GetOrAdd<ui::LayoutItem>().SetMin(axis, least);
        // A share already set, such as by Grow(2) in a row, stays as it is; then just the minimum
        // is added.
        if (item.Override(axis, {}).Flexible == 0) item.SetPreferred(axis, preferred).SetFlexible(axis, 1.0f);
    };
}

void CatchTouches(SceneObject& object) {
    if (!object.Get<ui::Graphic>()) object.Add<ui::Image>().SetColor(kClear);
    // An existing graphic is switched on as well, which undoes the setting that Decor makes.
    object.Get<ui::Graphic>()->TakesTouches = true;
}

Node Decor(std::string name, std::string sprite, ui::Insets margins) {
    return Art(std::move(name), std::move(sprite)).Fill(margins).With<ui::Image>([](ui::Image& image) {
        image.TakesTouches = false;
    });
}

}  // namespace tavo::kit
