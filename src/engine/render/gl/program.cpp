/*
 * Builds programs from shader assets: each file is expanded with its includes, compiled and
 * linked, and a failure at any step becomes an AssetError carrying the first line of the driver's
 * log. A finished program has its shared uniform block and shadow map tied to fixed places, then
 * lists the uniforms that materials may set.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/platform/files.h"

namespace tavo::gl {
namespace {

// The version must be the very first line of a shader, so this goes ahead of the defines too.
constexpr std::string_view kShaderPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

/// Appends the file to `text`, putting each file that an `#include "name"` line asks for in once.
void AppendShaderFile(const std::string& file, std::set<std::string>& included, std::string& text) {
    constexpr std::string_view kInclude = "#include \"";
    // The name is noted before the file is read, so files that include each other come to an end.
    if (!included.insert(file).second) return;
    std::istringstream lines(ReadAsset("shaders/" + file));
    text += "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // For `#include "light.glsl"` the name starts at 10 and the last quote is at 20, which
            // gives 10 characters.
            AppendShaderFile(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included, text);
            line = fmt::format("#line {}", number + 1);
        }
        text += line + '\n';
    }
}

std::string ShaderText(std::string_view file, std::string_view defines) {
    // The defines have to end with a line break, since the next text appended is a `#line`
    // directive.
    std::string text = fmt::format("{}{}", kShaderPreamble, defines);
    std::set<std::string> included;
    AppendShaderFile(std::string(file), included, text);
    return text;
}

/// The first line of the object's log.
std::string FirstComplaint(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    // Zeroed, so an empty log reads as an empty string; a longer one is cut at 511 characters.
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

/// Returns what is wrong with the text, if anything.
std::string AttachShader(GLuint program, GLenum stage, std::string_view file, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while attached to the program, so its log
    // can still be read below, and it goes when the program does.
    glDeleteShader(shader);
    return compiled ? "" : fmt::format("shaders/{}: {}", file, FirstComplaint(shader, glGetShaderInfoLog));
}

GLuint LinkProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    // Both files are read before the program is made, so a throw while reading leaves nothing to
    // delete.
    const std::string vertexText = ShaderText(vertexFile, defines);
    const std::string fragmentText = ShaderText(fragmentFile, defines);
    const GLuint program = glCreateProgram();
    std::string fault = AttachShader(program, GL_VERTEX_SHADER, vertexFile, vertexText);
    if (fault.empty()) fault = AttachShader(program, GL_FRAGMENT_SHADER, fragmentFile, fragmentText);
    if (fault.empty()) {
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return program;
        // Linking concerns both stages, but the message names the fragment file only.
        fault = fmt::format("shaders/{}: {}", fragmentFile, FirstComplaint(program, glGetProgramInfoLog));
    }
    // The constructor has not finished when this throws, so ~Program will not run and the program
    // must be deleted here.
    glDeleteProgram(program);
    throw AssetError(fault);
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : id_(LinkProgram(vertexFile, fragmentFile, defines)) {
    const GLuint viewBlock = glGetUniformBlockIndex(id_, "View");
    if (viewBlock != GL_INVALID_INDEX) glUniformBlockBinding(id_, viewBlock, kViewBlockBinding);
    // glUniform1i acts on the program in use. A program without the sampler has location -1, which
    // OpenGL ignores. The new program stays in use afterwards.
    Use();
    glUniform1i(Location("uShadowMap"), kShadowMapUnit);
    FindUniforms();
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, index, name.size(), nullptr, &size, &type, name.data());
        // The underscore sets apart what materials provide from the engine's own uniforms, such as
        // uShadowMap.
        if (name[0] == '_') uniforms_.push_back({name.data(), Location(name.data()), type});
    }
}

}  // namespace tavo::gl
