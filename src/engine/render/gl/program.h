#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace tavo::gl {

inline constexpr GLuint kViewBlockBinding = 0;
inline constexpr int kShadowMapUnit = 0;

/// A linked pair of shaders from assets/shaders/.
class Program {
public:
    /// A uniform that a material's property of the same name sets.
    struct Uniform {
        std::string Name;
        GLint Location = -1;
        GLenum Type = 0;
    };

    /// `defines` is put ahead of both files. Throws AssetError.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Location(const char* name) const { return glGetUniformLocation(id_, name); }
    /// Those whose names begin with an underscore.
    const std::vector<Uniform>& MaterialUniforms() const { return uniforms_; }

private:
    void FindUniforms();

    GLuint id_;
    std::vector<Uniform> uniforms_;
};

}  // namespace tavo::gl
