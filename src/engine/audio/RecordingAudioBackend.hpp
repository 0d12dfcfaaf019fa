#pragma once
// A backend that sounds nothing and records everything it is told, stamped with the
// mixer's clock: the backend of tests and of the headless run. It keeps the newest
// `capacity` records (a long headless run does not grow without end) and the voices
// sounding now.

#include "engine/audio/IAudioBackend.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

struct AudioRecord {
    enum class Kind : std::uint8_t { Play, OneShot, Stop, End, Pause, Resume, Volume, Seek };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string source;
    std::string clip;
    double volume = 0.0;  // the voice's effective volume at that moment
    bool loop = false;
    double offset = 0.0;  // Play, OneShot, Seek: seconds into the clip
    double time = 0.0;    // the mixer's clock
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string source;
        AudioClipPtr clip;
        double volume = 0.0;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };

    explicit RecordingAudioBackend(std::size_t capacity = 4096);

    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice, StopReason reason) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, double volume) override;
    void Seek(VoiceId voice, double seconds) override;
    void Update(double time) override { _time = time; }

    const std::deque<AudioRecord>& records() const { return _records; }
    std::vector<AudioRecord> RecordsOf(AudioRecord::Kind kind) const;
    std::size_t Count(AudioRecord::Kind kind) const;
    std::size_t dropped() const { return _dropped; }  // records pushed out by newer ones
    void Clear();

    std::vector<Voice> voices() const;  // sounding (or paused) now, in start order
    bool IsSounding(std::string_view clip) const;  // a voice of that clip, not paused
    double now() const { return _time; }

private:
    void Record(AudioRecord::Kind kind, const Voice& voice, double offset = 0.0);

    std::size_t _capacity;
    std::deque<AudioRecord> _records;
    std::size_t _dropped = 0;
    std::map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
    double _time = 0.0;
};

}  // namespace engine::audio
