/*
 * Gives each test a private folder on disk and builds the real storage stack over it, from the
 * data directory up to the repository. Storage builds the stack bottom up in Launch. Relaunch
 * tears it down and builds it again over the same root, so what a later launch reads must have
 * come from disk. TemporaryDirectory owns the folder and has to outlive the Storage built on its
 * path. RecordingDebugger survives a relaunch, so its lines run across launches.
 */
#pragma once
// A device storage in a temporary folder, with the stores, the repository and a logger that
// keeps every line, for the tests of the stored records, the token store and the settings.

#include "Scripts/DataAccess/DataAccessConfiguration.hpp"
#include "Scripts/DataAccess/FileStoreDataService.hpp"
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/DataAccess/Repository.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace PersistenceTest {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // The counter separates folders within one process and the process id separates test
        // processes running side by side: the first two objects of process 812 end in 812-0 and
        // 812-1.
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("records-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left behind by an earlier run is emptied before this
        // one starts.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // The destructor deletes the folder, so a copy would delete it under the object still using
    // it. Declaring these also leaves the class without a move.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Keeps every line, whatever the debug switch would say.
class RecordingDebugger final : public Mafia::Services::Debugger::IDebuggerService {
public:
    std::vector<std::string> lines;

    // Matches within single lines only: text split over two entries is not found, and an empty
    // fragment matches once anything was logged.
    bool Contains(const std::string& fragment) const {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    using IDebuggerService::ForcedLog;
    using IDebuggerService::ForcedLogError;
    using IDebuggerService::Log;
    using IDebuggerService::LogError;
    using IDebuggerService::LogErrorOnMainThread;
    using IDebuggerService::LogOnMainThread;
    // Each value becomes its own entry, so Contains sees them separately. Nothing locks the
    // vector, so logging must not overlap between threads.
    void Log(const std::vector<std::string>& values) override {
        lines.insert(lines.end(), values.begin(), values.end());
    }
    void Log(const std::string& value) override { lines.push_back(value); }
    void ForcedLog(const std::string& value) override { lines.push_back(value); }
    void EditorLog(const std::string& value) override { lines.push_back(value); }
    void LogError(const std::string& value) override { lines.push_back(value); }
    void ForcedLogError(const std::string& value) override { lines.push_back(value); }
    void LogOnMainThread(const std::vector<std::string>& values) override { Log(values); }
    void LogOnMainThread(const std::string& value) override { lines.push_back(value); }
    void ForcedLogOnMainThread(const std::string& value) override { lines.push_back(value); }
    void EditorLogOnMainThread(const std::string& value) override { lines.push_back(value); }
    void LogErrorOnMainThread(const std::string& value) override { lines.push_back(value); }
    void ForcedLogErrorOnMainThread(const std::string& value) override { lines.push_back(value); }
};

// One launch of the application over a folder; Relaunch ends it (the preferences are written
// out) and starts the next over the same folder.
struct Storage {
    explicit Storage(const std::filesystem::path& root) : root(root) { Launch(); }

    void Launch() {
        // The order matters: the preferences and the key store are made from the directory, the
        // stores from those, and the repository from the configuration holding both stores.
        directory = std::make_shared<engine::platform::DataDirectory>(root / "data", root / "assets");
        preferences = std::make_shared<engine::platform::Preferences>(*directory);
        keyStore = std::make_shared<engine::platform::KeyStore>(*directory);
        serializer = std::make_shared<Mafia::Services::Serialization::DefaultJsonSerializerService>();
        fileStore = std::make_shared<Mafia::DataAccess::FileStoreDataService>(serializer, directory, debugger);
        preferencesStore = std::make_shared<Mafia::DataAccess::PreferencesStoreDataService>(serializer, preferences,
                                                                                            keyStore, debugger);
        configuration = std::make_shared<Mafia::DataAccess::DataAccessConfiguration>(
            std::vector<std::shared_ptr<Mafia::DataAccess::IStoreDataService>>{fileStore, preferencesStore});
        repository = std::make_shared<Mafia::DataAccess::Repository>(configuration);
    }

    void Relaunch() {
        // Saving has to come before the resets, while the object holding the values exists. A
        // failed save marks the test failed but lets it continue.
        EXPECT_TRUE(preferences->Save());
        // Released in reverse order of construction. Assigning in Launch alone would build each
        // new object while the old one was still alive. A pointer a test copied earlier still
        // keeps its old object.
        repository.reset();
        configuration.reset();
        preferencesStore.reset();
        fileStore.reset();
        keyStore.reset();
        preferences.reset();
        Launch();
    }

    std::filesystem::path preferencesFile() const { return preferences->filePath(); }
    std::filesystem::path entitiesFolder() const { return root / "data" / "Entities"; }

    std::filesystem::path root;
    std::shared_ptr<RecordingDebugger> debugger = std::make_shared<RecordingDebugger>();
    std::shared_ptr<engine::platform::DataDirectory> directory;
    std::shared_ptr<engine::platform::Preferences> preferences;
    std::shared_ptr<engine::platform::KeyStore> keyStore;
    std::shared_ptr<Mafia::Services::Serialization::ISerializerService> serializer;
    std::shared_ptr<Mafia::DataAccess::FileStoreDataService> fileStore;
    std::shared_ptr<Mafia::DataAccess::PreferencesStoreDataService> preferencesStore;
    std::shared_ptr<Mafia::DataAccess::DataAccessConfiguration> configuration;
    std::shared_ptr<Mafia::DataAccess::Repository> repository;
};

}  // namespace PersistenceTest
