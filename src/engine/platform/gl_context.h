#pragma once

#include <stdexcept>

namespace tavo {

/// There is no display, or it offers no OpenGL ES 3.0. The message is one line.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Makes sure that an OpenGL ES 3.0 context is current: the window's, or else a headless one that lasts as long as the
/// process and can only draw into framebuffer objects. Throws DisplayError.
void EnsureGlContext();

}  // namespace tavo
