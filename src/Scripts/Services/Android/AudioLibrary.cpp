/*
 * Passes enums to Java as their 32-bit values and casts the integers that come back. The value_or
 * in each getter covers an inactive bridge, a Java exception and a result of another type alike,
 * so a caller can't tell a default from a real answer.
 */
#include "Scripts/Services/Android/AudioLibrary.hpp"

namespace Mafia::Services::Android {

AudioLibrary::Mode AudioLibrary::GetMode() { return static_cast<Mode>(CallInt("getMode").value_or(0)); }

void AudioLibrary::SetMode(Mode mode) { CallVoid("setMode", {static_cast<std::int32_t>(mode)}); }

bool AudioLibrary::IsSpeakerphoneOn() { return CallBool("isSpeakerphoneOn").value_or(true); }

void AudioLibrary::SetSpeakerphoneOn(bool on) { CallVoid("setSpeakerphoneOn", {on}); }

AudioLibrary::RingerMode AudioLibrary::GetRingerMode() {
    return static_cast<RingerMode>(CallInt("getRingerMode").value_or(2));
}

void AudioLibrary::SetRingerMode(RingerMode mode) { CallVoid("setRingerMode", {static_cast<std::int32_t>(mode)}); }

}  // namespace Mafia::Services::Android
