#pragma once
// The footer's plain buttons (next, pause, resume), the moderator's show-roles toggle and the
// moderator's own microphone. Each has its engine button on its own object; a new copy wires
// that button's click to the view alone.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::HubService {
class IMainHubService;
}

namespace Mafia::Presentation::Main::Game {

// A click calls onClick when it is set; no state of its own.
class SimpleGameButton : public engine::Component, public engine::ui::IBindable {
public:
    std::function<void()> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActive(bool active) { gameObject().SetActive(active); }
    engine::ui::Button* button() const { return _button; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
};

class NextButton final : public SimpleGameButton {};
class RequestToPauseTheGameButton final : public SimpleGameButton {};
class ResumeTheGameButton final : public SimpleGameButton {};

// A click passes the current state to onClick (true: show the roles), then flips it. The
// image ("image") shows the active sprite while the state is true.
class ShowingRolesButton final : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeSprite;
    std::string _deactiveSprite;
    std::function<void(bool)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    bool active() const { return _active; }
    void set_active(bool value);
    void ResetValues() { set_active(true); }
    void SetActive(bool active) { gameObject().SetActive(active); }
    void Clicked();

    engine::ui::Button* button() const { return _button; }
    engine::ui::Image* image() const { return _image; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::ui::Image* _image = nullptr;
    bool _active = true;
};

// The moderator's own microphone: a click flips isOn and tells the main hub (SetVoiceStatus
// with the signed-in user's id). It never touches the local voice client. Its parts:
// "backgroundImage" and "iconImage".
class MicrophoneModeratorButton final : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeBackgroundSprite;
    std::string _deactiveBackgroundSprite;
    std::string _activeIconSprite;
    std::string _deactiveIconSprite;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                        std::shared_ptr<Services::Account::IAccountService> accountService);

    bool isOn() const { return _isOn; }
    void set_isOn(bool value);
    void SetActive(bool active) { gameObject().SetActive(active); }
    void Clicked();

    engine::ui::Button* button() const { return _button; }
    engine::ui::Image* backgroundImage() const { return _backgroundImage; }
    engine::ui::Image* iconImage() const { return _iconImage; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    bool _isOn = false;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
};

}  // namespace Mafia::Presentation::Main::Game
