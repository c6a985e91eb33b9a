#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace tavo {

/// The values of the integer properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, DestinationColor = 2, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// The usual ways to combine a surface with what is behind it.
enum class Blending { Opaque, Cutout, Alpha, Premultiplied, Additive };

/// Lower queues are drawn first. Those above kLastOpaqueQueue are drawn after the sky, far to near, and cast no shadow.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCutoutQueue = 2450;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader with the values of its uniforms; see docs/rendering.md. Copyable; shared by shared_ptr.
///
/// Materials that are equal are drawn together, and so are those that differ only in their paint: "_Color",
/// "_Base_color", "_Detail_color", "_AO_shift" and "_Edge_wear". A copy for each building therefore costs no draw call.
class Material {
public:
    using Value = std::variant<int, float, Vector4, TexturePtr>;

    struct Property {
        std::string Name;
        Value Content;
    };

    /// The paint as it travels with each instance.
    struct Paint {
        Color Tint;
        Pixel Base;    ///< Alpha holds "_AO_shift", −1..1.
        Pixel Detail;  ///< Alpha holds "_Edge_wear", 0..1.
    };

    /// What the renderer needs of the properties, worked out once after each change.
    struct Summary {
        uint64_t ProgramKey = 0;  ///< Equal for the same shader and keywords.
        uint64_t BatchKey = 0;    ///< Equal for materials that can be drawn together.
        Paint Colors;
        BlendFactor Source = BlendFactor::One;
        BlendFactor Destination = BlendFactor::Zero;
        bool WritesDepth = true;  ///< "_ZWrite"
        bool TestsDepth = true;   ///< "_ZTest"
        bool CullsBack = true;    ///< "_Cull"
        bool IsTextured = false;  ///< It has a "_MainTex".
    };

    /// `shader` names the pair assets/shaders/<shader>.vert and .frag; "standard" is lit, "unlit" is not.
    explicit Material(std::string shader = "standard") : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);

    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value.Rgba()); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    int GetInt(std::string_view name, int fallback = 0) const { return Get(name, fallback); }
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Vector4 GetVector(std::string_view name) const { return Get(name, Vector4(0)); }
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    TexturePtr GetTexture(std::string_view name) const { return Get(name, TexturePtr()); }
    const Value* Find(std::string_view name) const;
    const std::vector<Property>& Properties() const { return properties_; }

    /// A keyword that is on is defined in the shader's text.
    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords_; }

    /// −1, as at first, stands for kOpaqueQueue.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue);
    int EffectiveQueue() const { return renderQueue_ < 0 ? kOpaqueQueue : renderQueue_; }

    /// Sets "_SrcBlend", "_DstBlend", "_ZWrite", the keywords "_ALPHATEST_ON", "_ALPHABLEND_ON" and
    /// "_ALPHAPREMULTIPLY_ON", and the queue.
    void SetBlending(Blending blending);
    void SetDoubleSided(bool doubleSided) { SetInt("_Cull", doubleSided ? 0 : 1); }

    const Summary& Summarise() const;

    std::string Name;

private:
    void Set(std::string_view name, Value value);

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : fallback;
    }

    std::string shader_;
    std::vector<Property> properties_;   ///< Sorted by name.
    std::vector<std::string> keywords_;  ///< Sorted.
    int renderQueue_ = -1;
    mutable Summary summary_;
    mutable bool summarised_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tavo
