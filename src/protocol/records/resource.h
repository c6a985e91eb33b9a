#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavo::KeshServer {

struct Resource {
    enum class ResourceType { A = 0, B = 1, C = 2 };
};

inline constexpr size_t kResourceCount = 3;

/// One number per ResourceType. The server may send more or fewer: read it with ValueAt.
using ResourceAmounts = std::vector<int64_t>;

}  // namespace tavo::KeshServer
