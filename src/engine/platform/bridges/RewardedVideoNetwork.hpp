#pragma once
// A stand-in for the rewarded-video ad network. It reaches nothing: a request for a video of
// a zone stays open until it is loaded (a response with a new id) or failed; showing a loaded
// video stays open until it is played to its end (opened, rewarded, closed), skipped (opened,
// closed) or failed. A response can be shown once; showing an id the network did not hand
// out, or one already shown, fails at once. Main thread only.
//
// Who loads and plays: a test, through the calls below, or the ad's own screen on the device,
// a RewardedVideoPlayer (the client's stand-in shows a short countdown with a close button),
// which is told of each request and of each video as it starts and ends, and answers through
// the same calls. Either may act; the network keeps one account of what is open.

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

// The ad's screen: it answers the network's requests and plays its videos.
class RewardedVideoPlayer {
public:
    virtual ~RewardedVideoPlayer() = default;
    // A request was made (the player loads it when it likes, or a test does).
    virtual void AdRequested() = 0;
    // A loaded video is to be shown now.
    virtual void AdShowStarted(const std::string& zoneId) = 0;
    // The video shown ended (played, skipped or failed, by the player or by a test), before
    // its listener hears of it.
    virtual void AdShowEnded() = 0;
};

class RewardedVideoNetwork {
public:
    static RewardedVideoNetwork& Instance();

    // The ad's screen, or none (then only tests answer). The player removes itself before it
    // goes; set_player(nullptr) from another one does nothing.
    void set_player(RewardedVideoPlayer* player) { _player = player; }
    void RemovePlayer(const RewardedVideoPlayer* player) {
        if (_player == player) _player = nullptr;
    }
    RewardedVideoPlayer* player() const { return _player; }

    // Starts the network with the application's key: onStarted with the network's name, or
    // onError when the key is empty.
    void Initialize(const std::string& applicationKey, std::function<void(const std::string& networkName)> onStarted,
                    std::function<void(const std::string& message)> onError);
    void RequestAd(std::string zoneId, AdRequestListener listener);
    void ShowAd(const std::string& responseId, AdShowListener listener);

    // --- what the player and tests do
    // Answers the oldest open request with a new response; its id, or none when no request is open.
    std::optional<std::string> Load();
    bool FailLoad(const std::string& message);
    // The video being shown is on the screen: its listener hears "opened" (once; Complete and
    // Skip say it first when nobody did). False when none is shown or it was said already.
    bool Open();
    // Plays the video being shown; false when none is.
    bool Complete();
    bool Skip();
    bool FailShow(const std::string& message);
    // The screen showing the video went away with the application that asked for it (a
    // restart): the show ends without a word to its listener, so a later video can show.
    bool Abandon();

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
        bool opened = false;
    };
    std::optional<Showing> TakeShowing();

    std::deque<OpenRequest> _requests;
    std::vector<Loaded> _loaded;
    std::optional<Showing> _showing;
    std::vector<std::string> _initializedKeys;
    std::vector<std::string> _requestedZones;
    std::vector<std::string> _shownResponses;
    unsigned _nextResponse = 1;
    RewardedVideoPlayer* _player = nullptr;
};

}  // namespace engine::platform
