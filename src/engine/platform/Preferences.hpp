#pragma once
// The preferences store: small texts, integers and floats by key, kept in one file in the
// persistent-data directory.
//
// Changes stay in memory until Save (or destruction, when something changed). The file is
// replaced atomically, so a crash leaves the previous or the new store, never half of one.
// A damaged or unreadable store file does not stop the application: the store starts empty,
// the bad file is kept aside as "<file>.bad" and a warning goes to the sink.
//
// Each value has the kind it was set with: GetInt of a key set by SetString gives the
// default, and so on. Floats are written and read independently of any locale.
//
// Meant for the main thread; it holds no shared state, so one other thread may use an
// instance while the main thread does not.

#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::platform {

enum class PreferencesLoad {
    NoFile,     // no store file yet: started empty
    Loaded,     // read the store file
    Recovered,  // the store file was damaged or unreadable: started empty, file kept aside
};

struct PreferencesOptions {
    std::string fileName = "preferences.dat";
    WarningSink warn;  // optional
};

class Preferences {
public:
    explicit Preferences(const DataDirectory& directory, PreferencesOptions options = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to disk now when it has unsaved changes. False when the write failed
    // (the changes stay in memory and a later Save tries again).
    bool Save();

    bool dirty() const { return _dirty; }
    std::size_t size() const { return _values.size(); }
    PreferencesLoad loadResult() const { return _loadResult; }
    const std::filesystem::path& filePath() const { return _path; }

    // The store file's form, exposed for tests of the reader.
    using Value = std::variant<std::string, std::int32_t, float>;
    using Map = std::map<std::string, Value, std::less<>>;
    static std::string Serialize(const Map& values);
    // False when the text is not a whole, undamaged store (reason set).
    static bool Parse(std::string_view text, Map& values, std::string& reason);

private:
    void Load();
    void Warn(std::string_view text) const;
    template <class T>
    void Set(std::string_view key, T value);

    DataDirectory _directory;
    std::filesystem::path _path;
    WarningSink _warn;
    Map _values;
    bool _dirty = false;
    PreferencesLoad _loadResult = PreferencesLoad::NoFile;
};

}  // namespace engine::platform
