/*
 * Turns a view plan into GL calls. Paint uploads the instances, lets PaintShadows fill the shadow
 * map, then binds and clears the target and draws opaque calls, sky and transparent calls in that
 * order. The shadow pass and the main pass share PaintCalls, the instance buffer and the uniform
 * buffer; bits in `variant` tell them apart and pick the program. ProgramFor builds a program when
 * a pair of material key and bits first turns up, and keeps it.
 */
#include "engine/render/gl/scene_painter.h"

#include <array>

#include <fmt/format.h>

namespace tavo::gl {
namespace {

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

void ApplyRasterState(const Material::Summary& look) {
    // One and Zero mean that the source simply replaces what is there, so blending can stay off.
    SetEnabled(GL_BLEND, look.Source != BlendFactor::One || look.Destination != BlendFactor::Zero);
    // Alpha has factors of its own, so that coverage adds up whatever the colours do: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(ToGl(look.Source), ToGl(look.Destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, look.TestsDepth);
    glDepthMask(look.WritesDepth);
    SetEnabled(GL_CULL_FACE, look.CullsBack);
}

/// Three rows a bone, so that kMaxBones fit in the uniforms that every device has.
void SetPose(const Program& program, std::span<const Matrix4> pose) {
    std::array<glm::mat3x4, kMaxBones> rows;
    const size_t count = std::min(pose.size(), rows.size());
    // Transposing turns rows into columns, and the narrower matrix keeps the first three. The
    // fourth row is dropped, so a pose must be affine. Bones past kMaxBones are left out.
    for (size_t bone = 0; bone < count; ++bone) rows[bone] = glm::mat3x4(glm::transpose(pose[bone]));
    glUniformMatrix3x4fv(program.Location("uBones"), static_cast<GLsizei>(count), GL_FALSE, &rows[0][0].x);
}

}  // namespace

void ScenePainter::Paint(const ViewPlan& view, RenderTarget& target) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Once for both passes, since shadow calls and main calls alike pick their run of instances by
    // FirstInstance.
    Upload(GL_ARRAY_BUFFER, instances_, view.Instances, GL_STREAM_DRAW);
    if (!view.Shadows.empty()) PaintShadows(view);

    // Only after PaintShadows, which binds the shadow map for drawing instead. Passing its own
    // size and samples keeps the target's buffers.
    target.Begin(target.Size(), target.Samples());
    target.Confine(view.Viewport);
    // glClear obeys the depth mask, and the last material drawn may have turned it off; the old
    // depth would then survive.
    glDepthMask(GL_TRUE);
    glClearColor(view.Background.R, view.Background.G, view.Background.B, view.Background.A);
    glClear(GL_DEPTH_BUFFER_BIT | (view.Clear == CameraClear::SolidColor ? GL_COLOR_BUFFER_BIT : 0));

    // PaintShadows left the sun's matrix in this buffer, so the view's own has to go in again.
    SetUniforms(view.Uniforms);
    shadowMap_.BindAsTexture(kShadowMapUnit);
    const unsigned variant = view.HasPointLights ? kPointLights : kPlain;
    PaintCalls(view.Opaque, variant);
    if (view.Clear == CameraClear::Sky) PaintSky();
    PaintCalls(view.Transparent, variant);
}

void ScenePainter::Sweep() {
    meshes_.Sweep();
    textures_.Sweep();
}

void ScenePainter::PaintShadows(const ViewPlan& view) {
    constexpr float kSlopeBias = 1.5f;
    constexpr float kConstantBias = 2;
    ViewUniforms fromSun = view.Uniforms;
    fromSun.ViewProjection = view.SunViewProjection;
    SetUniforms(fromSun);

    shadowMap_.Begin(view.ShadowSettings.MapSide);
    // Pushes the stored depth away from the sun, by a part that grows with the slope and a
    // constant part, so that lit surfaces do not shadow themselves. It is turned off again below,
    // or the main pass would be shifted too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
    PaintCalls(view.Shadows, kShadowPass);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::PaintSky() {
    // The depth test stays on by default, so the opaque things drawn earlier can hide the sky.
    ApplyRasterState({.WritesDepth = false, .CullsBack = false});
    sky_.Use();
    glBindVertexArray(noVertices_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePainter::PaintCalls(std::span<const DrawCall> calls, unsigned variant) {
    // Starts without a program, so the first call sets everything and does not depend on what the
    // sky or another pass left behind.
    std::pair<const Program*, uint64_t> current{};
    for (const DrawCall& call : calls) {
        const Program& program = ProgramFor(*call.Look, variant | (call.Pose.empty() ? kPlain : kSkinned));
        // The program is compared as well, because a skinned and a rigid call can have the same
        // BatchKey. Paint is not in that key; it travels with the instances.
        const std::pair wanted{&program, call.Look->Summarise().BatchKey};
        if (std::exchange(current, wanted) != wanted) {
            program.Use();
            SetProperties(program, *call.Look);
            ApplyRasterState(call.Look->Summarise());
        }
        // The pose is in neither part of the comparison, so it is set for each skinned call, after
        // its program is in use.
        if (!call.Pose.empty()) SetPose(program, call.Pose);
        // The draw call below has no parameter for a first instance, so Bind is given the start of
        // the run.
        meshes_.Bind(*call.Geometry, instances_, call.FirstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.Range.IndexCount), GL_UNSIGNED_INT,
                                BufferOffset(call.Range.FirstIndex * sizeof(uint32_t)),
                                static_cast<GLsizei>(call.InstanceCount));
    }
}

void ScenePainter::SetUniforms(const ViewUniforms& uniforms) {
    Upload(GL_UNIFORM_BUFFER, uniforms_, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, uniforms_.Id());
}

void ScenePainter::SetProperties(const Program& program, const Material& material) {
    // Counted up before each use, so the first sampler gets the unit after the shadow map's, which
    // stays bound.
    int unit = kShadowMapUnit;
    for (const auto& [name, location, type] : program.MaterialUniforms()) {
        const Vector4 vector = material.GetVector(name);
        switch (type) {
            case GL_INT: glUniform1i(location, material.GetInt(name)); break;
            case GL_FLOAT: glUniform1f(location, material.GetFloat(name)); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &vector.x); break;
            case GL_SAMPLER_2D:
                textures_.Bind(material.GetTexture(name).get(), ++unit);
                glUniform1i(location, unit);
                break;
            default: break;
        }
    }
}

const Program& ScenePainter::ProgramFor(const Material& material, unsigned variant) {
    // The bits matter as much as the material: kSkinned | kShadowPass is 5 and defines both
    // SKINNED and SHADOW_PASS. What the text below takes from the material must be part of
    // ProgramKey, or two different programs would share an entry.
    const std::pair key{material.Summarise().ProgramKey, variant};
    if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

    std::string defines = fmt::format("#define MAX_BONES {}\n", kMaxBones);
    const auto define = [&defines](std::string_view name, bool on) {
        if (on) defines += fmt::format("#define {}\n", name);
    };
    for (const std::string& keyword : material.Keywords()) define(keyword, true);
    define("TEXTURED", material.Summarise().IsTextured);
    define("SKINNED", variant & kSkinned);
    define("POINT_LIGHTS", variant & kPointLights);
    define("SHADOW_PASS", variant & kShadowPass);

    const std::string fragmentFile = variant & kShadowPass ? "shadow.frag" : material.Shader() + ".frag";
    // A map does not move its entries when it grows, so the reference stays good while PaintCalls
    // holds it.
    return programs_.try_emplace(key, material.Shader() + ".vert", fragmentFile, defines).first->second;
}

}  // namespace tavo::gl
