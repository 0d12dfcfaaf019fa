#pragma once
// Where the voice comes from and goes to. The voice-chat system pulls one 20 ms frame from its
// input and pushes one mixed frame to its output per 20 ms of frame time. By default it has a
// silent input and a recording output (tests, headless runs); the WAV-file pair is for trying
// the voice by hand.

#include "engine/voice/VoiceCodec.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace engine::voice {

class IVoiceInput {
public:
    virtual ~IVoiceInput() = default;
    // Fills the frame; silence when there is nothing to say.
    virtual void Read(std::span<std::int16_t> frame) = 0;
};

class IVoiceOutput {
public:
    virtual ~IVoiceOutput() = default;
    virtual void Write(std::span<const std::int16_t> frame) = 0;
};

// Silence, unless samples were queued: those come first, in order.
class SilentVoiceInput final : public IVoiceInput {
public:
    void Read(std::span<std::int16_t> frame) override;
    void Queue(std::span<const std::int16_t> samples) { _queued.insert(_queued.end(), samples.begin(), samples.end()); }
    std::size_t queued() const { return _queued.size(); }

private:
    std::deque<std::int16_t> _queued;
};

// Keeps the newest `capacity` frames it was given.
class RecordingVoiceOutput final : public IVoiceOutput {
public:
    explicit RecordingVoiceOutput(std::size_t capacity = 500) : _capacity(capacity) {}
    void Write(std::span<const std::int16_t> frame) override;
    const std::deque<std::vector<std::int16_t>>& frames() const { return _frames; }
    std::size_t framesWritten() const { return _written; }
    void Clear() { _frames.clear(); }

private:
    std::size_t _capacity;
    std::deque<std::vector<std::int16_t>> _frames;
    std::size_t _written = 0;
};

// A 16-bit PCM WAV file at 48 kHz, mono or stereo (mixed down), read whole when opened and
// played once; silence after its end. Throws std::runtime_error for a file it cannot use.
class WavFileVoiceInput final : public IVoiceInput {
public:
    explicit WavFileVoiceInput(const std::filesystem::path& path);
    void Read(std::span<std::int16_t> frame) override;
    bool finished() const { return _next >= _samples.size(); }

private:
    std::vector<std::int16_t> _samples;
    std::size_t _next = 0;
};

// Writes what is played into a mono 48 kHz 16-bit WAV file; the header's sizes are brought up
// to date after every frame, so the file is whole whenever the program stops.
class WavFileVoiceOutput final : public IVoiceOutput {
public:
    // Throws std::runtime_error when the file cannot be made.
    explicit WavFileVoiceOutput(const std::filesystem::path& path);
    void Write(std::span<const std::int16_t> frame) override;

private:
    std::ofstream _file;
    std::uint32_t _dataBytes = 0;
};

}  // namespace engine::voice
