#pragma once
// The table's small widgets: the status-query counter, the game duration of the result
// panels, the four table lights, the gun dialogs' cancel button, the night footers'
// remaining-protections counter, and the two widgets of the interrogation vote.

#include "engine/Event.hpp"
#include "Scripts/Presentation/Main/Game/VoteStyleButton.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class Timer;
}

namespace Mafia::Presentation::Main::Game {

// The status-query votes against the living players: the count turns green once it reaches
// half the living players rounded up. Its parts: "container", "timer" (the request phase's
// countdown), "voteCountText" and "alivePlayerCountText". SetActive shows the container only.
class RequestStatusTable final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    int alivePlayerCount() const { return _alivePlayerCount; }
    void set_alivePlayerCount(int value);
    int voteCount() const { return _voteCount; }
    void set_voteCount(int value);
    void ResetValues();
    void SetActive(bool active);

    Components::Timer* timer() const { return _timer; }
    Plugins::PersianSupport::PersianText* voteCountText() const { return _voteCountText; }
    Plugins::PersianSupport::PersianText* alivePlayerCountText() const { return _alivePlayerCountText; }
    engine::GameObject* container() const { return _container; }

private:
    engine::GameObject* _container = nullptr;
    Components::Timer* _timer = nullptr;
    Plugins::PersianSupport::PersianText* _voteCountText = nullptr;
    Plugins::PersianSupport::PersianText* _alivePlayerCountText = nullptr;
    int _voteCount = 0;
    int _alivePlayerCount = 0;
};

// A game's duration as its whole hours, then its minutes and seconds ("hourText", "minuteText",
// "secondText"), without leading zeros; a game longer than a day shows all its hours.
class ResultGameTimer final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(std::int64_t ticks);  // 100 ns each
    void ResetValues();

    Plugins::PersianSupport::PersianText* hourText() const { return _hourText; }
    Plugins::PersianSupport::PersianText* minuteText() const { return _minuteText; }
    Plugins::PersianSupport::PersianText* secondText() const { return _secondText; }

private:
    Plugins::PersianSupport::PersianText* _hourText = nullptr;
    Plugins::PersianSupport::PersianText* _minuteText = nullptr;
    Plugins::PersianSupport::PersianText* _secondText = nullptr;
};

// One table light; its turn-on animation is editor data nothing drives.
class LightTable final : public engine::Component {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
    void SetActiveTrue() { SetActive(true); }
    void SetActiveFalse() { SetActive(false); }
    void SetTurnOnAnimation(bool) {}
};

// The four lights: "lightLeftDown", "lightLeftUp", "lightRightDown", "lightRightUp".
class LightsTable final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActive(bool active);
    void SetTurnOnAnimation(bool value);

    LightTable* lightLeftDown() const { return _lightLeftDown; }
    LightTable* lightLeftUp() const { return _lightLeftUp; }
    LightTable* lightRightDown() const { return _lightRightDown; }
    LightTable* lightRightUp() const { return _lightRightUp; }

private:
    LightTable* _lightLeftDown = nullptr;
    LightTable* _lightLeftUp = nullptr;
    LightTable* _lightRightDown = nullptr;
    LightTable* _lightRightUp = nullptr;
};

// The gun dialogs' cancel button: its image ("image") and whether it takes clicks. A click
// calls onClick, read when clicked.
class CancellButton final : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activedSprite;
    std::string _deactiveSprite;
    std::function<void()> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Active();
    void Deactive();

    engine::ui::Button* button() const { return _button; }
    engine::ui::Image* image() const { return _image; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    engine::ui::Image* _image = nullptr;
};

// How many more players the actor may protect tonight ("maxProtectionCountText"); never below 0.
class CommandoProtectionCounter final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    int maxProtectionCount() const { return _maxProtectionCount; }
    void set_maxProtectionCount(int value);
    void SetActive(bool active) { gameObject().SetActive(active); }
    Plugins::PersianSupport::PersianText* maxProtectionCountText() const { return _maxProtectionCountText; }

private:
    engine::GameObject* _countainer = nullptr;
    Plugins::PersianSupport::PersianText* _maxProtectionCountText = nullptr;
    int _maxProtectionCount = 0;
};

// The vote for an interrogated candidate to go out: "title" reads the candidate's seat
// number. Unclickable until the owner resets it; the candidate's confirmed vote
// (ReceiveVote with the candidate's own id) turns it off.
class InterrogatorVoteButton final : public VoteStyleButton {
public:
    InterrogatorVoteButton() { _clickable = false; }

    std::function<void(std::int64_t)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Init(std::int64_t playerId, int number);
    std::int64_t playerId() const { return _playerId; }
    std::int64_t number() const { return _number; }
    void set_number(std::int64_t value);
    void ReceiveVote(std::int64_t playerId);
    void Vote(std::int64_t playerId) {
        if (_clickable && onClick) onClick(playerId);
    }
    Plugins::PersianSupport::PersianText* title() const { return _title; }

protected:
    void Clicked() override { Vote(_playerId); }

private:
    std::int64_t _playerId = 0;
    std::int64_t _number = 0;
    Plugins::PersianSupport::PersianText* _title = nullptr;
};

// The seat badge with the seat number of the candidate the seat's player chose ("container",
// "text").
class Interrogated final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    std::optional<int> number() const { return _number; }
    void set_number(std::optional<int> value);
    void SetNumber(std::optional<int> value);
    void ResetValues();

    engine::GameObject* container() const { return _container; }
    Plugins::PersianSupport::PersianText* text() const { return _text; }

private:
    engine::GameObject* _container = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;
    std::optional<int> _number;
};

}  // namespace Mafia::Presentation::Main::Game
