/*
 * Moves each ad through three stages: an open request, a loaded response, and the single video
 * being shown. Load and FailLoad take requests from the front of the queue, ShowAd turns a loaded
 * response into the show, and Complete, Skip and FailShow end it through TakeShowing. State is
 * updated before a listener or the player is called, so they can call back into the network.
 */
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"

#include <algorithm>

namespace engine::platform {

RewardedVideoNetwork& RewardedVideoNetwork::Instance() {
    static RewardedVideoNetwork network;
    return network;
}

void RewardedVideoNetwork::Initialize(const std::string& applicationKey,
                                      std::function<void(const std::string& networkName)> onStarted,
                                      std::function<void(const std::string& message)> onError) {
    if (applicationKey.empty()) {
        if (onError) onError("no application key");
        return;
    }
    _initializedKeys.push_back(applicationKey);
    if (onStarted) onStarted("RewardedVideoNetwork");
}

void RewardedVideoNetwork::RequestAd(std::string zoneId, AdRequestListener listener) {
    _requestedZones.push_back(zoneId);
    _requests.push_back({std::move(zoneId), std::move(listener)});
    if (_player) _player->AdRequested();
}

void RewardedVideoNetwork::ShowAd(const std::string& responseId, AdShowListener listener) {
    // Journals refused attempts too.
    _shownResponses.push_back(responseId);
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](const Loaded& l) { return l.responseId == responseId; });
    // A refusal because another ad is showing leaves a loaded response in place, so the same id
    // can be shown later.
    if (it == _loaded.end() || _showing) {
        if (listener.onError) listener.onError(_showing ? "another ad is showing" : "no ad is ready for " + responseId);
        return;
    }
    // Copied out first, since the erase destroys the entry that the iterator points to.
    std::string zoneId = it->zoneId;
    _loaded.erase(it);
    // Set before the player is told, because the player may call Open from inside AdShowStarted.
    _showing = Showing{zoneId, std::move(listener)};
    if (_player) _player->AdShowStarted(zoneId);
}

std::optional<std::string> RewardedVideoNetwork::Load() {
    if (_requests.empty()) return std::nullopt;
    OpenRequest request = std::move(_requests.front());
    _requests.pop_front();
    std::string responseId = "response-" + std::to_string(_nextResponse++);
    // Stored before onResponse runs, so the listener can pass the id straight to ShowAd. After a
    // Reset the first two loads give "response-1" and "response-2".
    _loaded.push_back({responseId, request.zoneId});
    if (request.listener.onResponse) request.listener.onResponse(responseId);
    return responseId;
}

bool RewardedVideoNetwork::FailLoad(const std::string& message) {
    if (_requests.empty()) return false;
    OpenRequest request = std::move(_requests.front());
    _requests.pop_front();
    if (request.listener.onError) request.listener.onError(message);
    return true;
}

std::optional<RewardedVideoNetwork::Showing> RewardedVideoNetwork::TakeShowing() {
    std::optional<Showing> out = std::move(_showing);
    // Moving from an optional leaves it engaged, so without this reset showing() would stay true
    // and later shows would be refused.
    _showing.reset();
    if (out && _player) _player->AdShowEnded();
    return out;
}

bool RewardedVideoNetwork::Open() {
    if (!_showing || _showing->opened) return false;
    _showing->opened = true;
    // A copy: the listener may end the show it hears of.
    const auto onOpened = _showing->listener.onOpened;
    const std::string zoneId = _showing->zoneId;
    if (onOpened) onOpened(zoneId);
    return true;
}

bool RewardedVideoNetwork::Complete() {
    auto show = TakeShowing();
    if (!show) return false;
    // A video completed without an Open still reports opened, rewarded, closed, in that order.
    if (!show->opened && show->listener.onOpened) show->listener.onOpened(show->zoneId);
    if (show->listener.onRewarded) show->listener.onRewarded(show->zoneId);
    if (show->listener.onClosed) show->listener.onClosed(show->zoneId);
    return true;
}

bool RewardedVideoNetwork::Skip() {
    auto show = TakeShowing();
    if (!show) return false;
    if (!show->opened && show->listener.onOpened) show->listener.onOpened(show->zoneId);
    if (show->listener.onClosed) show->listener.onClosed(show->zoneId);
    return true;
}

bool RewardedVideoNetwork::FailShow(const std::string& message) {
    auto show = TakeShowing();
    if (!show) return false;
    if (show->listener.onError) show->listener.onError(message);
    return true;
}

// Unlike the other endings this bypasses TakeShowing, so the player gets no AdShowEnded either.
bool RewardedVideoNetwork::Abandon() {
    if (!_showing) return false;
    _showing.reset();
    return true;
}

// Open requests and the current show are dropped without calling their listeners; the player stays
// attached.
void RewardedVideoNetwork::Reset() {
    _requests.clear();
    _loaded.clear();
    if (_showing && _player) _player->AdShowEnded();
    _showing.reset();
    _initializedKeys.clear();
    _requestedZones.clear();
    _shownResponses.clear();
    _nextResponse = 1;
}

}  // namespace engine::platform
