/*
 * Plans a frame and has the graphics device draw it, to the window or into a picture. The planner,
 * the device, the buffer scale and the quality live in one engine state that the functions here
 * share. The device is made on first use, so planning alone and changing settings work without a
 * graphics context.
 */
#include "engine/render/rendering.h"

#include <optional>

#include "engine/platform/gl_context.h"
#include "engine/platform/screen.h"
#include "engine/render/components/render_stage.h"
#include "engine/render/gl/device.h"
#include "engine/scene/engine.h"

namespace tavo::Rendering {
namespace {

constexpr float kMinBufferScale = 0.1f;

struct RenderingState {
    FramePlanner Planner;
    std::optional<gl::Device> Device;
    Vector2 BufferScale{1};
    RenderQuality Quality;
};

gl::Device& OpenDevice() {
    std::optional<gl::Device>& device = EngineState<RenderingState>().Device;
    // Has to come before the device is made, and runs on later calls too.
    EnsureGlContext();
    return device ? *device : device.emplace();
}

const gl::Device& DrawFrame() {
    gl::Device& device = OpenDevice();
    FramePlanner& planner = EngineState<RenderingState>().Planner;
    // Shadows are planned for what the device offers, whereas PlanFrame(), having no device, plans
    // for the quality asked for.
    const RenderQuality quality = device.Offered(Quality());
    planner.Plan(quality.Shadows);
    EngineState<RenderStage>().BeforeDrawing();
    // Rounding up keeps at least one pixel a side: 5 pixels at scale 0.1 give 1, not 0.
    const Vector2Int sceneSize(glm::ceil(Screen::Size() * BufferScale()));
    device.DrawFrame(planner.Views(), planner.Interface(), sceneSize, {Screen::Width(), Screen::Height()},
                     quality.Samples);
    return device;
}

}  // namespace

FrameStatistics PlanFrame() {
    FramePlanner& planner = EngineState<RenderingState>().Planner;
    planner.Plan(Quality().Shadows);
    return planner.Statistics();
}

void DrawToWindow() {
    DrawFrame().Present(Screen::Viewport());
}

Picture Screenshot() {
    Picture picture = DrawFrame().ReadFrame();
    // Drawing may leave other alpha values behind, which would make the picture see-through.
    for (Pixel& pixel : picture.Pixels()) pixel.A = kWhitePixel.A;
    return picture;
}

Picture DrawPicture(const ViewPlan& view, Vector2Int size) {
    return OpenDevice().DrawPicture(view, size);
}

void SetBufferScale(Vector2 scale) {
    // Written so that NaN fails the comparison and becomes the minimum: 0.05 and NaN give 0.1, and
    // 3 gives 1.
    const auto usable = [](float value) { return value > kMinBufferScale ? std::min(value, 1.0f) : kMinBufferScale; };
    EngineState<RenderingState>().BufferScale = {usable(scale.x), usable(scale.y)};
}

void SetQuality(const RenderQuality& quality) {
    EngineState<RenderingState>().Quality = quality;
}

const RenderQuality& Quality() {
    return EngineState<RenderingState>().Quality;
}

Vector2 BufferScale() {
    return EngineState<RenderingState>().BufferScale;
}

}  // namespace tavo::Rendering
