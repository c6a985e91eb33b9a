#pragma once

namespace tavo {

/// What the client knows of its own build.
struct AppSettingsDataHolder {
    /// From the settings file.
    static AppSettingsDataHolder Load();

    int AppVersion = 0;  ///< Sent with every sign-in; the server turns away an outdated one.
};

}  // namespace tavo
