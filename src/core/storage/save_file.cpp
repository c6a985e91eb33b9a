/*
 * Queues whole-file writes in the background, where their order leaves the latest content of a
 * path on disk.
 */
#include "core/storage/save_file.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "engine/time/background.h"

namespace tavo {

void SaveFileInBackground(std::filesystem::path path, std::string content) {
    // The task owns both strings, as it may run after the caller has returned.
    EngineState<Background>().RunInOrder([path = std::move(path), content = std::move(content)] {
        if (const std::error_code error = WriteFileAtomically(path, content)) {
            Log::Warning("{} cannot be written: {}", path.string(), error.message());
        }
    });
}

}  // namespace tavo
