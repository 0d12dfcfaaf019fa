#pragma once
// Starts the analytics service on the phone (engine::platform::AnalyticsPlatform) with the
// application's key. The start page calls Activate once at start.

#include <string>

namespace Mafia::Services::Analytics {

class AnalyticsActivator {
public:
    AnalyticsActivator() = delete;

    // Activates the service with the key; the first activation does not count as an update
    // of the application.
    static void Activate();

    // The application's analytics key, a UUID text of 36 characters: configuration of the build.
    static const std::string& apiKey() { return _apiKey; }
    static void set_apiKey(std::string key) { _apiKey = std::move(key); }

private:
    static inline std::string _apiKey;
};

}  // namespace Mafia::Services::Analytics
