#include <cmath>
#include <optional>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_item.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

/// Around a dialog; the ribbon and the close button stand out into it.
constexpr ui::Insets kDialogClearance{8, 20, 8, 6};
constexpr float kFramePadding = 18;
constexpr float kPaddingUnderRibbon = 36;
constexpr float kRibbonRise = 16;
constexpr float kCloseButtonSize = 42;
/// The ribbon's lower edge lies on the frame, which stops touches there as well; this much of it is left to the touch
/// areas of the controls below.
constexpr float kRibbonTouchTrim = 8;

/// Keeps a dialog as large as it wants to be, or as its parent allows.
class DialogFit : public ui::Widget {
public:
    Vector2 Wanted{0};
    /// Set, the dialog is no higher than the rows of the scroller in it need, nor so low that the scroller's view is
    /// under `LeastView` dp.
    std::optional<float> LeastView;

    void OnCreate() override {
        if (ui::Rectangle* parent = Area().Parent()) parent->Resized.Add(this, &DialogFit::Refit);
        place_ = Area().AnchoredPosition();
    }
    void OnEnable() override { Refit(); }

    // The rows are measured as last laid out; a height set here is laid out within the same frame. The shorter dialog
    // keeps the top of the full one, where its title and close button are looked for.
    void OnAfterFrame() override {
        const auto* scroll = LeastView ? Object().GetInChildren<ui::ScrollView>() : nullptr;
        if (!scroll || !scroll->Content || most_ <= 0) return;
        const float frame = Area().Height() - scroll->Viewport().Height();
        const float rows = std::max(scroll->Content->Height(), *LeastView);
        const float height = std::round(std::min(most_, frame + rows));
        const Vector2 place = place_ + Vector2(0, (most_ - height) * (1 - Area().Pivot().y));
        if (std::abs(height - Area().Height()) >= 0.5f) Area().SetSize(ui::Axis::Vertical, height);
        if (place != Area().AnchoredPosition()) Area().SetAnchoredPosition(place);
    }

private:
    float most_ = 0;  ///< The height that Refit gave.
    Vector2 place_{0};

    void Refit() {
        const ui::Rectangle* parent = Area().Parent();
        if (!parent || parent->LocalRect().IsEmpty()) return;
        const Vector2 room = glm::max(parent->Size() - kDialogClearance.Total(), theme::kTouch);
        for (const ui::Axis axis : ui::kAxes) {
            const int i = ui::IndexOf(axis);
            if (Area().AnchorMin()[i] != Area().AnchorMax()[i]) continue;
            if (Wanted[i] > 0) {
                Area().SetSize(axis, std::min(Wanted[i], room[i]));
            } else {
                Object().GetOrAdd<ui::ContentFitter>().Fit(axis, 0, room[i]);
            }
        }
        most_ = Wanted.y > 0 ? Area().Height() : 0;
    }
};

Node FramedDialog(std::string name, std::string title, Vector2 size, Nodes children, bool parchment) {
    const float side = kFramePadding + (parchment ? theme::kGap : 0);
    const float top = title.empty() ? side : kPaddingUnderRibbon + (parchment ? theme::kSmallGap : 0);
    const auto frame = [=](SceneObject& object) {
        object.GetOrAdd<ui::Image>().SetSprite(parchment ? "skin/window_parchment" : "skin/window");
        object.GetOrAdd<Ground>().Light = parchment;
        object.Add<ui::ColumnLayout>().SetPadding({side, top, side, side});
        object.Add<DialogFit>().Wanted = ui::Rectangle::Of(object).AskedSize();
        // An open list keeps below the ribbon and the close button.
        object.Add<ui::DropdownRoom>().Margins = {.Top = kPaddingUnderRibbon};

        SceneObject& content = Column("Content").Build(object);
        content.GetOrAdd<ui::LayoutItem>().SetFlexible(ui::Axis::Vertical, 1.0f);
        if (!title.empty()) {
            Ribbon("Title", title)
                .At(ui::kTop, {0, kRibbonRise})
                .With<ui::Image>([](ui::Image& ribbon) { ribbon.TouchMargin.y = -kRibbonTouchTrim / 2; })
                .TouchShift({0, kRibbonTouchTrim / 2})
                .Build(object);
        }
        object.Add<ContentLink>().Content = content;
    };
    return Node(std::move(name))
        .At(ui::kCentre, {0, (kDialogClearance.Bottom - kDialogClearance.Top) / 2})
        .Size(size.x, size.y)
        .Do(frame)
        .Add(std::move(children));
}

}  // namespace

Node Modal(std::string name, Nodes children) {
    return Art(std::move(name)).Tint(theme::kDim).Fill().Add(std::move(children));
}

Node FitToRows(const Node& dialog, float leastView) {
    return dialog.With<DialogFit>([leastView](DialogFit& fit) { fit.LeastView = leastView; });
}

Node Dialog(std::string name, std::string title, Vector2 size, Nodes children) {
    return FramedDialog(std::move(name), std::move(title), size, std::move(children), false);
}

Node ParchmentDialog(std::string name, std::string title, Vector2 size, Nodes children) {
    return FramedDialog(std::move(name), std::move(title), size, std::move(children), true);
}

Node CloseButton(std::string name) {
    return IconButton(std::move(name), "close", Hue::Red, kCloseButtonSize).At(ui::kTopRight, {4, 10}).OnFrame();
}

}  // namespace tavo::kit
