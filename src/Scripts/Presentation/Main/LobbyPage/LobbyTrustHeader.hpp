#pragma once
// The lobby room's trust header. With a monthly requirement (`TrustedLobby`): the hours played
// this Persian month against the hours required, a progress fill, the active or inactive status
// and the time left to the month's end (server time, refreshed every 30 s while shown). Without
// one (`NotTrustedLobby`): the hours played this month. `LobbyTrustPopup` explains the tick; it
// opens from its info button only while the room is open and its lobby has a requirement.
// Parts of TrustedLobby: "_currentAndRequiredHoursText", "_remainingTimeText", "_progressFill",
// "_statusImage"; sprites "_inactiveStatusSprite", "_activeStatusSprite". NotTrustedLobby:
// "_currentMonthPlayedHoursText". LobbyTrustPopup: "_infoButton", "_popupRoot", "_backgroundButton".

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::LobbyPage {

class TrustedLobby : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr double kRefreshSeconds = 30;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(std::int32_t currentMonthPlayedHours, std::int32_t requiredHours);
    void UpdateRemainingTime();

    Plugins::PersianSupport::PersianText* _currentAndRequiredHoursText = nullptr;
    Plugins::PersianSupport::PersianText* _remainingTimeText = nullptr;
    engine::ui::Image* _progressFill = nullptr;
    engine::ui::Image* _statusImage = nullptr;
    std::string _inactiveStatusSprite, _activeStatusSprite;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class NotTrustedLobby : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(std::int32_t currentMonthPlayedHours);

    Plugins::PersianSupport::PersianText* _currentMonthPlayedHoursText = nullptr;
};

class LobbyTrustPopup : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void OpenPage();
    void ClosePage();
    void SetAvailable(bool value);
    void Show();
    void Hide();
    bool shown() const;

    engine::ui::Button* _infoButton = nullptr;
    engine::GameObject* _popupRoot = nullptr;
    engine::ui::Button* _backgroundButton = nullptr;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool _isPageOpen = false;
    bool _isAvailable = false;
    engine::ScopedSubscription _info;
    engine::ScopedSubscription _background;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
