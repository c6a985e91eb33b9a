/*
 * Turns a sprite's name into a Sprite by reading its SVG file and taking the size and border from
 * the root element's text. The Sprite gets a texture with a function that draws the file at its
 * natural size, while the SVG text is kept under the sprite's address. Atlas asks for that text
 * through DrawingOf to rasterise at other sizes.
 */
#include "engine/ui/sprites/sprite_library.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"

namespace tavo::ui {
namespace {

constexpr float kLargestSideDp = kMaxPictureSide / kSpritePixelsPerDp;

std::string FileOfSprite(std::string_view name) {
    return fmt::format("sprites/{}.svg", name);
}

/// Names can come from markup, so they must not lead out of the folder.
bool IsSpriteName(std::string_view name) {
    // Without dots, ".." cannot be written. The letter is unsigned because isalnum is undefined
    // for negative values.
    return std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '/' || letter == '_' || letter == '-';
    });
}

/// The numbers in an attribute of the document's root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    std::string root(svg.substr(0, svg.find('>')));
    std::ranges::replace_if(root, [](unsigned char letter) { return std::isspace(letter); }, ' ');
    // The leading space keeps "width" from matching inside "stroke-width". Line breaks and tabs
    // were turned into spaces above, so an attribute on a line of its own is found too.
    const std::string start = fmt::format(" {}=", attribute);
    const size_t at = root.find(start);
    if (at == std::string::npos) return {};

    std::istringstream value(root.substr(at + start.size()));
    // Skips the opening quote. Reading ends at the first thing that is not a number, normally the
    // closing quote.
    value.ignore();
    std::vector<float> numbers;
    for (float number = 0; value >> number;) numbers.push_back(number);
    return numbers;
}

glm::ivec2 PixelSizeOf(std::string_view svg, const std::string& file) {
    const auto side = [&](std::string_view attribute) {
        const std::vector<float> numbers = RootNumbers(svg, attribute);
        if (numbers.size() != 1 || numbers[0] < 1 || numbers[0] > kLargestSideDp) {
            throw AssetError(fmt::format("{}: {}: expected a number from 1 to {}", file, attribute, kLargestSideDp));
        }
        // Dp become pixels, with any fraction cut off: 24 gives 96, and 10.3 gives 41.
        return static_cast<int>(numbers[0] * kSpritePixelsPerDp);
    };
    return {side("width"), side("height")};
}

SpriteBorder BorderOf(std::string_view svg, const std::string& file) {
    std::vector<float> sides = RootNumbers(svg, "data-border");
    if (sides.empty()) return {};
    if (sides.size() != 4) throw AssetError(file + ": data-border: expected left, bottom, right and top");
    for (float& side : sides) side *= kSpritePixelsPerDp;
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

SpritePtr FindSprite(std::string_view name) {
    return EngineState<SpriteLibrary>().Find(name);
}

bool HasSprite(std::string_view name) {
    std::error_code error;
    // The name is checked before the disk is touched, and with an error code a failed lookup
    // counts as no sprite instead of throwing.
    return IsSpriteName(name) && std::filesystem::is_regular_file(AssetPath(FileOfSprite(name)), error);
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
    if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;

    const std::string file = FileOfSprite(name);
    if (!IsSpriteName(name)) throw AssetError(file + ": not a sprite's name");
    std::string svg = ReadAsset(file);
    const glm::ivec2 size = PixelSizeOf(svg, file);
    // The function may run long after this call, so it holds its own copies of the file name and
    // size.
    auto texture = std::make_shared<Texture>(size.x, size.y, [file, size] {
        Picture picture(size.x, size.y);
        picture.SetBlock(0, 0, LoadSvg(file, size.x, size.y));
        return picture;
    });
    SpritePtr sprite = Sprite::Whole(std::move(texture), BorderOf(svg, file));
    // The text is moved away only after BorderOf has read it. Both maps are filled last, so a file
    // that throws while being read or checked leaves no entry.
    drawings_[sprite.get()] = std::move(svg);
    sprites_.emplace(name, sprite);
    return sprite;
}

SpritePtr SpriteLibrary::FindInline(const std::string& sheet, const std::string& entry) {
    if (!inlineNames_) inlineNames_ = DataNode::LoadAsset("sprites/inline.json");
    // Tries "sheet/entry", then "sheet", and falls back to the sheet's own name.
    const std::string name = inlineNames_->Get(sheet + "/" + entry, inlineNames_->Get(sheet, sheet));
    return sprites_.contains(name) || HasSprite(name) ? Find(name) : nullptr;
}

const std::string* SpriteLibrary::DrawingOf(const Sprite& sprite) const {
    const auto found = drawings_.find(&sprite);
    return found == drawings_.end() ? nullptr : &found->second;
}

}  // namespace tavo::ui
