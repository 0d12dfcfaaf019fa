/*
 * Encrypts text to Base64 and back, hashes text and makes GUID text, using a salt, vector and
 * password copied from settings that passed validation. Encryption and decryption derive the key
 * anew on each call and work through the algorithm record they are given. Decryption undoes the
 * steps in reverse and then demands well-formed UTF-8. Failures in these steps come back as an
 * empty string or nullopt, while a null value or bad settings throw.
 */
#include "Scripts/Services/Cryptography/CryptographyService.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Mafia::Services::Cryptography {

namespace crypto = engine::crypto;

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(crypto::ByteView bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // For a lead byte at index 0 with two bytes to follow, at least three bytes are needed:
        // size 2 is refused, size 3 passes.
        if (i + extra >= bytes.size()) return false;  // cut short
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t c = bytes[i + k];
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then
            // 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest code point for each count of extra bytes. C0 80 decodes to 0, below 0x80,
        // and is refused as overlong. Entry 0 is never read, as ASCII bytes skip this step.
        static constexpr std::array<std::uint32_t, 4> kMinimum{0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The mask lets callers pass a whole byte to get its low digit.
char HexDigit(std::uint8_t nibble) { return "0123456789abcdef"[nibble & 0x0F]; }

}  // namespace

CryptographyService::CryptographyService(std::shared_ptr<CryptographySettings> settings) {
    if (!settings) throw std::invalid_argument("settings");
    if (const auto problem = settings->Validate(); !problem.empty())
        throw std::invalid_argument("CryptographyService: " + problem);
    // Copies, so later changes to the settings object have no effect here.
    _salt = settings->salt;
    _vector = settings->vector;
    _password = settings->password;
}

std::optional<crypto::Bytes> CryptographyService::DeriveKey(const SymmetricAlgorithm& algorithm,
                                                            std::string_view password) const {
    // The caller's password is used, not the stored one, but the salt is always the configured
    // one.
    return crypto::DeriveBytesSha1Legacy(crypto::AsBytes(password), crypto::AsBytes(_salt), _iterations,
                                         algorithm.keySize);
}

std::string CryptographyService::EncryptWith(const SymmetricAlgorithm& algorithm, std::optional<std::string_view> value,
                                             std::string_view password) const {
    if (!value) throw std::invalid_argument("value");
    const auto key = DeriveKey(algorithm, password);
    // An empty result means failure: even an empty value encrypts to one padded block of 16 bytes,
    // which is 24 Base64 characters.
    if (!key || _vector.size() != algorithm.blockSize) return {};
    const auto cipher = algorithm.encrypt(*key, crypto::AsBytes(_vector), crypto::AsBytes(*value));
    return cipher ? crypto::Base64Encode(*cipher) : std::string();
}

std::optional<std::string> CryptographyService::DecryptWith(const SymmetricAlgorithm& algorithm, std::string_view value,
                                                            std::string_view password, std::string* error) const {
    const auto fail = [error]() -> std::optional<std::string> {
        if (error != nullptr) *error = std::string(DecryptionFailedMessage);
        return std::nullopt;
    };
    const auto cipher = crypto::Base64Decode(value);
    if (!cipher) return fail();
    const auto key = DeriveKey(algorithm, password);
    if (!key || _vector.size() != algorithm.blockSize) return fail();
    const auto plain = algorithm.decrypt(*key, crypto::AsBytes(_vector), *cipher);
    // A wrong key can yield padding that looks valid by chance; the UTF-8 test rejects much of
    // what gets past it.
    if (!plain || !IsUtf8(*plain)) return fail();
    return crypto::ToText(*plain);
}

std::string CryptographyService::HashWith(const HashAlgorithm& algorithm, std::string_view input) const {
    return crypto::Base64Encode(algorithm.hash(crypto::AsBytes(input)));
}

std::optional<std::string> CryptographyService::CreateSecureCryptographicallyGuid() {
    std::array<std::uint8_t, 16> b{};
    if (!crypto::FillRandom(b)) return std::nullopt;
    // The first three groups are little-endian fields (4, 2 and 2 bytes); the rest in order.
    static constexpr std::array<int, 16> kOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string text;
    // 32 hex digits and 4 hyphens.
    text.reserve(36);
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        const std::uint8_t byte = b[static_cast<std::size_t>(kOrder[i])];
        text += HexDigit(static_cast<std::uint8_t>(byte >> 4));
        text += HexDigit(byte);
    }
    return text;
}

}  // namespace Mafia::Services::Cryptography
