#pragma once
// A stand-in for the rewarded-video ad network. It reaches nothing: a request for a video of
// a zone stays open until the test loads a video for it (a response with a new id) or fails
// it; showing a loaded video stays open until the test plays it to its end (opened, rewarded,
// closed), skips it (opened, closed) or fails it. A response can be shown once; showing an id
// the network did not hand out, or one already shown, fails at once. Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

struct AdRequestListener {
    std::function<void(const std::string& responseId)> onResponse;
    std::function<void(const std::string& message)> onError;
};

// The zone id is the one the video was requested for.
struct AdShowListener {
    std::function<void(const std::string& zoneId)> onOpened;
    std::function<void(const std::string& zoneId)> onRewarded;
    std::function<void(const std::string& zoneId)> onClosed;
    std::function<void(const std::string& message)> onError;
};

class RewardedVideoNetwork {
public:
    static RewardedVideoNetwork& Instance();

    // Starts the network with the application's key: onStarted with the network's name, or
    // onError when the key is empty.
    void Initialize(const std::string& applicationKey, std::function<void(const std::string& networkName)> onStarted,
                    std::function<void(const std::string& message)> onError);
    void RequestAd(std::string zoneId, AdRequestListener listener);
    void ShowAd(const std::string& responseId, AdShowListener listener);

    // --- what tests do
    // Answers the oldest open request with a new response; its id, or none when no request is open.
    std::optional<std::string> Load();
    bool FailLoad(const std::string& message);
    // Plays the video being shown; false when none is.
    bool Complete();
    bool Skip();
    bool FailShow(const std::string& message);

    std::size_t openRequests() const { return _requests.size(); }
    bool showing() const { return _showing.has_value(); }
    const std::vector<std::string>& initializedKeys() const { return _initializedKeys; }
    const std::vector<std::string>& requestedZones() const { return _requestedZones; }
    const std::vector<std::string>& shownResponses() const { return _shownResponses; }
    void Reset();

private:
    struct OpenRequest {
        std::string zoneId;
        AdRequestListener listener;
    };
    struct Loaded {
        std::string responseId;
        std::string zoneId;
    };
    struct Showing {
        std::string zoneId;
        AdShowListener listener;
    };
    std::optional<Showing> TakeShowing();

    std::deque<OpenRequest> _requests;
    std::vector<Loaded> _loaded;
    std::optional<Showing> _showing;
    std::vector<std::string> _initializedKeys;
    std::vector<std::string> _requestedZones;
    std::vector<std::string> _shownResponses;
    unsigned _nextResponse = 1;
};

}  // namespace engine::platform
