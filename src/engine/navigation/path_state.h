#pragma once

namespace tavo {

enum class PathState {
    Complete,
    Partial,  ///< Ends as near to the destination as can be reached.
    Invalid,  ///< The destination is nowhere near the mesh.
};

}  // namespace tavo
