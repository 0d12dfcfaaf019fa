#pragma once
// Encryption of the device identifier for the game server, and a few helpers around it.
//
// Encrypt: the UTF-8 bytes of the value, encrypted with the cipher (AES-256-CBC, PKCS#7) under
// a key derived from the password and the configured salt, with the configured initialisation
// vector; the result is the Base64 text (standard alphabet, "=" padding) of the cipher text.
// The server decrypts it with the same three settings.
//
// The generic forms take the algorithm as their type argument (CryptographyAlgorithms.hpp);
// the plain forms use Aes and Sha256.

#include "Scripts/Services/Cryptography/CryptographyAlgorithms.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Cryptography {

class ICryptographyService {
public:
    // The one failure text of every decryption.
    static constexpr std::string_view DecryptionFailedMessage = "Decrypting value with the given password failed";

    virtual ~ICryptographyService() = default;

    // A GUID text made from 16 bytes of the cryptographic random source, with no version or
    // variant bits set; nullopt only when the random source fails.
    virtual std::optional<std::string> CreateSecureCryptographicallyGuid() = 0;

    // The plain text; nullopt, with `error` set to DecryptionFailedMessage when given, for any
    // failure: a wrong password, damaged text, bad padding, or bytes that are not UTF-8.
    std::optional<std::string> Decrypt(std::string_view value, std::string_view password,
                                       std::string* error = nullptr) const {
        return Decrypt<Aes>(value, password, error);
    }
    template <class T>
    std::optional<std::string> Decrypt(std::string_view value, std::string_view password,
                                       std::string* error = nullptr) const {
        return DecryptWith(T::Algorithm(), value, password, error);
    }

    // The Base64 cipher text. std::invalid_argument("value") when the value is null.
    std::string Encrypt(std::optional<std::string_view> value, std::string_view password) const {
        return Encrypt<Aes>(value, password);
    }
    template <class T>
    std::string Encrypt(std::optional<std::string_view> value, std::string_view password) const {
        return EncryptWith(T::Algorithm(), value, password);
    }

    // Base64 of the digest of the input's UTF-8 bytes (SHA-256: 44 characters).
    std::string GetHashString(std::string_view input) const { return GetHashString<Sha256>(input); }
    template <class T>
    std::string GetHashString(std::string_view input) const {
        return HashWith(T::Algorithm(), input);
    }

    // The configured password of the device-identifier encryption.
    virtual std::string GetPassword() const = 0;

protected:
    // The type-erased core of the generic operations.
    virtual std::optional<std::string> DecryptWith(const SymmetricAlgorithm& algorithm, std::string_view value,
                                                   std::string_view password, std::string* error) const = 0;
    virtual std::string EncryptWith(const SymmetricAlgorithm& algorithm, std::optional<std::string_view> value,
                                    std::string_view password) const = 0;
    virtual std::string HashWith(const HashAlgorithm& algorithm, std::string_view input) const = 0;
};

}  // namespace Mafia::Services::Cryptography
