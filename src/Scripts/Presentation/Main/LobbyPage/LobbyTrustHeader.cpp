/*
 * Turns played and required hours into text, a fill and a status sprite, and the time to the next
 * Persian month into a countdown that repeats while the component is enabled. The popup depends on
 * two flags, page open and lobby available. Opening or closing the page resets availability, so
 * SetAvailable(true) must follow OpenPage for the info button to appear, and withdrawing
 * availability also hides the popup.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyTrustHeader.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/PersianDate.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

namespace Mafia::Presentation::Main::LobbyPage {

void TrustedLobby::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_currentAndRequiredHoursText", _currentAndRequiredHoursText);
    binder.Bind("_remainingTimeText", _remainingTimeText);
    binder.Bind("_progressFill", _progressFill);
    binder.Bind("_statusImage", _statusImage);
}

void TrustedLobby::SetData(std::int32_t current, std::int32_t required) {
    const auto played = std::max(current, 0);
    const auto needed = std::max(required, 0);
    _currentAndRequiredHoursText->set_persianText(std::to_string(played) + " / " + std::to_string(needed));
    // The zero check avoids dividing by zero and shows a full bar. 30 of 40 hours gives 0.75; 50
    // of 40 is clamped to 1.
    const float fill = required <= 0 ? 1.0f : std::clamp(static_cast<float>(played) / static_cast<float>(needed), 0.0f, 1.0f);
    _progressFill->set_fillAmount(fill);
    // Reaching the requirement exactly counts as active, and so does a requirement of 0, in line
    // with the full bar.
    _statusImage->set_sprite(played < needed ? _inactiveStatusSprite : _activeStatusSprite);
    UpdateRemainingTime();
}

void TrustedLobby::UpdateRemainingTime() {
    const auto now = Services::Infrastructure::ServerTime::now();
    const auto span = Core::Utilities::PersianDate::NextPersianMonth(now) - now;
    const double hours = span.TotalHours();
    // Both units round up: 25 hours left shows 2 days, exactly 24 shows 1 day, and 23.2 shows 24
    // hours.
    if (hours >= 24) {
        _remainingTimeText->set_persianText(std::to_string(static_cast<long long>(std::ceil(hours / 24))) +
                                            " روز تا پایان ماه");
    } else {
        // At least 1, so a span of zero or less still reads as one hour.
        const auto left = std::max(1LL, static_cast<long long>(std::ceil(hours)));
        _remainingTimeText->set_persianText(std::to_string(left) + " ساعت تا پایان ماه");
    }
}

void TrustedLobby::OnEnable() {
    // Cancelling first keeps a single repeating call under this name.
    CancelInvoke("UpdateRemainingTime");
    InvokeRepeating("UpdateRemainingTime", [this] { UpdateRemainingTime(); }, 0, kRefreshSeconds);
}

void TrustedLobby::OnDisable() { CancelInvoke("UpdateRemainingTime"); }

void NotTrustedLobby::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_currentMonthPlayedHoursText", _currentMonthPlayedHoursText);
}

void NotTrustedLobby::SetData(std::int32_t current) {
    _currentMonthPlayedHoursText->set_persianText(std::to_string(std::max(current, 0)));
}

void LobbyTrustPopup::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_infoButton", _infoButton);
    binder.Bind("_popupRoot", _popupRoot);
    binder.Bind("_backgroundButton", _backgroundButton);
}

void LobbyTrustPopup::Awake() {
    _info = _infoButton->onClick.SubscribeScoped([this] { Show(); });
    _background = _backgroundButton->onClick.SubscribeScoped([this] { Hide(); });
    _isPageOpen = false;
    // Hides the button and the popup whatever state the layout left them in.
    SetAvailable(false);
}

// After being enabled again, the popup needs OpenPage and SetAvailable once more.
void LobbyTrustPopup::OnDisable() { ClosePage(); }

void LobbyTrustPopup::OpenPage() {
    _isPageOpen = true;
    SetAvailable(false);
}

void LobbyTrustPopup::ClosePage() {
    _isPageOpen = false;
    SetAvailable(false);
}

void LobbyTrustPopup::SetAvailable(bool value) {
    _isAvailable = value;
    if (value) {
        // While the page is closed the flag is stored but the button stays hidden.
        _infoButton->gameObject().SetActive(_isPageOpen);
        return;
    }
    _infoButton->gameObject().SetActive(false);
    Hide();
}

void LobbyTrustPopup::Show() {
    if (!_isPageOpen || !_isAvailable || !isActiveAndEnabled()) return;
    // Moves the popup to the last place among its siblings, index 4 of 5 children; a root without
    // a parent stays put.
    if (auto* parent = _popupRoot->parent()) _popupRoot->SetSiblingIndex(parent->childCount() - 1);
    _popupRoot->SetActive(true);
}

void LobbyTrustPopup::Hide() {
    if (_popupRoot) _popupRoot->SetActive(false);
}

bool LobbyTrustPopup::shown() const { return _popupRoot && _popupRoot->activeSelf(); }

}  // namespace Mafia::Presentation::Main::LobbyPage
