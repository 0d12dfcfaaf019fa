/*
 * Requests a rewarded video from the platform's ad network, shows it as soon as the network
 * answers, and passes the outcome to the caller's callbacks. The id of the loaded video is shared
 * by Request and Show: a response sets it, and closing or an error clears it. Show needs that id
 * and reports failure without one.
 */
#include "Scripts/Services/Ads/RewardedScene.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"

namespace Mafia::Services::Ads {

namespace {
// The rewarded-video bridge exists once for the process, as the phone's ad network does, and
// is made by no container: it writes to the running engine's log, the stand-in for the phone's.
void PlatformLog(std::string text) {
    // Without a running engine the text is dropped.
    if (auto* engine = engine::Engine::current()) engine->log().Info(std::move(text));
}
// Calling an empty std::function throws, so this test lets callers leave out callbacks.
void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}
}  // namespace

void RewardedScene::Request(const std::string& zoneID, std::function<void()> onSuccess, std::function<void()> onFailure,
                            std::function<void()> onEnd) {
    engine::platform::AdRequestListener listener;
    listener.onResponse = [onSuccess, onFailure, onEnd](const std::string& responseId) {
        PlatformLog("on response " + responseId);
        // Stored before Show, which reads the id from here.
        _adId = responseId;
        // Show takes onEnd before onFailure, the reverse of Request. All have the same type, so
        // the compiler would not notice a swap.
        Show(onSuccess, onEnd, onFailure);
    };
    listener.onError = [onFailure](const std::string& message) {
        PlatformLog("Error " + message);
        _adId.clear();
        Invoke(onFailure);
    };
    engine::platform::RewardedVideoNetwork::Instance().RequestAd(zoneID, std::move(listener));
}

void RewardedScene::Show(std::function<void()> onSuccess, std::function<void()> onEnd,
                         std::function<void()> onFailure) {
    if (_adId.empty()) {
        Invoke(onFailure);
        return;
    }
    engine::platform::AdShowListener listener;
    listener.onOpened = [](const std::string& zoneId) { PlatformLog("onOpenAd " + zoneId); };
    // The reward and the closing are separate events, so one video can call both onSuccess and
    // onEnd. The id stays until the video closes.
    listener.onRewarded = [onSuccess](const std::string& zoneId) {
        PlatformLog("onReward " + zoneId);
        Invoke(onSuccess);
    };
    listener.onClosed = [onEnd](const std::string& zoneId) {
        PlatformLog("onCloseAd " + zoneId);
        // Cleared before the callback, so that a new request started from there cannot have its id
        // wiped afterwards.
        _adId.clear();
        Invoke(onEnd);
    };
    listener.onError = [onFailure](const std::string& message) {
        PlatformLog("onError " + message);
        _adId.clear();
        Invoke(onFailure);
    };
    engine::platform::RewardedVideoNetwork::Instance().ShowAd(_adId, std::move(listener));
}

}  // namespace Mafia::Services::Ads
