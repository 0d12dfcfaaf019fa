// The WAV-file devices and the Opus coding of one frame.

#include "voice_support.hpp"

#include "engine/voice/VoiceCodec.hpp"
#include "engine/voice/VoiceDevices.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine::voice;
namespace fs = std::filesystem;

// The process id keeps test processes that run side by side from overwriting each other's files.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("voice-test-" + std::to_string(::getpid()) + "-" + name);
}

// At 48000 samples per second, 0.05 s is 2400 samples, or two and a half frames of 960. The second
// Write passes one and a half frames at once, so a write need not be exactly one frame.
TEST(VoiceDevicesTest, WhatIsPlayedIntoAWavFileReadsBackSampleForSample) {
    const auto path = TempFile("round.wav");
    const auto tone = voicetest::Tone(300, 5000, 0.05);  // two and a half frames
    {
        // The inner scope destroys the output before the file is measured and read. The size is
        // then 44 header bytes plus 2400 × 2, 4844 in all.
        WavFileVoiceOutput out(path);
        out.Write(std::span<const std::int16_t>(tone).first(kFrameSamples));
        out.Write(std::span<const std::int16_t>(tone).subspan(kFrameSamples));
    }
    EXPECT_EQ(fs::file_size(path), 44 + tone.size() * 2);
    WavFileVoiceInput in(path);
    std::vector<std::int16_t> frame(kFrameSamples);
    std::vector<std::int16_t> back;
    // Three reads return 2880 samples; the last 480 lie past the end of the recording.
    for (int i = 0; i < 3; ++i) {
        in.Read(frame);
        back.insert(back.end(), frame.begin(), frame.end());
    }
    EXPECT_TRUE(in.finished());
    ASSERT_EQ(back.size(), 3 * kFrameSamples);
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), back.begin()));
    EXPECT_TRUE(std::all_of(back.begin() + static_cast<std::ptrdiff_t>(tone.size()), back.end(),
                            [](std::int16_t s) { return s == 0; }));  // silence after the end
    fs::remove(path);
}

TEST(VoiceDevicesTest, AFileThatIsNotUsableIsRefusedWithItsReason) {
    // Writes a minimal mono WAV header, with numbers low byte first: 44100 is AC44 in hex and is
    // stored as 44 AC 00 00. Each header below differs in one field from 48000 Hz, 16 bits, format
    // 1, so the reason given can come only from that field.
    auto header = [](std::uint32_t rate, std::uint16_t bits, std::uint16_t format) {
        std::string h = "RIFF____WAVEfmt ";
        auto put = [&h](std::uint32_t v, int w) {
            for (int i = 0; i < w; ++i) h.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        put(16, 4);
        put(format, 2);
        put(1, 2);
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(bits, 2);
        h += "data";
        put(4, 4);
        h += "\x01\x02\x03\x04";
        return h;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "not a WAV file"},
        {header(44100, 16, 1), "48000"},
        {header(48000, 8, 1), "16-bit PCM"},
        {header(48000, 16, 3), "16-bit PCM"},
        {std::string("RIFF____WAVE"), "no audio data"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto path = TempFile("bad.wav");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the input opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
        try {
            WavFileVoiceInput in(path);
            ADD_FAILURE() << "accepted a file that should say: " << reason;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
        fs::remove(path);
    }
}

// 0.2 s makes ten frames, coded in order by one encoder and one decoder, since Opus carries state
// from frame to frame. Only the loudness of the last frame is compared, as the coding is lossy and
// does not return the same samples.
TEST(VoiceCodecTest, AToneSurvivesCodingAndGarbageDecodesToSilence) {
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    const auto tone = voicetest::Tone(440, 8000, 0.2);
    std::vector<std::int16_t> decoded;
    double rms = 0;
    for (std::size_t at = 0; at + kFrameSamples <= tone.size(); at += kFrameSamples) {
        const auto packet = encoder.Encode(std::span<const std::int16_t>(tone).subspan(at, kFrameSamples));
        ASSERT_FALSE(packet.empty());
        // A raw frame is 960 × 2 = 1920 bytes, so this asks for roughly a tenth of that or less.
        EXPECT_LT(packet.size(), 200u);
        ASSERT_TRUE(decoder.Decode(packet, decoded));
        rms = FrameRms(decoded);
    }
    EXPECT_NEAR(rms, FrameRms(std::span<const std::int16_t>(tone).first(kFrameSamples)), 1500);

    const std::vector<std::uint8_t> garbage(3, 0xFF);
    // The buffer still holds the last frame of the tone, so a loudness of zero proves that a
    // failed decode does not leave old sound behind to be played again.
    EXPECT_FALSE(decoder.Decode(garbage, decoded));
    EXPECT_EQ(FrameRms(decoded), 0.0);
}

}  // namespace
