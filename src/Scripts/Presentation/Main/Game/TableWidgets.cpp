/*
 * Small display widgets of the game table: vote counts, elapsed time, lights, a cancel button, a
 * protection counter and the interrogation vote and badge. Each binds its child objects by name in
 * BindFields, and its setters then store a value and write it straight to the bound text or
 * object. Unbound children are skipped, so a setter still keeps its value when there is no text to
 * draw it on.
 */
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <string>

namespace Mafia::Presentation::Main::Game {

namespace {
constexpr engine::ui::Color kGreen{0, 1, 0, 1};

void Write(Plugins::PersianSupport::PersianText* text, std::int64_t value) {
    if (text) text->set_persianText(std::to_string(value));
}
}  // namespace

void RequestStatusTable::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("container", _container);
    binder.Bind("timer", _timer);
    binder.Bind("voteCountText", _voteCountText);
    binder.Bind("alivePlayerCountText", _alivePlayerCountText);
}

void RequestStatusTable::set_alivePlayerCount(int value) {
    _alivePlayerCount = value;
    Write(_alivePlayerCountText, value);
}

// The colour is judged only here, against the alive count held at that moment, so
// set_alivePlayerCount has to come first.
void RequestStatusTable::set_voteCount(int value) {
    _voteCount = value;
    Write(_voteCountText, value);
    // With 7 alive the text turns green from 4 votes, with 6 alive from 3.
    const int half = (_alivePlayerCount + 1) / 2;  // rounded up
    if (_voteCountText) _voteCountText->set_color(value >= half ? kGreen : engine::ui::Color::white());
}

// Only the colour goes back; both counts and their texts stay until the next setters.
void RequestStatusTable::ResetValues() {
    if (_voteCountText) _voteCountText->set_color(engine::ui::Color::white());
}

void RequestStatusTable::SetActive(bool active) {
    if (_container) _container->SetActive(active);
}

void ResultGameTimer::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("hourText", _hourText);
    binder.Bind("minuteText", _minuteText);
    binder.Bind("secondText", _secondText);
}

// Ticks are 100-nanosecond units, and a part of a second is dropped. 900,610,000,000 ticks give
// 90,061 seconds, shown as 25, 1 and 1, without leading zeros.
void ResultGameTimer::Set(std::int64_t ticks) {
    constexpr std::int64_t kSecond = 10'000'000;
    const std::int64_t seconds = ticks / kSecond;
    Write(_hourText, seconds / 3600);  // every hour of a long game, days included
    Write(_minuteText, seconds / 60 % 60);
    Write(_secondText, seconds % 60);
}

void ResultGameTimer::ResetValues() {
    // Blank texts rather than zeros, so a cleared timer does not read as a game of no length.
    for (auto* text : {_hourText, _minuteText, _secondText})
        if (text) text->set_persianText({});
}

void LightsTable::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("lightLeftDown", _lightLeftDown);
    binder.Bind("lightLeftUp", _lightLeftUp);
    binder.Bind("lightRightDown", _lightRightDown);
    binder.Bind("lightRightUp", _lightRightUp);
}

void LightsTable::SetActive(bool active) {
    for (auto* light : {_lightLeftDown, _lightLeftUp, _lightRightDown, _lightRightUp})
        if (light) light->SetActive(active);
}

void LightsTable::SetTurnOnAnimation(bool value) {
    for (auto* light : {_lightLeftDown, _lightLeftUp, _lightRightDown, _lightRightUp})
        if (light) light->SetTurnOnAnimation(value);
}

void CancellButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind("image", _image);
}

void CancellButton::Active() {
    if (_image) _image->set_sprite(_activedSprite);
    if (_button) _button->set_interactable(true);
}

// The sprite and the interactable flag change together here and in Active, so the look matches
// whether a tap is taken.
void CancellButton::Deactive() {
    if (_image) _image->set_sprite(_deactiveSprite);
    if (_button) _button->set_interactable(false);
}

void CancellButton::Awake() {
    // `onClick` is looked up at each tap, so an owner may set or replace it after Awake; while it
    // is empty a tap does nothing. The scoped subscription is held in `_clicked`.
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick();
    });
}

void CommandoProtectionCounter::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("countainer", _countainer);
    binder.Bind("maxProtectionCountText", _maxProtectionCountText);
}

void CommandoProtectionCounter::set_maxProtectionCount(int value) {
    // Negative counts are stored and shown as 0, so -1 reads back as 0.
    _maxProtectionCount = value < 0 ? 0 : value;
    Write(_maxProtectionCountText, _maxProtectionCount);
}

void InterrogatorVoteButton::BindFields(engine::ui::FieldBinder& binder) {
    // The base class binds its own fields first; without this call they would stay unbound.
    VoteStyleButton::BindFields(binder);
    binder.Bind("title", _title);
}

void InterrogatorVoteButton::Init(std::int64_t playerId, int number) {
    _playerId = playerId;
    set_number(number);
}

void InterrogatorVoteButton::set_number(std::int64_t value) {
    _number = value;
    // The title is the Persian phrase followed by the number, so 5 gives "رای به 5".
    if (_title) _title->set_persianText("رای به " + std::to_string(value));
}

// The id given to Init picks the button: a vote for another player leaves it as it is, and a
// matching one stops further clicks.
void InterrogatorVoteButton::ReceiveVote(std::int64_t playerId) {
    if (playerId == _playerId) set_clickable(false);
}

void Interrogated::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("container", _container);
    binder.Bind("text", _text);
}

// Writes the text without touching the container's visibility; no value gives an empty text.
void Interrogated::set_number(std::optional<int> value) {
    _number = value;
    if (_text) _text->set_persianText(value ? std::to_string(*value) : std::string());
}

// Shows the badge even when there is no number, in which case it appears with empty text.
// ResetValues is what hides it again.
void Interrogated::SetNumber(std::optional<int> value) {
    set_number(value);
    if (_container) _container->SetActive(true);
}

void Interrogated::ResetValues() {
    set_number(std::nullopt);
    if (_container) _container->SetActive(false);
}

}  // namespace Mafia::Presentation::Main::Game
