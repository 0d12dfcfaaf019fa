#pragma once
// The algorithms the generic operations of ICryptographyService take as their type argument:
// a symmetric cipher type (Aes) gives a SymmetricAlgorithm, a hash type (Sha256, Sha1) a
// HashAlgorithm, through a static Algorithm().

#include "engine/crypto/Crypto.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Mafia::Services::Cryptography {

struct SymmetricAlgorithm {
    std::string_view name;
    std::size_t keySize;    // bytes
    std::size_t blockSize;  // bytes; also the size of the initialisation vector
    std::optional<engine::crypto::Bytes> (*encrypt)(engine::crypto::ByteView key, engine::crypto::ByteView iv,
                                                    engine::crypto::ByteView plain);
    std::optional<engine::crypto::Bytes> (*decrypt)(engine::crypto::ByteView key, engine::crypto::ByteView iv,
                                                    engine::crypto::ByteView cipher);
};

struct HashAlgorithm {
    std::string_view name;
    engine::crypto::Bytes (*hash)(engine::crypto::ByteView data);
};

// AES with a 256-bit key and 128-bit blocks, CBC mode, PKCS#7 padding.
struct Aes {
    static const SymmetricAlgorithm& Algorithm();
};

struct Sha256 {
    static const HashAlgorithm& Algorithm();
};

struct Sha1 {
    static const HashAlgorithm& Algorithm();
};

}  // namespace Mafia::Services::Cryptography
