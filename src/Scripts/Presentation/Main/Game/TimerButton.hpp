#pragma once
// The reaction buttons with a cool-down: like, dislike and sticker. A click runs Action while
// the button is ready; StartTimer runs the countdown ("timer", a Timer) for `_time` seconds of
// server time, refusing clicks until its end. ResetValues empties the countdown image and makes
// the button ready at once (a running countdown still ends, and makes it ready again).

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class Timer;
}

namespace Mafia::Presentation::Main::Game {

class TimerButton : public engine::Component, public engine::ui::IBindable {
public:
    int _time = 5;  // whole seconds
    std::function<void()> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;

    bool isActive() const { return _isActive; }
    void set_isActive(bool value) { _isActive = value; }

    void StartTimer();
    virtual void ResetValues();
    virtual void Action() = 0;
    void SetActive(bool active) { gameObject().SetActive(active); }

    engine::ui::Button* button() const { return _button; }
    Components::Timer* timer() const { return _timer; }

protected:
    void Awake() override;
    void Invoke() const {
        if (onClick) onClick();
    }

private:
    bool _isActive = true;
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::ScopedSubscription _timerStarted;
    engine::ScopedSubscription _timerEnded;
    Components::Timer* _timer = nullptr;
};

class LikeButton final : public TimerButton {
public:
    void Action() override {
        StartTimer();
        Invoke();
    }
};

class DislikeButton final : public TimerButton {
public:
    void Action() override {
        StartTimer();
        Invoke();
    }
};

// Opens the sticker picker; its owner starts the cool-down once a sticker went out.
class StickerButton final : public TimerButton {
public:
    std::function<void()> onReset;

    void Action() override { Invoke(); }
    void ResetValues() override {
        TimerButton::ResetValues();
        if (onReset) onReset();
    }
};

}  // namespace Mafia::Presentation::Main::Game
