#pragma once
// The rewarded video of the ad network: request a video for a zone and show it. It keeps the
// response id of the last video the network has ready; every close, show error and request
// error clears it, so a later Show without a new successful request fails at once.
// Every callback is optional and takes no arguments. Logs go to the platform log.
// Main thread only.

#include <functional>
#include <string>

namespace Mafia::Services::Ads {

class RewardedScene {
public:
    RewardedScene() = delete;

    // On a response: keeps its id and shows it (Show). On an error: clears the id, onFailure.
    static void Request(const std::string& zoneID, std::function<void()> onSuccess, std::function<void()> onFailure,
                        std::function<void()> onEnd);
    // No video ready: onFailure at once. Otherwise shows it: rewarded -> onSuccess, closed ->
    // onEnd, error -> onFailure.
    static void Show(std::function<void()> onSuccess, std::function<void()> onEnd, std::function<void()> onFailure);

    // The response id of the video ready to show; empty when none.
    static const std::string& adId() { return _adId; }

private:
    static inline std::string _adId;
};

}  // namespace Mafia::Services::Ads
