#pragma once
// Cryptographic primitives over OpenSSL's EVP interface: random bytes, digests, Base64,
// AES-256 in CBC and GCM modes, and the legacy SHA-1 password derivation.
//
// Every operation is a plain function without shared state, safe from any thread.
// Failures come back as std::nullopt (or false); nothing here throws for bad input.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kSha1Size = 20;
inline constexpr std::size_t kSha256Size = 32;
inline constexpr std::size_t kAesKeySize = 32;    // AES-256
inline constexpr std::size_t kAesBlockSize = 16;  // also the CBC initialisation-vector size
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

using Sha1Digest = std::array<std::uint8_t, kSha1Size>;
using Sha256Digest = std::array<std::uint8_t, kSha256Size>;

// The bytes of a text, without copying (UTF-8 texts give their UTF-8 bytes).
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
// A text holding the given bytes unchanged.
std::string ToText(ByteView bytes);
// Lower-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);

// --- random source
// Fills the buffer from the cryptographic random source; false when the source fails.
[[nodiscard]] bool FillRandom(std::span<std::uint8_t> out);
std::optional<Bytes> RandomBytes(std::size_t count);

// --- digests
Sha1Digest Sha1(ByteView data);
Sha1Digest Sha1(std::string_view data);
Sha256Digest Sha256(ByteView data);
Sha256Digest Sha256(std::string_view data);

// --- Base64, standard alphabet with "=" padding
std::string Base64Encode(ByteView data);
std::string Base64Encode(std::string_view data);
// Strict: the length must be a multiple of four, only alphabet characters, and at most two
// "=" at the very end. No whitespace is accepted. The empty text decodes to no bytes.
std::optional<Bytes> Base64Decode(std::string_view text);

// --- AES-256-CBC with PKCS#7 padding
// nullopt when the key is not 32 bytes or the initialisation vector not 16 bytes.
std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// nullopt on bad key or vector sizes, on cipher text that is empty or not whole blocks, and
// on bad padding (which is how a wrong key usually shows). A wrong key can still, rarely,
// leave valid-looking padding: CBC has no integrity check, use GCM where that matters.
std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

// --- AES-256-GCM (authenticated)
// Output: nonce (12 random bytes) || cipher text || tag (16 bytes). The optional
// associated data is authenticated, not stored. nullopt on a bad key size or when the
// random source fails.
std::optional<Bytes> AesGcmSeal(ByteView key, ByteView plain, ByteView associatedData = {});
// nullopt when the input is too short, the key size is wrong, or anything (nonce, cipher
// text, tag, associated data, key) differs from what was sealed.
std::optional<Bytes> AesGcmOpen(ByteView key, ByteView sealed, ByteView associatedData = {});

// --- legacy password derivation (PBKDF1 with SHA-1, extended past one digest)
// B = SHA-1 applied (iterations - 1) times to password || salt (two iterations: one hash).
// The output is SHA-1(B), then SHA-1("1" || B), SHA-1("2" || B), ... (the counter in
// decimal ASCII digits), concatenated and cut to `length` bytes.
// nullopt when iterations < 2 (this form has no meaning below two).
std::optional<Bytes> DeriveBytesSha1Legacy(ByteView password, ByteView salt, int iterations,
                                           std::size_t length);

}  // namespace engine::crypto
