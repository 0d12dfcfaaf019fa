/*
 * Holds callbacks in two independent lists, one for dependency checks and one for token requests,
 * until an answer empties the list and calls them in the order they were added.
 */
#include "engine/platform/bridges/PushNotifications.hpp"

#include <utility>

namespace engine::platform {

PushNotifications& PushNotifications::Instance() {
    static PushNotifications notifications;
    return notifications;
}

void PushNotifications::CheckDependencies(std::function<void(Availability)> onChecked) {
    _checks.push_back(std::move(onChecked));
}

void PushNotifications::RequestToken(std::function<void(std::string)> onToken) {
    _tokenRequests.push_back(std::move(onToken));
}

// The waiting list is taken first, so an answer may ask again.
bool PushNotifications::AnswerCheck(Availability availability) {
    auto waiting = std::exchange(_checks, {});
    for (auto& check : waiting)
        if (check) check(availability);
    // Counts requests rather than calls made: an empty callback is skipped but still makes this
    // true.
    return !waiting.empty();
}

bool PushNotifications::AnswerToken(const std::string& token) {
    auto waiting = std::exchange(_tokenRequests, {});
    for (auto& request : waiting)
        if (request) request(token);
    return !waiting.empty();
}

// Drops the waiting requests without calling them.
void PushNotifications::Reset() {
    _checks.clear();
    _tokenRequests.clear();
}

}  // namespace engine::platform
