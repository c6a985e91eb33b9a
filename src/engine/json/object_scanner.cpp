/*
 * Finds the end of an object by carrying the brace depth, the string state and a pending escape
 * from piece to piece. Scan cuts a piece into blocks of 64 bytes. Full blocks go to ScanBlock,
 * which works on bit masks; short ones, and those that start with an escaped byte, go to
 * ScanBytes.
 */
#include "engine/json/object_scanner.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tavo {
namespace {

/// A block is scanned at once, with one bit for each of its bytes.
constexpr size_t kScanBlockBytes = 64;

using ByteLanes = signed char __attribute__((vector_size(16)));

/// One bit for each lane of a comparison's result.
uint64_t LaneBits(ByteLanes matches) {
#ifdef __SSE2__
    return static_cast<uint64_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(matches)));
#else
    static_assert(std::endian::native == std::endian::little);
    // A matching lane is 0xFF. The mask keeps bit i of byte i, and the product adds up all bytes
    // in the top one: lanes 0 and 2 give 1 + 4 = 5.
    const auto gather = [](uint64_t half) { return ((half & 0x8040201008040201u) * 0x0101010101010101u) >> 56; };
    const auto halves = std::bit_cast<std::array<uint64_t, 2>>(matches);
    return gather(halves[0]) | gather(halves[1]) << 8;
#endif
}

/// Sets the bits from each odd quote up to the next one.
uint64_t BetweenQuotes(uint64_t quotes) {
    // Each bit becomes the parity of the quotes at or below it: quotes at bits 2 and 5 set bits 2,
    // 3 and 4.
    for (size_t shift = 1; shift < kScanBlockBytes; shift *= 2) quotes ^= quotes << shift;
    return quotes;
}

}  // namespace

std::optional<size_t> ObjectScanner::Scan(std::string_view piece) {
    for (size_t start = 0; start < piece.size(); start += kScanBlockBytes) {
        const std::string_view block = piece.substr(start, kScanBlockBytes);
        const auto length = block.size() == kScanBlockBytes && !escaped_ ? ScanBlock(block) : ScanBytes(block);
        if (length) return start + *length;
    }
    return std::nullopt;
}

std::optional<size_t> ObjectScanner::ScanBytes(std::string_view bytes) {
    for (size_t index = 0; index < bytes.size(); ++index) {
        const char byte = bytes[index];
        if (escaped_) {
            escaped_ = false;
        } else if (byte == '"') {
            inString_ = !inString_;
        } else if (inString_) {
            escaped_ = byte == '\\';
        } else if ((byte == '{' || byte == '}') && Closes(byte)) {
            return index + 1;
        }
    }
    return std::nullopt;
}

std::optional<size_t> ObjectScanner::ScanBlock(std::string_view block) {
    uint64_t quotes = 0;
    uint64_t braces = 0;
    ByteLanes backslashes{};
    for (size_t start = 0; start < kScanBlockBytes; start += sizeof(ByteLanes)) {
        ByteLanes lanes;
        std::memcpy(&lanes, block.data() + start, sizeof(lanes));
        quotes |= LaneBits(lanes == '"') << start;
        braces |= LaneBits((lanes == '{') | (lanes == '}')) << start;
        backslashes |= lanes == '\\';
    }
    // Must come before any member changes, because ScanBytes goes through the whole block again
    // and would count its braces twice.
    if (LaneBits(backslashes) != 0) return ScanBytes(block);

    // In a block that starts inside a string the first quote closes it, so the parity has the
    // opposite meaning.
    const uint64_t strings = inString_ ? ~BetweenQuotes(quotes) : BetweenQuotes(quotes);
    // Clearing the lowest set bit visits the braces in the order of the text.
    for (braces &= ~strings; braces != 0; braces &= braces - 1) {
        const auto index = static_cast<size_t>(std::countr_zero(braces));
        if (Closes(block[index])) {
            inString_ = false;
            return index + 1;
        }
    }
    // The last bit is the state after the block: set for an opening quote there, clear for a
    // closing one.
    inString_ = (strings >> (kScanBlockBytes - 1)) != 0;
    return std::nullopt;
}

bool ObjectScanner::Closes(char brace) {
    depth_ = brace == '{' ? depth_ + 1 : depth_ - 1;
    return depth_ == 0;
}

}  // namespace tavo
