/*
 * Keeps one random key per alias in a file and hands it out from memory afterwards. The
 * constructor only settles the path; the first successful GetKey reads the file, or draws random
 * bytes, stores them and only then caches them. A new key that could not be written is therefore
 * never returned, since data encrypted with it would be lost on the next run.
 */
#include "engine/platform/KeyStore.hpp"

#include "engine/crypto/Crypto.hpp"

#include <openssl/crypto.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine::platform {

namespace {

// The alias becomes part of a file name, so a slash is refused, and the ban on a leading dot rules
// out "..": "a.b" passes, "a/b" does not.
bool ValidAlias(std::string_view alias) {
    if (alias.empty() || alias.front() == '.') return false;
    return std::all_of(alias.begin(), alias.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

// Wipes a text that held key bytes before it is released.
struct Wiped {
    std::string text;
    ~Wiped() {
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    }
};

}  // namespace

KeyStore::KeyStore(const DataDirectory& directory, std::string alias, WarningSink warn)
    : _directory(directory), _alias(std::move(alias)), _warn(std::move(warn)) {
    // A refused alias leaves _path empty, which GetKey takes as the sign to give up.
    if (ValidAlias(_alias)) _path = _directory.PathFor(_alias + ".key");
}

KeyStore::~KeyStore() {
    if (_key) OPENSSL_cleanse(_key->data(), _key->size());
}

void KeyStore::Warn(std::string_view text) const {
    if (_warn) _warn(text);
}

std::optional<KeyStore::Key> KeyStore::GetKey() {
    if (_key) return _key;
    if (_path.empty()) {
        Warn("key store: invalid key alias");
        return std::nullopt;
    }
    const std::string name = _path.filename().string();

    std::error_code error;
    // A failed read yields an empty text, so the size test below only means something together
    // with a clear error.
    Wiped stored{ReadWholeFile(_path, error, 4096).value_or(std::string())};
    if (!error && stored.text.size() == kKeySize) {
        // Keep the file owner-only even when something loosened it.
        struct stat st {};
        if (::stat(_path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
            ::chmod(_path.c_str(), 0600);
            Warn("key store: " + name + " was readable by others; made owner-only");
        }
        Key key{};
        std::copy(stored.text.begin(), stored.text.end(), key.begin());
        _key = key;
        OPENSSL_cleanse(key.data(), key.size());
        _created = false;
        return _key;
    }
    if (!error)
        Warn("key store: " + name + " has the wrong size; it is kept as " + SetAsidePath(_path).filename().string() +
             " and a new key replaces it");
    else if (!IsMissing(error))
        Warn("key store: cannot read " + name + " (" + error.message() + "); a new key replaces it");

    Key key{};
    if (!crypto::FillRandom(key)) {
        Warn("key store: the random source failed");
        return std::nullopt;
    }
    Wiped content{std::string(key.begin(), key.end())};
    OPENSSL_cleanse(key.data(), key.size());
    if (const auto dirError = _directory.EnsureCreated()) {
        Warn("key store: cannot create the data directory: " + dirError.message());
        return std::nullopt;
    }
    // The error is still that of the read. When it is clear, the size was wrong, because a key of
    // the right size has already been returned.
    if (!IsMissing(error)) {
        // A damaged key file, or a directory on its name: kept aside, never overwritten.
        if (const auto moveError = SetAside(_path))
            Warn("key store: cannot move " + name + " aside: " + moveError.message());
    }
    // A failure here leaves _key empty, so the next GetKey starts again with fresh random bytes.
    if (const auto writeError = WriteFileAtomically(_path, content.text)) {
        Warn("key store: cannot write " + name + ": " + writeError.message());
        return std::nullopt;
    }
    Key made{};
    std::copy(content.text.begin(), content.text.end(), made.begin());
    _key = made;
    OPENSSL_cleanse(made.data(), made.size());
    _created = true;
    return _key;
}

}  // namespace engine::platform
