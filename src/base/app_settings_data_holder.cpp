/*
 * Fills the settings record with the version number from the configuration.
 */
#include "base/app_settings_data_holder.h"

#include "engine/platform/config.h"

namespace tavo {

AppSettingsDataHolder AppSettingsDataHolder::Load() {
    return {.AppVersion = Config::Int("AppVersion")};
}

}  // namespace tavo
