/*
 * Turns one part of an effect recipe into a VisualMaker, a function that adds a visual to an
 * object. ReadVisual reads the look, then passes the fields to the reader for the part's "kind".
 * That reader fills a prototype by asking PartFields for keys, and MakerOf wraps the prototype in
 * the function. An absent key leaves the prototype's default alone. Asking for a key also marks it
 * as understood, so a reader should ask only for what its kind uses.
 */
#include "engine/effects/recipe/visual_reader.h"

#include <memory>
#include <utility>

#include "engine/effects/line_effect.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/shape_atlas.h"
#include "engine/effects/trail.h"
#include "engine/models/model.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

/// A list's entries, or a lone value as the only one.
std::vector<DataNode> OneOrMore(const DataNode& field) {
    std::vector<DataNode> values = field.IsList() ? field.Items() : std::vector{field};
    // Callers build a Curve straight from the result and rely on it holding at least one value.
    if (values.empty()) field.Fail("needs a value");
    return values;
}

void ReadCurve(PartFields& fields, std::string_view key, Curve<float>& curve) {
    const std::optional<DataNode> field = fields.Find(key);
    if (!field) return;
    std::vector<float> values;
    for (const DataNode& value : OneOrMore(*field)) values.push_back(value.As<float>());
    curve = Curve(std::move(values));
}

void ReadRange(PartFields& fields, std::string_view key, FloatRange& range) {
    if (const std::optional<DataNode> field = fields.Find(key)) {
        const auto bounds = field->As<Vector2>();
        // The bounds are taken as written, without a check that the first is the smaller: [1, 3]
        // gives a Min of 1 and a Max of 3.
        range = {bounds.x, bounds.y};
    }
}

/// For a value that something is divided by.
void ReadPositive(PartFields& fields, std::string_view key, float& value) {
    fields.Read(key, value);
    // Only a value from the recipe is checked, so a default of 0 may stand. A line's life is 0 by
    // default and then never fades, which a recipe gets by leaving "life" out, as writing 0 is
    // refused.
    if (fields.Find(key) && value <= 0) fields.Find(key)->Fail("must be above 0");
}

/// The palette's entry that `field` names, or else the field itself.
DataNode ThroughPalette(const DataNode& field, const DataNode& palette) {
    // A name that the palette lacks is passed on unchanged, so a recipe can write either a palette
    // name or the value itself.
    return palette.Find(field.As<std::string>()).value_or(field);
}

EffectLook ReadLook(PartFields& fields, const DataNode& shape, const DataNode& palette) {
    const std::optional<int> cell = EngineState<ShapeAtlas>().Find(shape.As<std::string>());
    if (!cell) shape.Fail("unknown shape \"" + shape.As<std::string>() + "\"");
    EffectLook look{.Shape = *cell};
    if (const std::optional<DataNode> field = fields.Find("color")) {
        std::vector<Color> colors;
        // Each entry goes through the palette by itself, so one list can mix palette names with
        // colours written out.
        for (const DataNode& color : OneOrMore(*field)) colors.push_back(ThroughPalette(color, palette).As<Color>());
        look.Colors = Curve(std::move(colors));
    }
    ReadCurve(fields, "alpha", look.Alpha);
    fields.Read("additive", look.Additive);
    return look;
}

void ReadEmissionShape(PartFields& fields, EmissionShape& shape) {
    if (const std::optional<DataNode> from = fields.Find("from")) {
        using enum EmissionShapeType;
        // Mesh cannot be chosen here, since it needs a Surface and no key in this reader fills
        // one.
        shape.Type = from->AsOneOf<EmissionShapeType>({{"sphere", Sphere},
                                                       {"shell", Shell},
                                                       {"dome", Dome},
                                                       {"cone", Cone},
                                                       {"disc", Disc},
                                                       {"ring", Ring},
                                                       {"box", Box},
                                                       {"line", Line}});
    }
    fields.Read("radius", shape.Radius);
    fields.Read("angle", shape.Angle);
    fields.Read("length", shape.Length);
    fields.Read("evenly", shape.Evenly);
    fields.Read("offset", shape.Position);
    fields.Read("aim", shape.Rotation);
    // Applies before "aim" and "offset". As a box is a unit cube, an extent of [4, 1, 2] makes it
    // 4 wide, 1 high and 2 deep.
    fields.Read("extent", shape.Scale);
}

void ReadBirths(PartFields& fields, ParticleSettings& settings) {
    fields.Read("burst", settings.Burst);
    fields.Read("every", settings.BurstPeriod);
    fields.Read("rate", settings.Rate);
    fields.Read("for", settings.Duration);
    fields.Read("hold", settings.Holds);
    ReadRange(fields, "life", settings.Life);
    // Both ends are tested because the bounds may come in either order, so [2, 0] fails as well.
    // The default life of 1 passes, which means that the field is present whenever Find is
    // dereferenced here. A life of 0 would make ParticleSystem divide by 0 when it works out
    // progress.
    if (std::min(settings.Life.Min, settings.Life.Max) <= 0) fields.Find("life")->Fail("must be above 0");
}

// Speed and velocity add up: a speed of 1 straight up with a velocity of [0, 2, 0] starts a
// particle at 3 a second at a scale of 1. Velocity turns with the emitter, while gravity keeps to
// the world's vertical.
void ReadMotion(PartFields& fields, ParticleSettings& settings) {
    fields.Read("follow", settings.FollowsEmitter);
    fields.Read("floor", settings.OnFloor);
    ReadRange(fields, "speed", settings.Speed);
    fields.Read("velocity", settings.Velocity);
    fields.Read("gravity", settings.Gravity);
    fields.Read("drag", settings.Drag);
    fields.Read("orbit", settings.Orbit);
    fields.Read("pull", settings.Pull);
    fields.Read("wobble", settings.Wobble);
}

