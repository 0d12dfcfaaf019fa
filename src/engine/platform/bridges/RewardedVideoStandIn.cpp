#include "engine/platform/bridges/RewardedVideoStandIn.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace engine::platform {

void RewardedVideoStandIn::BindFields(ui::FieldBinder& binder) {
    binder.Bind("_adPanel", _adPanel);
    binder.Bind("_adTimerText", _adTimerText);
    binder.Bind("_closeAdButton", _closeAdButton);
}

void RewardedVideoStandIn::Awake() {
    if (_closeAdButton)
        _closeClicked = _closeAdButton->onClick.SubscribeScoped([this] {
            // Closed before the end: skipped, no reward.
            if (_showing) RewardedVideoNetwork::Instance().Skip();
        });
    ShowPanel(false);
    RewardedVideoNetwork::Instance().set_player(this);
}

void RewardedVideoStandIn::OnDestroy() {
    auto& network = RewardedVideoNetwork::Instance();
    // Gone with its scene (a restart) mid-video: the video goes with it, unpaid, and the next
    // screen can show one.
    if (_showing && network.player() == this) network.Abandon();
    network.RemovePlayer(this);
}

void RewardedVideoStandIn::AdRequested() {
    if (_loading.IsRunning()) return;  // the running load takes every open request
    if (!isActiveAndEnabled()) return;
    _loading = StartJob(LoadRequests());
}

Job RewardedVideoStandIn::LoadRequests() {
    auto& network = RewardedVideoNetwork::Instance();
    while (network.openRequests() > 0) {
        co_await WaitForSecondsRealtime(std::max(0.0, loadSeconds));
        // A test may have answered it meanwhile; then there is nothing to load.
        network.Load();
    }
}

void RewardedVideoStandIn::AdShowStarted(const std::string&) {
    if (!isActiveAndEnabled()) return;
    _showing = true;
    _ending = false;
    ShowPanel(true);
    StopJob(_countdown);
    _countdown = StartJob(Countdown());
}

Job RewardedVideoStandIn::Countdown() {
    auto& network = RewardedVideoNetwork::Instance();
    network.Open();
    for (int left = std::max(1, seconds); left > 0; --left) {
        if (_adTimerText) _adTimerText->set_text(PersianDigits(left));
        co_await WaitForSecondsRealtime(1.0);
    }
    // Watched to the end: the reward, then the close.
    _ending = true;
    network.Complete();
}

void RewardedVideoStandIn::AdShowEnded() {
    _showing = false;
    ShowPanel(false);
    if (!_ending) StopJob(_countdown);
    _ending = false;
}

void RewardedVideoStandIn::ShowPanel(bool shown) {
    if (!_adPanel) return;
    if (shown) {
        // Over every page and box there is.
        if (auto* parent = gameObject().parent()) gameObject().SetSiblingIndex(parent->childCount() - 1);
        if (_adTimerText) _adTimerText->set_text(PersianDigits(std::max(1, seconds)));
    }
    if (_adPanel->activeSelf() != shown) _adPanel->SetActive(shown);
}

std::string RewardedVideoStandIn::PersianDigits(int value) {
    static const char* const digits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    const std::string plain = std::to_string(value);
    std::string out;
    for (char c : plain) out += (c >= '0' && c <= '9') ? digits[c - '0'] : std::string(1, c);
    return out;
}

void RegisterPlatformComponents(ui::ComponentRegistry& registry) {
    registry.Register<RewardedVideoStandIn>("RewardedVideoStandIn")
        .Field("seconds", &RewardedVideoStandIn::seconds)
        .Field("loadSeconds", &RewardedVideoStandIn::loadSeconds);
}

}  // namespace engine::platform
