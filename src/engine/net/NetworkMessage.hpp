#pragma once
// Messages of the networking client: a small header of our own, then the fields in order.
//
//   one packet = [message id: uint16 little-endian] [fields...]
//   integers   = fixed width, little-endian (two's complement for the signed ones)
//   strings    = [byte count: uint16 little-endian] [UTF-8 bytes]
//   byte runs  = [byte count: uint16 little-endian] [bytes]
//
// The id of a message type is the 16-bit FNV-1a hash of its name (MessageId), so both ends
// agree on it by name alone. Bytes after the last field are ignored.
//
// A message type is a struct with its name, a writer and a reader:
//
//   struct HelloMessage {
//       static constexpr std::string_view kName = "HelloMessage";
//       std::string text;
//       void Serialize(engine::net::NetworkWriter& w) const { w.WriteString(text); }
//       static HelloMessage Deserialize(engine::net::NetworkReader& r) { return {r.ReadString()}; }
//   };
//
// A reader that runs out of bytes or meets a string that is not UTF-8 throws
// NetworkFormatError; the client drops such a message.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

constexpr std::uint16_t MessageId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

class NetworkFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NetworkWriter {
public:
    void WriteUInt8(std::uint8_t value) { _bytes.push_back(value); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
    // Throws std::invalid_argument past 65535 bytes.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    void WriteLittleEndian(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t> _bytes;
};

class NetworkReader {
public:
    explicit NetworkReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t ReadUInt8() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    bool ReadBool() { return ReadUInt8() != 0; }
    std::string ReadString();
    std::vector<std::uint8_t> ReadBytes();

    std::size_t remaining() const { return _bytes.size() - _offset; }

private:
    std::uint64_t ReadLittleEndian(int width);
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

template <class T>
concept NetworkMessage = requires(const T& message, NetworkWriter& writer, NetworkReader& reader) {
    { T::kName } -> std::convertible_to<std::string_view>;
    message.Serialize(writer);
    { T::Deserialize(reader) } -> std::same_as<T>;
};

template <NetworkMessage T>
inline constexpr std::uint16_t kMessageIdOf = MessageId(T::kName);

// The whole packet of a message: its id, then its fields.
template <NetworkMessage T>
std::vector<std::uint8_t> Pack(const T& message) {
    NetworkWriter writer;
    writer.WriteUInt16(kMessageIdOf<T>);
    message.Serialize(writer);
    return writer.Take();
}

}  // namespace engine::net
