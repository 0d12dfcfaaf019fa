/*
 * Binds each algorithm type to a constant record of sizes and function pointers, which lets
 * non-template code run whichever algorithm a template argument chose.
 */
#include "Scripts/Services/Cryptography/CryptographyAlgorithms.hpp"

namespace Mafia::Services::Cryptography {

namespace crypto = engine::crypto;

const SymmetricAlgorithm& Aes::Algorithm() {
    // The record is static, so the returned reference stays valid. Encrypt must precede decrypt:
    // both have the same signature, and a swap would still compile.
    static constexpr SymmetricAlgorithm algorithm{"AES", crypto::kAesKeySize, crypto::kAesBlockSize,
                                                  &crypto::AesCbcEncrypt, &crypto::AesCbcDecrypt};
    return algorithm;
}

const HashAlgorithm& Sha256::Algorithm() {
    // The lambda copies the digest into a Bytes value to fit the common hash signature; capturing
    // nothing, it converts to a plain function pointer.
    static constexpr HashAlgorithm algorithm{"SHA256", [](crypto::ByteView data) {
                                                 const auto digest = crypto::Sha256(data);
                                                 return crypto::Bytes(digest.begin(), digest.end());
                                             }};
    return algorithm;
}

const HashAlgorithm& Sha1::Algorithm() {
    static constexpr HashAlgorithm algorithm{"SHA1", [](crypto::ByteView data) {
                                                 const auto digest = crypto::Sha1(data);
                                                 return crypto::Bytes(digest.begin(), digest.end());
                                             }};
    return algorithm;
}

}  // namespace Mafia::Services::Cryptography
