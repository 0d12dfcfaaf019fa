#pragma once
// The platform key store: one 256-bit key per alias, made from the random source on first
// use and kept for later runs, with which the application encrypts records at rest.
//
// On Linux the key lives in an owner-only (0600) file "<alias>.key" in the persistent-data
// directory. A key file of the wrong size counts as missing: a new key replaces it, and
// whatever the old key protected can no longer be read (keyWasCreated() tells).
// The key never appears in a warning.

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

class KeyStore {
public:
    static constexpr std::size_t kKeySize = 32;
    using Key = std::array<std::uint8_t, kKeySize>;

    // The alias names the key file: letters, digits, '-', '_' and '.', not starting with '.'.
    explicit KeyStore(const DataDirectory& directory, std::string alias = "records", WarningSink warn = {});
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // The key: read from its file, or made and stored when there is none (or it has the
    // wrong size). nullopt when no key can be kept: a bad alias, a directory or file that
    // cannot be written, or a failing random source. The key is cached after the first call.
    std::optional<Key> GetKey();

    // Whether GetKey made a new key instead of reading a stored one.
    bool keyWasCreated() const { return _created; }
    const std::filesystem::path& keyFilePath() const { return _path; }

private:
    void Warn(std::string_view text) const;

    DataDirectory _directory;
    std::string _alias;
    std::filesystem::path _path;
    WarningSink _warn;
    std::optional<Key> _key;
    bool _created = false;
};

}  // namespace engine::platform
