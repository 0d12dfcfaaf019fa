#pragma once
// The speaker's cover and target toggles. A click runs Select (raise onSelectChanged with the
// new state while the toggle is shown, then flip it) and then the owner's onClick. Deactive and
// ResetValues switch it off silently. Its part: "background" (image); the engine button is on
// the view's own object. While on, the background shows the "deactive" sprite.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::Game {

class CoverTargetButton : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeBackgroundSprite;
    std::string _deactiveBackgroundSprite;
    std::function<void()> onClick;
    std::function<void(bool)> onSelectChanged;

    void BindFields(engine::ui::FieldBinder& binder) override;

    void Init(std::int64_t userId) { _userId = userId; }
    std::int64_t userId() const { return _userId; }
    bool isActive() const { return _isActive; }
    void set_isActive(bool value);
    bool isShown() const { return _isShown; }
    void Deactive() { set_isActive(false); }
    void ResetValues() { set_isActive(false); }
    void SetActive(bool active);
    void Select();

    engine::ui::Button* button() const { return _button; }
    engine::ui::Image* background() const { return _background; }

protected:
    void Awake() override;

private:
    engine::ui::Image* _background = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    bool _isActive = false;
    std::int64_t _userId = 0;
    bool _isShown = false;
};

class CoverButton final : public CoverTargetButton {};
class TargetButton final : public CoverTargetButton {};

}  // namespace Mafia::Presentation::Main::Game
