#pragma once
// The bridge to the audio manager through the native library: the device's audio mode,
// speakerphone and ringer mode.

#include "Scripts/Services/Android/AndroidLibrary.hpp"

#include <cstdint>

namespace Mafia::Services::Android {

class AudioLibrary final : public AndroidLibrary<AudioLibrary> {
public:
    // The values are the Android audio manager's.
    enum class Mode : std::int32_t {
        MODE_INVALID = -2,
        MODE_CURRENT = -1,
        MODE_NORMAL = 0,
        MODE_RINGTONE = 1,
        MODE_IN_CALL = 2,
        MODE_IN_COMMUNICATION = 3,
        MODE_CALL_SCREENING = 4,
    };
    enum class RingerMode : std::int32_t {
        RINGER_MODE_SILENT = 0,
        RINGER_MODE_VIBRATE = 1,
        RINGER_MODE_NORMAL = 2,
    };

    AudioLibrary() = default;

    // When not Active: MODE_NORMAL, true and RINGER_MODE_NORMAL; the setters do nothing.
    Mode GetMode();
    void SetMode(Mode mode);
    bool IsSpeakerphoneOn();
    void SetSpeakerphoneOn(bool on);
    RingerMode GetRingerMode();
    void SetRingerMode(RingerMode mode);
};

}  // namespace Mafia::Services::Android
