#pragma once

#include <cstdint>

namespace tavo::bench {

/// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace tavo::bench
