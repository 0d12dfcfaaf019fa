/*
 * Turns one 20 ms mono frame into an Opus packet and back, and measures how loud a frame is. Each
 * encoder or decoder owns a single libopus state, made in its constructor and freed in its
 * destructor. Opus predicts from one frame to the next, so one object must serve one voice stream,
 * with its frames in order.
 */
#include "engine/voice/VoiceCodec.hpp"

#include <opus.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::voice {

namespace {
constexpr int kMaximumPacket = 1275;  // Opus's largest frame
}

double FrameRms(std::span<const std::int16_t> samples) {
    // An empty span would otherwise divide by zero below.
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (const auto s : samples) sum += static_cast<double>(s) * s;
    // Samples 300 and -400 sum to 250000, whose mean is 125000 and root about 353.6.
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

VoiceEncoder::VoiceEncoder(int bitrate, int complexity) {
    int error = OPUS_OK;
    _encoder = opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK || !_encoder)
        throw std::runtime_error(std::string("Opus cannot make an encoder: ") + opus_strerror(error));
    opus_encoder_ctl(_encoder, OPUS_SET_BITRATE(bitrate));
    opus_encoder_ctl(_encoder, OPUS_SET_COMPLEXITY(complexity));
    opus_encoder_ctl(_encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
}

VoiceEncoder::~VoiceEncoder() { opus_encoder_destroy(_encoder); }

std::vector<std::uint8_t> VoiceEncoder::Encode(std::span<const std::int16_t> frame) {
    std::vector<std::int16_t> padded;
    const std::int16_t* samples = frame.data();
    // Opus reads kFrameSamples samples whatever the span holds, so a shorter frame is copied and
    // filled with zeros first. Samples beyond the first 960 are not coded.
    if (frame.size() < kFrameSamples) {
        padded.assign(frame.begin(), frame.end());
        padded.resize(kFrameSamples, 0);
        samples = padded.data();
    }
    std::vector<std::uint8_t> packet(kMaximumPacket);
    const auto length = opus_encode(_encoder, samples, static_cast<int>(kFrameSamples), packet.data(), kMaximumPacket);
    // A negative length is an Opus error code, not a size.
    if (length < 0) return {};
    packet.resize(static_cast<std::size_t>(length));
    return packet;
}

VoiceDecoder::VoiceDecoder() {
    int error = OPUS_OK;
    _decoder = opus_decoder_create(kSampleRate, 1, &error);
    if (error != OPUS_OK || !_decoder)
        throw std::runtime_error(std::string("Opus cannot make a decoder: ") + opus_strerror(error));
}

VoiceDecoder::~VoiceDecoder() { opus_decoder_destroy(_decoder); }

bool VoiceDecoder::Decode(std::span<const std::uint8_t> packet, std::vector<std::int16_t>& frame) {
    frame.assign(kFrameSamples, 0);
    const auto samples = opus_decode(_decoder, packet.empty() ? nullptr : packet.data(),
                                     static_cast<opus_int32>(packet.size()), frame.data(),
                                     static_cast<int>(kFrameSamples), 0);
    // A valid packet of another duration fails too: a 10 ms one yields 480 samples, not 960, and
    // the frame is reset to silence.
    if (samples != static_cast<int>(kFrameSamples)) {
        frame.assign(kFrameSamples, 0);
        return false;
    }
    return true;
}

}  // namespace engine::voice
