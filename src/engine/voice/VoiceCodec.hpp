#pragma once
// The voice's audio format and its Opus coding: mono, 48 kHz, 16-bit samples, 20 ms frames.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace engine::voice {

inline constexpr int kSampleRate = 48000;
inline constexpr std::size_t kFrameSamples = 960;  // 20 ms
inline constexpr double kFrameSeconds = 0.02;

// The root mean square of the samples (0 to 32768).
double FrameRms(std::span<const std::int16_t> samples);

class VoiceEncoder {
public:
    // Throws std::runtime_error when Opus cannot make an encoder.
    explicit VoiceEncoder(int bitrate = 24000, int complexity = 5);
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;

    // One frame of kFrameSamples samples (fewer are padded with silence) into one packet;
    // empty when Opus fails.
    std::vector<std::uint8_t> Encode(std::span<const std::int16_t> frame);

private:
    OpusEncoder* _encoder = nullptr;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;

    // One packet into kFrameSamples samples; false (and silence) for a packet that does not
    // decode. An empty packet asks Opus to conceal one lost frame.
    bool Decode(std::span<const std::uint8_t> packet, std::vector<std::int16_t>& frame);

private:
    OpusDecoder* _decoder = nullptr;
};

}  // namespace engine::voice
