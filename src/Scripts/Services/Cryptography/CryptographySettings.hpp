#pragma once
// The secrets of the device-identifier encryption, shared with the game server: the password,
// the salt of the key derivation and the initialisation vector. They are configuration, not
// code: the build ships them in the asset file "config/cryptography.json"
// ({"password": ..., "salt": ..., "vector": ...}), which the composition reads with Load and
// binds as an instance. Their values never appear in a log or an error text.

#include <boost/describe/class.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {
class DataDirectory;
}

namespace Mafia::Services::Cryptography {

struct CryptographySettings {
    std::string password;  // 9 lower-case ASCII letters
    std::string salt;      // 16 ASCII letters and digits
    std::string vector;    // 16 ASCII letters and digits: the initialisation vector's bytes

    // The asset file, relative to the assets directory.
    static constexpr const char* AssetPath = "config/cryptography.json";

    // Empty when the three texts have their forms; otherwise what is wrong (never a value).
    std::string Validate() const;

    // Reads and checks the file; nullopt with `error` set when it is missing, not JSON of this
    // record, or fails Validate.
    static std::optional<CryptographySettings> Load(const std::filesystem::path& file, std::string* error = nullptr);
    // Load of AssetPath under the assets directory.
    static std::optional<CryptographySettings> LoadFromAssets(const engine::platform::DataDirectory& directory,
                                                              std::string* error = nullptr);
};

BOOST_DESCRIBE_STRUCT(CryptographySettings, (), (password, salt, vector))

}  // namespace Mafia::Services::Cryptography
