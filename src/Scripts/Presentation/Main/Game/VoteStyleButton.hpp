#pragma once
// What the vote-like buttons of the table's footer share: two looks (background and icon
// sprites for the clickable and the unclickable state), whether a click counts, the user id a
// click sends and the signed-in account that tells the own confirmations from the others.
// Its parts: "background" and "icon" (images); the engine button is on the view's own object.
// The view wires its button's click once, when it wakes; the subscription ends with the view.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::Game {

class VoteStyleButton : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeBackgroundSprite;
    std::string _activeIconSprite;
    std::string _deactiveBackgroundSprite;
    std::string _deactiveIconSprite;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService);

    bool clickable() const { return _clickable; }
    void set_clickable(bool value);
    std::int64_t userId() const { return _userId; }
    void set_userId(std::int64_t value) { _userId = value; }
    void ResetValues() { set_clickable(true); }
    void SetActive(bool active) { gameObject().SetActive(active); }

    engine::ui::Button* button() const { return _button; }
    engine::ui::Image* background() const { return _background; }
    engine::ui::Image* icon() const { return _icon; }

protected:
    // The own user's confirmation (the id is the signed-in account's) turns the button off.
    void ReceiveOwn(std::int64_t actingUserId);
    void Awake() override;
    virtual void Clicked() = 0;

    engine::ui::Image* _background = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::ui::Image* _icon = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    bool _clickable = true;
    std::int64_t _userId = 0;
};

}  // namespace Mafia::Presentation::Main::Game
