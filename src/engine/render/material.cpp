/*
 * Stores a material's properties and keywords in sorted order and derives a summary with two keys
 * from them. Changes clear `summarised_`, and the next Summarise works everything out again.
 * ProgramKey covers what selects the shader's text; BatchKey adds the queue and each property
 * outside the paint. Sorting makes the keys independent of the order in which things were set.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace tavo {
namespace {

// These are left out of BatchKey, so PaintOf must carry each of them; otherwise materials drawn
// together would show one another's values.
constexpr std::array<std::string_view, 5> kPaintProperties{"_Color", "_Base_color", "_Detail_color", "_AO_shift",
                                                           "_Edge_wear"};
constexpr float kDefaultEdgeWear = 0.35f;

void MixInto(uint64_t& key, std::string_view bytes) {
    // Multiplying after each step makes the order count, so the same parts in another order give
    // another key.
    key = (key ^ std::hash<std::string_view>{}(bytes)) * 0x9E3779B97F4A7C15u + 1;
}

template <class T>
void MixValueInto(uint64_t& key, const T& value) {
    // A texture counts by its address: two textures with equal pixels still keep materials apart.
    if constexpr (std::same_as<T, TexturePtr>) {
        MixValueInto(key, reinterpret_cast<uintptr_t>(value.get()));
    } else {
        MixInto(key, {reinterpret_cast<const char*>(&value), sizeof value});
    }
}

Material::Paint PaintOf(const Material& material) {
    const Color base = material.GetColor("_Base_color");
    const Color detail = material.GetColor("_Detail_color", base);
    // A pixel's alpha cannot be negative, so -1..1 is moved to 0..1: a shift of -1 becomes 0, and
    // 0 becomes 0.5.
    return {material.GetColor("_Color"), Pixel::From(base.WithAlpha(material.GetFloat("_AO_shift") * 0.5f + 0.5f)),
            Pixel::From(detail.WithAlpha(material.GetFloat("_Edge_wear", kDefaultEdgeWear)))};
}

}  // namespace

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    summarised_ = false;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Vector4 value = Get(name, fallback.Rgba());
    return {value.r, value.g, value.b, value.a};
}

const Material::Value* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::Name);
    return found == properties_.end() ? nullptr : &found->Content;
}

void Material::Set(std::string_view name, Value value) {
    auto place = std::ranges::lower_bound(properties_, name, std::less(), &Property::Name);
    // Inserting at the lower bound keeps the order. The 0 is replaced at once, and the new value
    // may have another type; a getter of the old type then returns its fallback.
    if (place == properties_.end() || place->Name != name) place = properties_.insert(place, {std::string(name), 0});
    place->Content = std::move(value);
    summarised_ = false;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Beyond saving work, this ensures that the keyword is there when it is erased below.
    if (on == HasKeyword(keyword)) return;
    const auto place = std::ranges::lower_bound(keywords_, keyword, std::less());
    if (on) {
        keywords_.emplace(place, keyword);
    } else {
        keywords_.erase(place);
    }
    summarised_ = false;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::binary_search(keywords_, keyword, std::less());
}

void Material::SetRenderQueue(int queue) {
    renderQueue_ = queue;
    summarised_ = false;
}

void Material::SetBlending(Blending blending) {
    using enum BlendFactor;
    const bool solid = blending == Blending::Opaque || blending == Blending::Cutout;
    const bool weighted = blending == Blending::Alpha || blending == Blending::Additive;
    const BlendFactor behind = blending == Blending::Additive ? One : OneMinusSourceAlpha;

    // Alpha gives SourceAlpha and OneMinusSourceAlpha, Premultiplied One and OneMinusSourceAlpha,
    // Additive SourceAlpha and One, and the solid kinds One and Zero.
    SetInt("_SrcBlend", static_cast<int>(weighted ? SourceAlpha : One));
    SetInt("_DstBlend", static_cast<int>(solid ? Zero : behind));
    SetInt("_ZWrite", solid ? 1 : 0);
    SetKeyword("_ALPHATEST_ON", blending == Blending::Cutout);
    SetKeyword("_ALPHABLEND_ON", weighted);
    SetKeyword("_ALPHAPREMULTIPLY_ON", blending == Blending::Premultiplied);
    const int solidQueue = blending == Blending::Cutout ? kCutoutQueue : -1;
    SetRenderQueue(solid ? solidQueue : kTransparentQueue);
}

const Material::Summary& Material::Summarise() const {
    if (std::exchange(summarised_, true)) return summary_;
    summary_ = {.Colors = PaintOf(*this),
                .Source = static_cast<BlendFactor>(GetInt("_SrcBlend", static_cast<int>(BlendFactor::One))),
                .Destination = static_cast<BlendFactor>(GetInt("_DstBlend")),
                .WritesDepth = GetInt("_ZWrite", 1) != 0,
                .TestsDepth = GetInt("_ZTest", 1) != 0,
                .CullsBack = GetInt("_Cull", 1) != 0,
                .IsTextured = GetTexture("_MainTex") != nullptr};

    // The assignment above has put both keys back to 0, so equal content gives equal keys however
    // often it is worked out.
    MixInto(summary_.ProgramKey, shader_);
    MixValueInto(summary_.ProgramKey, summary_.IsTextured);
    for (const std::string& keyword : keywords_) MixInto(summary_.ProgramKey, keyword);

    uint64_t& key = summary_.BatchKey = summary_.ProgramKey;
    // The effective queue, so that -1 and kOpaqueQueue can be drawn together.
    MixValueInto(key, EffectiveQueue());
    for (const auto& [name, content] : properties_) {
        if (std::ranges::find(kPaintProperties, name) != kPaintProperties.end()) continue;
        MixInto(key, name);
        std::visit([&key](const auto& value) { MixValueInto(key, value); }, content);
    }
    return summary_;
}

}  // namespace tavo
