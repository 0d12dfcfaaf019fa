#pragma once
// The device's audio mode while the application is in front: the pause and quit
// notifications of the application reach it here.

namespace Mafia::Services::Audio {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace Mafia::Services::Audio
