/*
 * Starts delayed actions as coroutine jobs on a component, and copies an asset into persistent
 * storage synchronously. The copy checks the name, then looks for an existing destination, and
 * only then reads the asset, prepares the directories and writes. Each way out of the copy reports
 * to the callback once.
 */
#include "Scripts/Core/Extensions/ComponentExtensions.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <string>
#include <system_error>
#include <utility>

namespace Mafia::Core::Extensions {

namespace {

namespace fs = std::filesystem;
using Services::Infrastructure::ServerTime;

// The coroutines take their values as parameters, which live in the coroutine frame.
engine::Job AfterGameTime(std::function<void()> action, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

engine::Job AfterServerTime(std::function<void()> action, double seconds) {
    // The starting time and the delay are fixed before the first wait, while the clock is read
    // again on each frame. Setting the clock back therefore lengthens the wait. A delay of zero or
    // less fails the loop test at once, so the coroutine does not suspend before the action.
    const Time::DateTime start = ServerTime::now();
    const Time::TimeSpan delay = Time::TimeSpan::FromSecondsDouble(seconds);
    while (ServerTime::now() - start < delay) co_await engine::NextFrame();
    if (action) action();
}

// A relative path that stays inside the folder it is joined to.
bool IsSafeRelativeName(std::string_view fileName, fs::path& out) {
    // An embedded null character could end the name early once it reaches the operating system.
    if (fileName.empty() || fileName.find('\0') != std::string_view::npos) return false;
    fs::path path{std::string(fileName)};
    // The root tests are separate because a Windows name such as "C:file" has a root name without
    // being absolute. A name ending in a slash has no filename and is refused too.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory() || !path.has_filename()) return false;
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused although it would
    // resolve inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    out = std::move(path);
    return true;
}

}  // namespace

engine::Job ComponentExtensions::RunAfterTime(engine::Component& component, std::function<void()> action,
                                              float seconds) {
    return component.StartJob(AfterGameTime(std::move(action), seconds));
}

engine::Job ComponentExtensions::RunAfterTimeByServerTime(engine::Component& component, std::function<void()> action,
                                                          float seconds) {
    return component.StartJob(AfterServerTime(std::move(action), seconds));
}

void ComponentExtensions::CopyStreamingAssetToPersistence(engine::Component& component,
                                                          const engine::platform::DataDirectory& directory,
                                                          std::string_view fileName, CopyCallback callback) {
    engine::EngineLog& log = component.engine().log();
    // Borrows the callback by reference, which is enough because it is used only during this call.
    const auto report = [&callback](const fs::path& destination, bool succeeded) {
        if (callback) callback(destination, succeeded);
    };

    fs::path relative;
    if (!IsSafeRelativeName(fileName, relative)) {
        log.Warning("The asset name '" + std::string(fileName) +
                    "' is not a relative path inside the assets; nothing copied");
        report(fs::path(), false);
        return;
    }
    const fs::path destination = directory.persistentDataPath() / relative;

    std::error_code error;
    // The error_code overload does not throw. A missing destination, or one whose status cannot be
    // determined, does not count as existing, so the copy is attempted.
    const fs::file_status status = fs::status(destination, error);
    if (fs::exists(status)) {
        if (fs::is_regular_file(status)) {
            report(destination, true);
        } else {
            log.Warning("The asset '" + relative.string() + "' cannot be placed: something else is at its destination");
            report(destination, false);
        }
        return;
    }

    // Reading comes before any directory is created, so an unreadable asset leaves the storage
    // untouched.
    const auto content = engine::platform::ReadWholeFile(directory.assetsPath() / relative, error);
    if (!content) {
        log.Warning("The asset '" + relative.string() + "' could not be read: " + error.message());
        report(destination, false);
        return;
    }
    // From here each step runs only while error is clear, so the check at the end sees the first
    // failure. A name such as "maps/a.bin" also needs its "maps" folder before the write.
    error = directory.EnsureCreated();
    if (!error && relative.has_parent_path())
        error = engine::platform::CreateOwnerOnlyDirectories(destination.parent_path());
    if (!error) {
        engine::platform::RemoveStaleTemporaries(destination);
        error = engine::platform::WriteFileAtomically(destination, *content);
    }
    if (error) {
        log.Warning("The asset '" + relative.string() + "' could not be written: " + error.message());
        report(destination, false);
        return;
    }
    report(destination, true);
}

}  // namespace Mafia::Core::Extensions
