#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavo {

struct Score;

/// A sound effect or a piece of music, written as notes. It is synthesised only if there is a device to hear it on.
class AudioClip {
public:
    /// The recipe assets/audio/<name>.json, such as "effects/button_click"; read once per engine. Throws AssetError.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    AudioClip(std::string name, std::shared_ptr<const Score> score);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Score>& Notes() const { return score_; }

    /// In seconds, with the last echo.
    float Length() const;

private:
    std::string name_;
    std::shared_ptr<const Score> score_;
};

}  // namespace tavo