void ReadFigure(PartFields& fields, ParticleSettings& settings) {
    if (const std::optional<DataNode> facing = fields.Find("facing")) {
        using enum ParticleFacing;
        // "motion" only turns the shape along its course. What lengthens a quad is "stretch", and
        // it does so under the other facings too.
        settings.Facing = facing->AsOneOf<ParticleFacing>({{"camera", Camera},
                                                           {"motion", Stretched},
                                                           {"upright", Upright},
                                                           {"along", Along},
                                                           {"flat", Flat},
                                                           {"front", Front}});
    }
    ReadRange(fields, "size", settings.Size);
    if (const std::optional<DataNode> sides = fields.Find("sides")) {
        const auto size = sides->As<Vector2>();
        // Two numbers set three axes, with the width used again as a body's depth: [0.2, 1]
        // becomes 0.2, 1, 0.2. From then on "size" has no effect on the particle.
        settings.SizePerAxis = Vector3(size, size.x);
    }
    ReadCurve(fields, "grow", settings.Growth);
    fields.Read("stretch", settings.Stretch);
    fields.Read("pivot", settings.Pivot);
    fields.Read("mirror", settings.Mirrors);
    fields.Read("nearer", settings.Nearer);
    ReadRange(fields, "rotation", settings.Rotation);
    ReadRange(fields, "spin", settings.Spin);
}

void ReadBody(PartFields& fields, ParticleSettings& settings) {
    const std::optional<DataNode> body = fields.Find("body");
    if (!body) return;
    settings.Body = LoadModel(body->As<std::string>()).RootMesh();
    if (!settings.Body) body->Fail("has no shapes outside its nodes");
    // These keys are asked for only when there is a body. On a part without one they stay unasked,
    // so RefuseUnread reports them instead of letting them pass without effect.
    fields.Read("tumble", settings.Tumbles);
    fields.Read("rim", settings.Rim);
}

template <class Visual>
VisualMaker MakerOf(std::shared_ptr<Visual> original, PartFields& fields) {
    fields.Read("order", original->Order);
    // The function shares ownership of the prototype, which therefore lives as long as the maker
    // does and can serve for many objects. The prototype has to be complete by then, apart from
    // the order read just above.
    return [original](SceneObject& object) -> EffectVisual& { return object.Add<Visual>(*original); };
}

VisualMaker ReadParticles(PartFields& fields, const EffectLook& look, float delay) {
    auto system = std::make_shared<ParticleSystem>();
    // This replaces the whole of Settings, so it must come before the readers below, whose values
    // it would otherwise wipe out.
    system->Settings = {.Delay = delay, .Look = look};
    ReadBirths(fields, system->Settings);
    ReadMotion(fields, system->Settings);
    ReadFigure(fields, system->Settings);
    ReadBody(fields, system->Settings);
    ReadEmissionShape(fields, system->Shape);
    return MakerOf(system, fields);
}

VisualMaker ReadLine(PartFields& fields, const EffectLook& look) {
    auto line = std::make_shared<LineEffect>();
    line->Look = look;
    // Without "points" the line keeps its default, from the object's origin to one unit forward.
    // Fewer than two points give an empty course, and nothing shows.
    if (const std::optional<DataNode> points = fields.Find("points")) line->Points = points->AsList<Vector3>();
    ReadCurve(fields, "width", line->Width);
    fields.Read("tiling", line->Tiling);
    fields.Read("scroll", line->Scroll);
    ReadPositive(fields, "life", line->Life);
    ReadCurve(fields, "fade", line->Fade);
    fields.Read("wave", line->Wave);
    // Course divides by the wave length even when "wave" is 0, so the check does not depend on
    // whether the line waves.
    ReadPositive(fields, "waveLength", line->WaveLength);
    fields.Read("waveSpeed", line->WaveSpeed);
    fields.Read("jag", line->Jag);
    fields.Read("jagRate", line->JagRate);
    return MakerOf(line, fields);
}

VisualMaker ReadTrail(PartFields& fields, const EffectLook& look) {
    auto trail = std::make_shared<Trail>();
    trail->Look = look;
    ReadCurve(fields, "width", trail->Width);
    ReadPositive(fields, "life", trail->Life);
    return MakerOf(trail, fields);
}

}  // namespace

VisualMaker ReadVisual(PartFields& fields, const PartSetting& setting) {
    const std::optional<DataNode> shape = fields.Find("shape");
    // A part without a shape gets an empty maker and no error, and none of its other fields are
    // asked for here.
    if (!shape) return {};
    const EffectLook look = ReadLook(fields, ThroughPalette(*shape, setting.Palette), setting.Palette);
    const std::optional<DataNode> kind = fields.Find("kind");
    if (!kind) return ReadParticles(fields, look, setting.Delay);
    // ReadLine and ReadTrail share one signature, so the name picks a function pointer that is
    // called at once. A new kind has to take the same arguments. The delay goes to particles alone
    // and is not passed on here.
    return kind->AsOneOf<decltype(&ReadLine)>({{"line", &ReadLine}, {"trail", &ReadTrail}})(fields, look);
}

}  // namespace tavo
