// Draws dressed heroes into one PNG file: outfits from several sides, strips of frames, or the pictures of the gear.

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_animator.h"
#include "engine/models/model.h"
#include "engine/render/capture.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"
#include "scenes/arena/hero/hero_model.h"
#include "scenes/arena/hero/wardrobe.h"

namespace tavo {
namespace {

constexpr Color kBackdrop = Color::Hex(0x56657A);

// The lists multiply: 2 heroes, 1 state, 3 times and 2 yaws make 12 pictures. Pitch is in degrees,
// Height and Aim are in scene units, and Cell is in pixels.
struct HeroSheetOptions {
    std::vector<std::string> Heroes;
    std::string Output = "sheet.png";
    std::vector<std::string> States{"IdleNoWeapon"};
    std::vector<float> Times{0};
    std::vector<float> Yaws{205};
    float Pitch = 10;
    float Height = 2.6f;
    float Aim = 1.1f;
    int Cell = 400;
    int Columns = 6;
    bool Gear = false;
};

/// Words such as "female", "set=2", "color=1", "right=121" and "hair=3"; a bare id goes to the slot that has it.
SceneObject& MakeHero(const std::string& description) {
    // "female" contains "male", so the longer word is the one to look for. A description with
    // neither word gives a male hero.
    const bool male = description.find("female") == std::string::npos;
    SceneObject& hero = SceneObject::Create("Hero", [male](SceneObject& object) { AddHeroModel(object, male); });
    auto& dresser = *hero.Get<CharacterDresser>();
    std::vector<int> armor = dresser.EmptyArmorIds();
    CharacterDresser::WeaponIds weapons{kNoItem, kNoItem};
    int set = 0;
    // Hands out pointers into armor, so the vector must keep its size for as long as fields is in
    // use.
    const auto slot = [&armor](ItemType type) { return &armor[SlotIndex(type)]; };
    // Maps each name to the number it sets. Hair colour is written straight into the dresser, the
    // others into locals that are passed on below.
    const std::map<std::string, int*> fields{{"set", &set},
                                             {"color", &dresser.HairColorIndex},
                                             {"right", &weapons[0]},
                                             {"left", &weapons[1]},
                                             {"skin", slot(ItemType::Skin)},
                                             {"hair", slot(ItemType::Hair)},
                                             {"beard", slot(ItemType::Beard)},
                                             {"scar", slot(ItemType::Scar)},
                                             {"feature", slot(ItemType::FaceFeature)}};
    *slot(ItemType::Skin) = 0;
    std::istringstream words(description);
    for (std::string word; words >> word;) {
        // An unknown name makes at() throw and a value that is no number makes stoi throw, so a
        // mistyped description ends the run.
        if (const size_t sign = word.find('='); sign != std::string::npos) {
            *fields.at(word.substr(0, sign)) = std::stoi(word.substr(sign + 1));
        } else if (!word.ends_with("male")) {
            // Tries the id in each armor slot's catalogue, which relies on ItemsAssets having the
            // same order as armor. An id found nowhere changes nothing. Weapons are not reached
            // this way and need "right=" or "left=".
            for (size_t i = 0; i < armor.size(); ++i) {
                if (dresser.ItemsAssets[i] && dresser.ItemsAssets[i]->GetItem(std::stoi(word)))
                    armor[i] = std::stoi(word);
            }
        }
    }
    // Comes after all words are read, because the hair colour and the ids have to be in place when
    // the dresser applies them.
    dresser.UpdateCharEquipment(armor, weapons);
    hero.Get<CharacterAnimator>()->SetAnimationController(set);
    // Holds the animation still, so the engine step before a capture does not move the pose away
    // from the requested time.
    hero.Get<Animator>()->Speed = 0;
    return hero;
}

Picture DrawHero(SceneObject& hero, float yaw, const HeroSheetOptions& options) {
    constexpr float kFieldOfView = 24;
    // The distance at which options.Height exactly fills the field of view: for 2.6 units and 24
    // degrees, 1.3 / tan(12 degrees), about 6.1.
    const float distance = options.Height / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    Viewpoint eye{.Rotation = FromEuler({options.Pitch, yaw, 0}), .FieldOfView = kFieldOfView, .Aspect = 1};
    eye.Position = kUp * options.Aim - eye.Forward() * distance;
    // The view ends 4 units behind the point aimed at, whatever the distance.
    eye.Far = distance + 4;
    return Capture(SnapshotOf(hero), {.Size = Vector2Int(options.Cell), .Eye = eye, .Background = kBackdrop})->Pixels();
}

std::vector<Picture> DrawHeroes(Engine& engine, const HeroSheetOptions& options) {
    std::vector<Picture> cells;
    for (const std::string& description : options.Heroes) {
        SceneObject& hero = MakeHero(description);
        // The dais becomes a child of the hero so that the snapshot of the hero includes it.
        // Heroes made earlier stay in the scene but are not part of that snapshot.
        LoadModel("dev/dais").Instantiate(&hero);
        for (const std::string& state : options.States) {
            for (const float time : options.Times) {
                hero.Get<Animator>()->Play(state, time);
                // Lets the engine apply the pose that Play has chosen. One step serves all yaws,
                // since only the camera changes between them.
                engine.Step(0.01f);
                for (const float yaw : options.Yaws) cells.push_back(DrawHero(hero, yaw, options));
            }
        }
    }
    return cells;
}

std::vector<Picture> DrawGear() {
    std::vector<Picture> cells;
    for (const EquipmentCatalogue& catalogue : HeroCatalogues()) {
        // Skips an empty catalogue and otherwise goes on until an index has no item, so no count
        // is needed.
        for (int i = 0; catalogue && catalogue->GetItemByIndex(i); ++i) {
            const SpritePtr& image = catalogue->GetItemByIndex(i)->Item->ItemImage;
            if (image) cells.push_back(image->Source->Pixels());
        }
    }
    return cells;
}

// Lays the cells out in rows from the top left, on a grid as wide and high as the first cell's
// width.
Picture Tile(const std::vector<Picture>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // With no cells at all, at() throws instead of reading past the end, and main reports it.
    const int side = cells.at(0).Width();
    const int rows = (count + columns - 1) / columns;
    // Fewer cells than columns make a narrower sheet: 4 cells with 6 columns give one row of 4.
    Picture sheet(std::min(columns, count) * side, rows * side, Pixel::From(kBackdrop));
    // Blending lets the backdrop show through transparent parts of the gear's pictures. The row is
    // flipped because blocks are placed from the bottom up.
    for (int i = 0; i < count; ++i) sheet.BlendBlock(i % columns * side, (rows - 1 - i / columns) * side, cells[i]);
    return sheet;
}

int RunHeroSheet(int argc, char** argv) {
    HeroSheetOptions options;
    CLI::App app("Draws every hero in every state at every time from every side, in rows from the top left.");
    app.add_option("heroes", options.Heroes, "Such as \"female hair=2 color=1 401 801 right=171 set=4\"");
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    app.add_option("--state", options.States, "Animation states");
    app.add_option("--time", options.Times, "Seconds into each state");
    app.add_option("--yaw", options.Yaws, "The camera's headings; 180 faces the front");
    app.add_option("--pitch", options.Pitch, "How far the camera looks down");
    app.add_option("--height", options.Height, "How many units a picture is high");
    app.add_option("--aim", options.Aim, "The height that the camera looks at");
    app.add_option("--cell", options.Cell, "The side of each picture")->check(CLI::Range(16, 2048));
    // Tile divides by this number, so zero must be refused here.
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_flag("--gear", options.Gear, "The pictures of all gear instead");
    CLI11_PARSE(app, argc, argv);

    // Made before any drawing, and kept until the sheet is done, since the heroes live in its
    // scene.
    Engine engine;
    const Picture sheet = Tile(options.Gear ? DrawGear() : DrawHeroes(engine, options), options.Columns);
    if (const std::error_code error = WritePng(options.Output, sheet)) throw std::system_error(error, options.Output);
    return 0;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
    try {
        return tavo::RunHeroSheet(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
