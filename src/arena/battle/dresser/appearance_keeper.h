#pragma once

namespace tavo {

/// Saves the look that was drawn for a hero who had none. A component of the lobby implements it, and is found among
/// the loaded scenes; a battle has none.
class AppearanceKeeper {
public:
    virtual ~AppearanceKeeper() = default;

    virtual void SaveAppearance(int skin, int beard, int hair, int hairColor, int decalOne, int decalTwo) = 0;
};

}  // namespace tavo
