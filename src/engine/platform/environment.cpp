/*
 * Keeps the start-up choices in the engine's state and works out the default data folder from
 * environment variables.
 */
#include "engine/platform/environment.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct Environment {
    bool Development = false;
    std::filesystem::path Folder;
};

std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as none, so the folder never depends on the working
    // directory.
    return value && *value == '/' ? value : "";
}

}  // namespace

bool IsDevelopmentBuild() {
    return EngineState<Environment>().Development;
}

void SetDevelopmentBuild(bool development) {
    EngineState<Environment>().Development = development;
}

const std::filesystem::path& DataFolder() {
    // An empty folder means that none is set; returning it would make paths joined to it relative.
    if (!HasDataFolder()) throw std::logic_error("No data folder has been set");
    return EngineState<Environment>().Folder;
}

bool HasDataFolder() {
    return !EngineState<Environment>().Folder.empty();
}

void SetDataFolder(std::filesystem::path folder) {
    EngineState<Environment>().Folder = std::move(folder);
}

std::filesystem::path DefaultDataFolder() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "tavo";
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/tavo";
    return {};
}

}  // namespace tavo
