#pragma once
// ICryptographyService with the configured salt, initialisation vector and password. The key
// is derived with the older single-hash password derivation over SHA-1 with two iterations:
// B = SHA-1(password || salt); the key is SHA-1(B) followed by SHA-1("1" || B), cut to the
// cipher's key size (32 bytes for AES-256).

#include "Scripts/Services/Cryptography/CryptographySettings.hpp"
#include "Scripts/Services/Cryptography/ICryptographyService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Cryptography {

class CryptographyService final : public ICryptographyService {
public:
    using Inject = engine::Inject<CryptographySettings>;
    // std::invalid_argument when the settings fail CryptographySettings::Validate.
    explicit CryptographyService(std::shared_ptr<CryptographySettings> settings);

    std::optional<std::string> CreateSecureCryptographicallyGuid() override;
    std::string GetPassword() const override { return _password; }

protected:
    std::optional<std::string> DecryptWith(const SymmetricAlgorithm& algorithm, std::string_view value,
                                           std::string_view password, std::string* error) const override;
    std::string EncryptWith(const SymmetricAlgorithm& algorithm, std::optional<std::string_view> value,
                            std::string_view password) const override;
    std::string HashWith(const HashAlgorithm& algorithm, std::string_view input) const override;

private:
    std::optional<engine::crypto::Bytes> DeriveKey(const SymmetricAlgorithm& algorithm,
                                                   std::string_view password) const;

    // The derivation's hash is SHA-1; the key size is the cipher's (AES: 256 bits).
    static constexpr int _iterations = 2;
    std::string _salt;
    std::string _vector;
    std::string _password;
};

}  // namespace Mafia::Services::Cryptography
