/*
 * Keeps a table of live voices beside a bounded log, and writes a record of the voice's state for
 * the calls it accepts, stamped with the time last passed to Update. An id not in the table is
 * ignored, as is a pause, resume or volume already in force.
 */
#include "engine/audio/RecordingAudioBackend.hpp"

#include <algorithm>

namespace engine::audio {

// At least one record is kept; a capacity of 0 would make Record drop each entry as it is added.
RecordingAudioBackend::RecordingAudioBackend(std::size_t capacity) : _capacity(std::max<std::size_t>(1, capacity)) {}

void RecordingAudioBackend::Record(AudioRecord::Kind kind, const Voice& voice, double offset) {
    _records.push_back({kind, voice.id, voice.source, voice.clip ? voice.clip->name : std::string(), voice.volume,
                        voice.loop, offset, _time});
    while (_records.size() > _capacity) {
        _records.pop_front();
        ++_dropped;
    }
}

VoiceId RecordingAudioBackend::Start(const VoiceRequest& request) {
    // Ids count up from 1, so the 0 of a voice that was not started matches nothing here.
    Voice voice{_next++, request.source, request.clip, request.volume, request.loop, request.oneShot, false};
    Record(request.oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, voice, request.offset);
    _voices.emplace(voice.id, std::move(voice));
    return _next - 1;
}

void RecordingAudioBackend::Stop(VoiceId id, StopReason reason) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    // Recorded before the erase, which destroys the voice the record is copied from.
    Record(reason == StopReason::Ended ? AudioRecord::Kind::End : AudioRecord::Kind::Stop, it->second);
    _voices.erase(it);
}

void RecordingAudioBackend::Pause(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end() || it->second.paused) return;
    it->second.paused = true;
    Record(AudioRecord::Kind::Pause, it->second);
}

void RecordingAudioBackend::Resume(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end() || !it->second.paused) return;
    it->second.paused = false;
    Record(AudioRecord::Kind::Resume, it->second);
}

void RecordingAudioBackend::SetVolume(VoiceId id, double volume) {
    auto it = _voices.find(id);
    if (it == _voices.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    Record(AudioRecord::Kind::Volume, it->second);
}

void RecordingAudioBackend::Seek(VoiceId id, double seconds) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    // The position goes into the log only; the voice entry holds none.
    Record(AudioRecord::Kind::Seek, it->second, seconds);
}

std::vector<AudioRecord> RecordingAudioBackend::RecordsOf(AudioRecord::Kind kind) const {
    std::vector<AudioRecord> out;
    for (const auto& r : _records)
        if (r.kind == kind) out.push_back(r);
    return out;
}

std::size_t RecordingAudioBackend::Count(AudioRecord::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(_records.begin(), _records.end(), [kind](const AudioRecord& r) { return r.kind == kind; }));
}

void RecordingAudioBackend::Clear() {
    // Live voices, the next id and the clock stay, so a later Stop of an older voice is still
    // recorded.
    _records.clear();
    _dropped = 0;
}

std::vector<RecordingAudioBackend::Voice> RecordingAudioBackend::voices() const {
    std::vector<Voice> out;
    out.reserve(_voices.size());
    // The map is ordered by id and ids only grow, which gives the start order.
    for (const auto& [id, voice] : _voices) out.push_back(voice);
    return out;
}

bool RecordingAudioBackend::IsSounding(std::string_view clip) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const auto& entry) {
        return !entry.second.paused && entry.second.clip && entry.second.clip->name == clip;
    });
}

}  // namespace engine::audio
