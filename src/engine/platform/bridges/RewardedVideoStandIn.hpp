#pragma once
// The rewarded video's own screen, standing in for the ad library's player on the phone: a
// panel over everything with a countdown of a few seconds and a close button. It answers the
// ad network's requests (a short wait, as a network takes to fetch a video), then plays each
// video shown: when the countdown has run out the video counts as watched (rewarded, then
// closed); closed before that it is skipped and earns nothing. What the network hears is
// what the phone's library would report, so the application cannot tell the two apart.
//
// Layout fields: _adPanel (the panel, hidden between videos), _adTimerText (the seconds left,
// in Persian digits), _closeAdButton. Properties: seconds (the video's length, whole seconds)
// and loadSeconds (how long a request takes to load). Main thread only.

#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <string>

namespace engine::ui {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine::ui

namespace engine::platform {

class RewardedVideoStandIn : public Component, public ui::IBindable, public RewardedVideoPlayer {
public:
    int seconds = 5;
    double loadSeconds = 0.5;

    void BindFields(ui::FieldBinder& binder) override;

    bool showing() const { return _showing; }
    GameObject* adPanel() const { return _adPanel; }
    ui::Text* adTimerText() const { return _adTimerText; }
    ui::Button* closeAdButton() const { return _closeAdButton; }

    // RewardedVideoPlayer
    void AdRequested() override;
    void AdShowStarted(const std::string& zoneId) override;
    void AdShowEnded() override;

    // The seconds as the timer shows them.
    static std::string PersianDigits(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Job LoadRequests();
    Job Countdown();
    void ShowPanel(bool shown);

    GameObject* _adPanel = nullptr;
    ui::Text* _adTimerText = nullptr;
    ui::Button* _closeAdButton = nullptr;
    ScopedSubscription _closeClicked;
    Job _loading;
    Job _countdown;
    bool _showing = false;
    bool _ending = false;  // the countdown itself ends the video: its job is not stopped
};

void RegisterPlatformComponents(ui::ComponentRegistry& registry);

}  // namespace engine::platform
