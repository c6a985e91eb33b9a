/*
 * Turns PNG, JPEG and SVG bytes into pictures and pictures into PNG or JPEG bytes, through SDL
 * surfaces over memory streams. For PNG and JPEG the size is read from the header first, so that a
 * decoder is started only for a recognised format with an allowed size. Decoding ends in
 * TakeSurface() and encoding goes through Encode(), and both flip the rows, since SDL's surfaces
 * begin at the top and a Picture at the bottom. Failures come back as an empty optional or string,
 * except in LoadSvg(), which throws.
 */
#include "engine/render/picture_formats.h"

#include <cstring>
#include <limits>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/files.h"

namespace tavo {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OwnedStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// The stream reads the caller's bytes in place, so they must outlive it. SDL takes the length as
// an int; longer input yields a null stream, which callers have to check for.
OwnedStream StreamOver(std::string_view bytes) {
    const bool fits = bytes.size() <= std::numeric_limits<int>::max();
    return {fits ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr, SDL_RWclose};
}

/// Bytes past the end read as 0.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    // The cast to uint8_t matters: a signed char of 0x80 or more would otherwise spread its sign
    // over the higher bits.
    for (size_t i = at; i < at + count; ++i) value = value << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0u);
    return value;
}

bool IsAllowedSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

bool IsAllowedPng(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, so its name sits 4 past the signature
    // and the width and height follow at 16 and 20.
    return bytes.starts_with(kPngSignature) && bytes.substr(kPngSignature.size()).find("IHDR") == 4 &&
           IsAllowedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

/// Walks the segments up to the frame header, which holds the size.
bool IsAllowedJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegSignature)) return false;
    // Ends at the latest past the last byte, which reads as 0 rather than 0xFF; each round moves
    // forward by at least one byte.
    for (size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == 0xFF;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // These carry no length and have no place here; a decoder would part ways with this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) return false;
        // A second 0xFF is padding and is stepped over singly. Otherwise the length counts its own
        // two bytes but not the marker's: FF E0 00 10 moves on by 2 + 16 = 18.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

std::optional<Picture> TakeSurface(SDL_Surface* decoded) {
    // Takes ownership before any check, so that every return frees the surface.
    const OwnedSurface original(decoded, SDL_FreeSurface);
    if (!original) return std::nullopt;
    const OwnedSurface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // The size is checked again here because an SVG's own size, or a side left free, is known only
    // once it is drawn.
    if (!rgba || !IsAllowedSize(rgba->w, rgba->h)) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    const auto* row = static_cast<const std::byte*>(rgba->pixels);
    // The pitch can exceed the bytes of a row, so rows are copied one at a time.
    for (int y = rgba->h - 1; y >= 0; --y, row += rgba->pitch) {
        std::memcpy(picture.Row(y).data(), row, picture.Row(y).size_bytes());
    }
    return picture;
}

/// `save` writes a surface to a stream and returns 0 when that went well.
std::string Encode(const Picture& picture, int (*save)(SDL_Surface*, SDL_RWops*)) {
    const OwnedSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || picture.IsEmpty()) return {};
    auto* row = static_cast<std::byte*>(surface->pixels);
    for (int y = picture.Height() - 1; y >= 0; --y, row += surface->pitch) {
        std::memcpy(row, picture.Row(y).data(), picture.Row(y).size_bytes());
    }

    // Noise comes out a little larger than it went in.
    std::string bytes(picture.Pixels().size_bytes() * 3 / 2 + 1024, '\0');
    const OwnedStream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || save(surface.get(), stream.get()) != 0) return {};
    // The stream's position is the number of bytes written; the unused rest of the buffer is cut
    // off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    const OwnedStream stream = StreamOver(bytes);
    if (!stream) return std::nullopt;
    if (IsAllowedPng(bytes)) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
    if (IsAllowedJpeg(bytes)) return TakeSurface(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Picture> RasteriseSvg(std::string_view svg, int width, int height) {
    const OwnedStream stream = StreamOver(svg);
    if (!stream || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    return TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

Picture LoadSvg(std::string_view name, int width, int height) {
    std::optional<Picture> picture = RasteriseSvg(ReadAsset(name), width, height);
    if (!picture) throw AssetError(fmt::format("{}: not an SVG document with a width and a height", name));
    return std::move(*picture);
}

std::string EncodePng(const Picture& picture) {
    // The 0 keeps the stream open, as Encode() still asks for its position and closes it itself.
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Picture& picture) {
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) {
        constexpr int kQuality = 95;
        return IMG_SaveJPG_RW(surface, stream, 0, kQuality);
    });
}

std::error_code WritePng(const std::filesystem::path& path, const Picture& picture) {
    const std::string bytes = EncodePng(picture);
    // No bytes means an empty picture or a failed encoding; either way the file isn't touched.
    return bytes.empty() ? std::make_error_code(std::errc::invalid_argument) : WriteFileAtomically(path, bytes);
}

}  // namespace tavo
