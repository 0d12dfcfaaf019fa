#pragma once
// A stand-in for the phone's push-notification library: a check of its dependencies and a
// request for the device's current token, both answered later, as the phone's library does
// (on a thread of its own there; here whenever the test or the program answers). Requests
// wait until answered; an answer goes to every request waiting for it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

class PushNotifications {
public:
    // What the dependency check reports; anything but Available means no token will come.
    enum class Availability : std::int32_t { Available = 0, Missing = 1, UpdateRequired = 2, Disabled = 3 };

    static PushNotifications& Instance();

    void CheckDependencies(std::function<void(Availability)> onChecked);
    void RequestToken(std::function<void(std::string)> onToken);

    // --- what tests and the program do
    // Answers the waiting dependency checks; false when none waits.
    bool AnswerCheck(Availability availability);
    // Answers the waiting token requests; false when none waits.
    bool AnswerToken(const std::string& token);
    std::size_t checksWaiting() const { return _checks.size(); }
    std::size_t tokenRequestsWaiting() const { return _tokenRequests.size(); }
    void Reset();

private:
    std::vector<std::function<void(Availability)>> _checks;
    std::vector<std::function<void(std::string)>> _tokenRequests;
};

}  // namespace engine::platform
