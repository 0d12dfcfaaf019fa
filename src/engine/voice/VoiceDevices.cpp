/*
 * Supplies voice frames from queued samples or a WAV file, and takes mixed frames into memory or a
 * WAV file. The WAV input parses and mixes down the whole file in its constructor, so Read only
 * copies samples and then gives zeros. The WAV output writes a 44-byte header first, and each
 * Write appends samples and then goes back to patch the two sizes in that header. Both WAV classes
 * build on the little-endian helpers, which make the result independent of the machine's byte
 * order.
 */
#include "engine/voice/VoiceDevices.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::voice {

void SilentVoiceInput::Read(std::span<std::int16_t> frame) {
    for (auto& sample : frame) {
        if (_queued.empty()) {
            sample = 0;
        } else {
            sample = _queued.front();
            _queued.pop_front();
        }
    }
}

void RecordingVoiceOutput::Write(std::span<const std::int16_t> frame) {
    ++_written;
    // With no capacity frames are counted but not kept; going on would pop from an empty deque.
    if (_capacity == 0) return;
    if (_frames.size() == _capacity) _frames.pop_front();
    _frames.emplace_back(frame.begin(), frame.end());
}

namespace {

// Reads width bytes, at most 4, lowest first: 80 BB 00 00 in hexadecimal gives 0xBB80, which is
// 48000.
std::uint32_t Le(const unsigned char* p, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return value;
}

void PutLe(std::vector<char>& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header, skipping unknown ones, until the first data
// chunk, which ends the parse.
WavFileVoiceInput::WavFileVoiceInput(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot open " + path.string());
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto fail = [&](const std::string& why) { return std::runtime_error(path.string() + ": " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file");
    int channels = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = Le(chunk + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, as
        // adding size to body might where std::size_t has 32 bits.
        if (size > bytes.size() - body) throw fail("a chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) throw fail("the format chunk is too short");
            const auto format = Le(chunk + 8, 2);
            channels = static_cast<int>(Le(chunk + 10, 2));
            const auto rate = Le(chunk + 12, 4);
            const auto bits = Le(chunk + 22, 2);
            if (format != 1 || bits != 16) throw fail("only 16-bit PCM is read");
            if (rate != static_cast<std::uint32_t>(kSampleRate)) throw fail("the sample rate must be 48000 Hz");
            if (channels != 1 && channels != 2) throw fail("only mono and stereo are read");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Until a format chunk is read channels is 0, and the division below would be by zero.
            if (!haveFormat) throw fail("the data comes before the format");
            // Trailing bytes that do not fill a whole sample for every channel are dropped.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            _samples.reserve(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                const unsigned char* p = bytes.data() + body + i * 2 * static_cast<std::size_t>(channels);
                int sum = 0;
                for (int c = 0; c < channels; ++c) sum += static_cast<std::int16_t>(Le(p + 2 * c, 2));
                // The average of two 16-bit samples fits 16 bits again; it rounds towards zero, so
                // 3 and 4 give 3.
                _samples.push_back(static_cast<std::int16_t>(sum / channels));
            }
            return;
        }
        // RIFF pads odd chunks to an even length: a body at 20 with size 5 puts the next chunk at
        // 26.
        at = body + size + (size & 1);
    }
    throw fail("there is no audio data");
}

void WavFileVoiceInput::Read(std::span<std::int16_t> frame) {
    for (auto& sample : frame) sample = _next < _samples.size() ? _samples[_next++] : 0;
}

WavFileVoiceOutput::WavFileVoiceOutput(const std::filesystem::path& path)
    : _file(path, std::ios::binary | std::ios::trunc) {
    if (!_file) throw std::runtime_error("Cannot write " + path.string());
    std::vector<char> header;
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, so a 44-byte header with no samples counts
    // as 36.
    PutLe(header, 36, 4);
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(header, 16, 4);
    PutLe(header, 1, 2);  // PCM
    PutLe(header, 1, 2);  // mono
    PutLe(header, kSampleRate, 4);
    // Bytes per second: 48000 samples of 2 bytes. The next two fields are the bytes per sample
    // frame and the bits per sample.
    PutLe(header, kSampleRate * 2, 4);
    PutLe(header, 2, 2);
    PutLe(header, 16, 2);
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    PutLe(header, 0, 4);
    _file.write(header.data(), static_cast<std::streamsize>(header.size()));
    _file.flush();
}

void WavFileVoiceOutput::Write(std::span<const std::int16_t> frame) {
    std::vector<char> bytes;
    bytes.reserve(frame.size() * 2);
    for (const auto sample : frame) PutLe(bytes, static_cast<std::uint16_t>(sample), 2);
    // The previous Write left the position inside the header region, so return to the end before
    // appending.
    _file.seekp(0, std::ios::end);
    _file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    _dataBytes += static_cast<std::uint32_t>(bytes.size());
    std::vector<char> size;
    // After one 960-sample frame the data holds 1920 bytes, so offset 4 gets 1956 and offset 40
    // gets 1920.
    PutLe(size, 36 + _dataBytes, 4);
    _file.seekp(4);
    _file.write(size.data(), 4);
    size.clear();
    PutLe(size, _dataBytes, 4);
    _file.seekp(40);
    _file.write(size.data(), 4);
    _file.flush();
}

}  // namespace engine::voice
