#pragma once
// Delayed actions on a scene component, and the copy of an asset file to the device storage.
//
// The delayed actions are jobs owned by the component: they end without running the action
// when the component is destroyed (or disabled) first. A component that is not active and
// enabled cannot start them; the engine logs a warning and the action never runs.

#include "engine/Job.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {
class Component;
namespace platform {
class DataDirectory;
}
}  // namespace engine

namespace Mafia::Core::Extensions {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Runs `action` (when not empty) once `seconds` of game time have passed: the frame clock,
    // scaled, standing still while the application is paused. Even a zero delay waits for the
    // next frame. Returns the job, which the caller may stop.
    static engine::Job RunAfterTime(engine::Component& component, std::function<void()> action, float seconds);

    // Runs `action` (when not empty) on the first frame on which ServerTime::now() has moved
    // `seconds` past its reading at the call: the wall clock, so time spent paused or in the
    // background counts, and so does a jump of the device clock or a new server-time offset.
    // With a delay of zero or less the action runs at once, inside the call.
    static engine::Job RunAfterTimeByServerTime(engine::Component& component, std::function<void()> action,
                                                float seconds);

    // Tells the caller the destination and whether a file is there now.
    using CopyCallback = std::function<void(const std::filesystem::path& destination, bool succeeded)>;

    // Places the application's asset `fileName` (a relative path under the assets directory)
    // at the same relative path in the persistent-data directory, then calls `callback` (when
    // not empty) with the destination, inside the call. A file already at the destination is
    // kept as it is (success). Otherwise the asset is read whole and written under a temporary
    // name that is renamed into place only once it is complete, so a failed copy leaves no file
    // (and the next call tries again) and reports failure. A name that is empty, absolute or
    // climbs out of its folder ("..") copies nothing and reports failure with an empty
    // destination. Failures are logged to the component's engine log.
    static void CopyStreamingAssetToPersistence(engine::Component& component,
                                                const engine::platform::DataDirectory& directory,
                                                std::string_view fileName, CopyCallback callback);
};

}  // namespace Mafia::Core::Extensions
