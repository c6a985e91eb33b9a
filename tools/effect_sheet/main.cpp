// Draws the skills' effects on one sheet, under the battle's camera and light. See docs/effects.md.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/models/model.h"
#include "engine/render/components/atmosphere.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"
#include "tools/effect_sheet/effect_trial.h"

namespace tavo {
namespace {

struct SheetOptions {
    std::string Output = "effects.png";
    std::vector<std::string> Words;
    int CellPixels = 200;
    int Columns = 2;
    float FieldOfView = 34;
};

// Sets up what all trials share: the camera, a low warm light, the sky light and a floor. It needs
// a live engine, as it creates scene objects.
void SetStage(float fieldOfView) {
    constexpr float kCameraDistance = 14;
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetEulerAngles({40, 0, 0});
    // Backs away along the view direction from a point one unit above the origin, which keeps that
    // point in the centre. The angles have to be set first, because Forward depends on them.
    eye.SetPosition(kUp - eye.Forward() * kCameraDistance);
    eye.Add<Camera>().FieldOfView = fieldOfView;

    SceneObject& dusk = SceneObject::Create("Dusk");
    dusk.SetEulerAngles({35, 50, 0});
    Light& sun = dusk.Add<Light>();
    sun.Tint = Color::Hex(0xFFC890);
    sun.ShadowStrength = 0.7f;
    dusk.Add<Atmosphere>().Air.SkyLight = Color::Hex(0x9490B4);
    LoadModel("effects/sheet_floor").Instantiate();
}

Picture DrawSheet(const SheetOptions& options) {
    const Engine engine;
    SetStage(options.FieldOfView);
    std::vector<Picture> strips;
    for (const DataNode& entry : DataNode::LoadAsset("effects/skill_effects.json").Items()) {
        const auto name = entry["effect"].As<std::string>();
        const auto isInName = [&name](const std::string& word) { return name.find(word) != std::string::npos; };
        // With no words given, every entry is drawn. Otherwise one matching part of the name is
        // enough, and case matters.
        if (!options.Words.empty() && std::ranges::none_of(options.Words, isInName)) continue;
        strips.push_back(FilmEffect(entry, options.CellPixels));
        // Breaks the line after each full row, so the printed names stand in the same grid as the
        // strips.
        std::cout << name << (strips.size() % options.Columns == 0 ? '\n' : '\t');
    }
    // Stops here because the size of the sheet is taken from the first strip.
    if (strips.empty()) throw std::runtime_error("no effect has such a name");

    constexpr int kGap = 4;
    // Rounds up, so 5 strips in 2 columns give 3 rows.
    const int rows = (static_cast<int>(strips.size()) + options.Columns - 1) / options.Columns;
    // All strips have the same size. With cells of 200 pixels a strip is 1000 by 200, and the step
    // 1004 by 204.
    const glm::ivec2 step = glm::ivec2(strips[0].Width(), strips[0].Height()) + kGap;
    Picture sheet(options.Columns * step.x, rows * step.y, Pixel::From(kBlack));
    for (int index = 0; const Picture& strip : strips) {
        // Blocks are placed from the bottom up, so the row is flipped to put the first strip at
        // the top left: of 3 rows, index 0 lands in row 2.
        sheet.SetBlock(index % options.Columns * step.x, (rows - 1 - index / options.Columns) * step.y, strip);
        ++index;
    }
    return sheet;
}

}  // namespace
}  // namespace tavo

int main(int argc, char* argv[]) try {
    tavo::SheetOptions options;
    CLI::App command("Draws the skills' effects on one sheet");
    command.add_option("words", options.Words, "Only the effects whose name holds one of these");
    command.add_option("-o", options.Output, "The PNG file to write");
    command.add_option("--cell", options.CellPixels, "The side of one moment, in pixels")->check(CLI::Range(32, 1024));
    // The lower bound also keeps the divisions by the number of columns in DrawSheet from dividing
    // by zero.
    command.add_option("--columns", options.Columns, "Effects in a row")->check(CLI::Range(1, 8));
    command.add_option("--fov", options.FieldOfView, "The field of view, in degrees")->check(CLI::Range(5, 90));
    // This macro returns from main by itself after --help or a wrong argument, before any engine
    // is made.
    CLI11_PARSE(command, argc, argv);
    // A failed write becomes an exception that carries the file's path, so it leaves through the
    // same handler as other errors.
    if (const std::error_code error = tavo::WritePng(options.Output, tavo::DrawSheet(options))) {
        throw std::system_error(error, options.Output);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tavo-effect-sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
}
