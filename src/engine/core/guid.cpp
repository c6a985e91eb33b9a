#include "engine/core/guid.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace tavo {

std::string NewGuid() {
    const uint64_t high = Random().Next();
    const uint64_t low = Random().Next();
    // The digit 4 and the bits 10 mark it as a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace tavo
