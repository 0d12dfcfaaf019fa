/*
 * Encodes message fields into a growing byte vector and decodes them from a borrowed span. Strings
 * and byte runs travel as a two-byte count followed by their bytes. Every read goes through Take,
 * which checks the bounds and moves the offset, so fields must be read in the order they were
 * written.
 */
#include "engine/net/NetworkMessage.hpp"

#include <limits>

namespace engine::net {

namespace {
constexpr std::size_t kMaximumRun = std::numeric_limits<std::uint16_t>::max();
}

void NetworkWriter::WriteString(std::string_view text) {
    // Checked before the cast, which would turn 65536 into a count of 0. Nothing has been appended
    // when this throws.
    if (text.size() > kMaximumRun) throw std::invalid_argument("A network string is longer than 65535 bytes");
    WriteUInt16(static_cast<std::uint16_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void NetworkWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaximumRun) throw std::invalid_argument("A network byte run is longer than 65535 bytes");
    WriteUInt16(static_cast<std::uint16_t>(bytes.size()));
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

// Returns a view into the reader's own span, not a copy. Comparing with what remains, rather than
// adding to the offset, cannot overflow; a refused call leaves the offset alone.
std::span<const std::uint8_t> NetworkReader::Take(std::size_t count) {
    if (count > remaining()) throw NetworkFormatError("The message ends before its fields do");
    auto run = _bytes.subspan(_offset, count);
    _offset += count;
    return run;
}

std::uint64_t NetworkReader::ReadLittleEndian(int width) {
    const auto run = Take(static_cast<std::size_t>(width));
    std::uint64_t value = 0;
    // The first byte is the lowest: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. Widening before the
    // shift matters, as an eight-byte field shifts by up to 56 bits.
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(run[static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

std::string NetworkReader::ReadString() {
    const auto run = Take(ReadUInt16());
    std::string text(run.begin(), run.end());
    if (!IsValidUtf8(text)) throw NetworkFormatError("A string of the message is not UTF-8");
    return text;
}

std::vector<std::uint8_t> NetworkReader::ReadBytes() {
    const auto run = Take(ReadUInt16());
    return {run.begin(), run.end()};
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
            // 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length. C0 80 decodes to 0, below the two-byte minimum
        // 0x80, so it is refused as overlong.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace engine::net
