#pragma once
// Puts the device's audio into the mode live voice needs (normal mode, speakerphone on) while
// the application is in front, and gives the user's own mode back when it leaves.
//
// Bind it under all its interfaces: the container's start hook (Initialize) takes the game
// settings. A pause restores the user's state; the resume after it reads the user's state
// again (it may have changed meanwhile) and applies the game settings anew; quitting restores
// and ends it. A resume with no pause before it changes nothing, so the state saved at start
// is never overwritten by the game's own settings.

#include "Scripts/Services/Android/AudioLibrary.hpp"
#include "Scripts/Services/Audio/IAudioService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Services::Audio {

class AudioService final : public IAudioService, public engine::IInitializable {
public:
    // The device's audio state before the application changed it.
    struct Values {
        Android::AudioLibrary::Mode Mode = Android::AudioLibrary::Mode::MODE_NORMAL;
        bool IsSpeakerphoneOn = false;
    };

    void Initialize() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    bool initialized() const { return _initialized; }
    const Values& initialValues() const { return _initialValues; }

private:
    void TakeGameSettings();
    void Restore();

    bool _initialized = false;
    bool _gameSettingsApplied = false;
    Values _initialValues;
};

}  // namespace Mafia::Services::Audio
