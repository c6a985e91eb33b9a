// Draws models side by side into one PNG file, and prints their triangle counts and sizes.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/models/model.h"
#include "engine/models/palette.h"
#include "engine/render/capture.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

// Every model is drawn once for each level and each yaw, so the lists multiply the number of
// cells.
struct SheetOptions {
    std::vector<std::string> Names;
    std::string Output = "sheet.png";
    std::vector<float> Yaws{210};
    std::vector<float> Levels{0};
    float Pitch = 28;
    int Cell = 480;
    int Columns = 4;
    bool Night = false;
    bool Coarse = false;
    bool Bare = false;
    bool SameScale = false;
};

using Drawables = std::vector<Drawable>;

int CountTriangles(const Drawables& drawables) {
    int count = 0;
    for (const Drawable& drawable : drawables) count += drawable.Geometry->TriangleCount();
    return count;
}

// Takes the list by value, so the caller keeps its detailed one. Parts without a coarse twin stay
// as they are and count in full in the coarse total.
Drawables Coarsened(Drawables drawables) {
    for (Drawable& drawable : drawables) {
        if (drawable.Geometry->Coarse) drawable.Geometry = drawable.Geometry->Coarse;
    }
    return drawables;
}

/// Grass, chequered by the tile, with the corner of a tile under the origin when the model is an even number wide.
Drawable Lawn(const Bounds& model) {
    constexpr int kReach = 40;
    const Color grass = PaletteColor("grass").value_or(kWhite);
    // A width of 4 gives a shift of 0, so tile corners meet at the origin; a width of 3 gives 0.5,
    // which puts a tile's middle there. Taking off 0.1 first forgives a slight overhang: 4.05
    // still counts as 4.
    const Vector2 shift = glm::mod(glm::ceil(Vector2(model.Size().x, model.Size().z) - 0.1f), 2.0f) / 2.0f;
    MeshData data;
    for (int x = -kReach; x < kReach; ++x) {
        for (int z = -kReach; z < kReach; ++z) {
            // Comparing with 0 also works left of the origin, where the remainder of an odd sum is
            // -1.
            const Pixel color = Pixel::From((grass * ((x + z) % 2 == 0 ? 1 : 0.96f)).WithAlpha(1));
            const auto corner = [&](int dx, int dz) {
                const Vector2 at = Vector2(x + dx, z + dz) + shift;
                // The lawn lies at height 0, or lower when the model reaches below that, so it
                // does not cover the model's foot.
                return Vertex{.Position = {at.x, std::min(model.Min.y, 0.0f), at.y}, .Color = color};
            };
            data.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    }
    // It claims no more room than shadows need, which keeps them sharp.
    return {.Geometry = std::make_shared<Mesh>(std::move(data)),
            .Materials = {std::make_shared<Material>()},
            .WorldBounds = Bounds::Around(model.Centre(), model.Size() + Vector3(2, 0, 2) * model.Size().y),
            .Shadows = ShadowCasting::Off};
}

// The camera is fitted to `framed`, which may hold more than the cell draws. That is how models of
// different size come out at one scale.
Picture DrawCell(Drawables drawables, const Drawables& framed, const Bounds& bounds, float yaw,
                 const SheetOptions& options) {
    CaptureSettings settings{.Size = Vector2Int(options.Cell),
                             .Yaw = yaw,
                             .Pitch = options.Pitch,
                             .Margin = 0.07f,
                             .Background = Color::Hex(0x56657A)};
    settings.Eye = FrameDrawables(framed, settings);
    // The camera is fitted without the lawn, which reaches 40 tiles each way, so the far limit is
    // moved out to show more of it.
    settings.Eye->Far *= 4;
    // The light is given the camera's yaw, so it depends on the side from which the cell is seen.
    settings.Light = options.Night ? Lighting::Moonlight(yaw) : Lighting::Daylight(yaw);
    // The list is this function's own copy, so the lawn does not get into the caller's list or
    // into the framing.
    if (!options.Bare) drawables.push_back(Lawn(bounds));
    return Capture(std::move(drawables), settings)->Pixels();
}

std::vector<Model> LoadModels(const SheetOptions& options) {
    std::vector<Model> models;
    for (const std::string& name : options.Names) {
        const std::vector<std::string> inFolder = ListModels(name);
        // A name that lists no models is taken as a single model, otherwise as a folder whose
        // models are all loaded.
        for (const std::string& each : inFolder.empty() ? std::vector{name} : inFolder) {
            for (const float level : options.Levels) models.push_back(LoadModel(each, {{"level", level}}));
        }
    }
    return models;
}

// Works in two passes: the first instantiates, measures and prints every model, the second draws.
// The split is needed because framing all models alike requires all their drawables before the
// first cell.
Picture DrawSheet(const SheetOptions& options) {
    const std::vector<Model> models = LoadModels(options);
    std::vector<Drawables> shown;
    Drawables all;
    for (const Model& model : models) {
        const Drawables full = SnapshotOf(model.Instantiate());
        const Vector3 size = model.LocalBounds().Size();
        // The number printed first is the model's place on the sheet when there is one yaw; with
        // more, each model takes that many cells in a row.
        fmt::print("{:3} {:36} {:5} triangles, {:4} coarse, {} renderers, {:.2f} x {:.2f} x {:.2f}\n", shown.size() + 1,
                   model.Name(), CountTriangles(full), CountTriangles(Coarsened(full)), full.size(), size.x, size.y,
                   size.z);
        shown.push_back(options.Coarse ? Coarsened(full) : full);
        // Collects the detailed drawables even with --coarse, so the common scale is the same with
        // and without it.
        all.insert(all.end(), full.begin(), full.end());
    }

    // For example, 3 models from 2 sides make 6 cells, which with 4 columns fill 2 rows. At least
    // one name is required, so this is not zero and neither is the number of columns.
    const int cells = static_cast<int>(models.size() * options.Yaws.size());
    const int columns = std::min(options.Columns, cells);
    const int rows = (cells + columns - 1) / columns;
    Picture sheet(columns * options.Cell, rows * options.Cell, Pixel::From(kBlack));
    int cell = 0;
    for (size_t i = 0; i < models.size(); ++i) {
        for (const float yaw : options.Yaws) {
            // The row is counted from the bottom, so the first cells are put into the highest row.
            sheet.SetBlock(
                cell % columns * options.Cell, (rows - 1 - cell / columns) * options.Cell,
                DrawCell(shown[i], options.SameScale ? all : shown[i], models[i].LocalBounds(), yaw, options));
            ++cell;
        }
    }
    return sheet;
}

int RunSheet(int argc, char** argv) {
    SheetOptions options;
    CLI::App app("Draws models of assets/models/ into one picture, in rows from the top left.");
    app.add_option("models", options.Names, "Models or folders, such as buildings/cottage or trees")->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    app.add_option("--yaw", options.Yaws, "The camera's headings; 180 faces the front");
    app.add_option("--level", options.Levels, "Each model once for each value of its parameter `level`");
    app.add_option("--pitch", options.Pitch, "How far the camera looks down");
    app.add_option("--cell", options.Cell, "The side of each picture")->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_flag("--night", options.Night, "By moonlight, with the lamps lit");
    app.add_flag("--coarse", options.Coarse, "Show the coarse twins");
    app.add_flag("--bare", options.Bare, "Without the lawn");
    app.add_flag("--same-scale", options.SameScale, "Frame all models alike");
    CLI11_PARSE(app, argc, argv);

    // Has to exist before DrawSheet, which instantiates models into the scene.
    const Engine engine;
    if (const std::error_code error = WritePng(options.Output, DrawSheet(options)))
        throw std::system_error(error, options.Output);
    return 0;
}

}  // namespace
}  // namespace tavo

// Failures in parsing names, loading or writing arrive here as exceptions and become a message on
// stderr and exit code 1.
int main(int argc, char** argv) {
    try {
        return tavo::RunSheet(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
