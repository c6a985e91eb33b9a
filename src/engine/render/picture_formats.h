#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/render/picture.h"

namespace tavo {

/// The longest side, in pixels, of a picture that is decoded or rasterised.
inline constexpr int kMaxPictureSide = 4096;

/// The picture in a PNG or JPEG file from anywhere; none when it is something else, broken or too large.
std::optional<Picture> DecodePicture(std::string_view bytes);

/// Draws an SVG document as large as fits `width` × `height` without distortion; 0 leaves that side free, and with
/// both 0 the document's own size counts. Paths, shapes and gradients are drawn; text, filters and clips are not.
std::optional<Picture> RasteriseSvg(std::string_view svg, int width = 0, int height = 0);

/// Rasterises the SVG file `name` of assets/. Throws AssetError.
Picture LoadSvg(std::string_view name, int width = 0, int height = 0);

/// The content of a PNG file; empty for an empty picture.
std::string EncodePng(const Picture& picture);
/// The same as a JPEG file, which has no alpha.
std::string EncodeJpeg(const Picture& picture);

/// Makes missing folders.
[[nodiscard]] std::error_code WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace tavo
