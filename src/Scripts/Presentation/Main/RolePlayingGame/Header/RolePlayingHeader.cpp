/*
 * Shows the current state at the top of the table: a day or night title, a message line and the
 * local user's role card. The header passes each new model to the role handler first, then to the
 * title and last to the message. Title and message are worked out by the texts table and merely
 * displayed here. The role handler keeps the model, because its card may open later, by a button
 * press or after a delay.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Main/Game/RichText.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeaderTexts.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

using Texts = RolePlayingHeaderTexts;
using Services::HubService::Models::RolePlayingGameEventType;

// ---- title ----

void RolePlayingAirHandler::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_day", _day);
    binder.Bind("_night", _night);
    binder.Bind("_text", _text);
}

// Returns false when the texts table has no title for the state; the old title and icon then stay
// in place.
bool RolePlayingAirHandler::SetAir(const RolePlayingModel& model) {
    const auto title = Texts::Title(model);
    if (!title) return false;
    Show(title->text, title->night);
    return true;
}

// Hides both icons, a condition Show cannot produce, since it turns exactly one of them on.
void RolePlayingAirHandler::ResetValues() {
    if (_text) _text->set_persianText("");
    if (_day) _day->SetActive(false);
    if (_night) _night->SetActive(false);
}

void RolePlayingAirHandler::Day(std::int32_t dayNumber) { Show(Texts::Day(dayNumber), false); }
void RolePlayingAirHandler::Night(std::int32_t dayNumber) { Show(Texts::Night(dayNumber), true); }
void RolePlayingAirHandler::IntroductionDay() { Show(Texts::IntroductionDay(), false); }
void RolePlayingAirHandler::IntroductionNight() { Show(Texts::IntroductionNight(), true); }

void RolePlayingAirHandler::Show(const std::string& title, bool night) {
    if (_text) _text->set_persianText(title);
    if (_day) _day->SetActive(!night);
    if (_night) _night->SetActive(night);
}

// ---- message line ----

void RolePlayingMessageHandler::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_messageText", _messageText); }

// There are three outcomes: an unknown state returns false, a known state without text keeps the
// present line and returns true, and a known state with text replaces the line.
bool RolePlayingMessageHandler::SetMessage(const RolePlayingModel& model) {
    const auto message = Texts::Message(model);
    if (!message.known) return false;
    if (message.text) SetText(*message.text);
    return true;
}

void RolePlayingMessageHandler::ResetValues() { SetText(Texts::kWaiting); }

void RolePlayingMessageHandler::SetText(const std::string& text) {
    if (_messageText) _messageText->ShowText(Game::CloseColourTags(text));
}

// ---- own role card ----

void RolePlayingRoleHandler::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_parent", _parent);
}

void RolePlayingRoleHandler::InjectDependencies(engine::DiContainer& container) {
    // Only a pointer is kept, and it is used each time a card is created, so the container must
    // outlive this handler.
    _container = &container;
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
}

void RolePlayingRoleHandler::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { InstantiateRole(); });
}

// The click handler captures this object, so the subscription has to end with it.
void RolePlayingRoleHandler::OnDestroy() { _clicked.Reset(); }

// A null model stops any pending opening and clears the stored state, but leaves an open card
// alone. The setup's roles are handed over before the seat check because a viewer's card needs
// them too.
void RolePlayingRoleHandler::SetRole(const std::shared_ptr<RolePlayingModel>& model) {
    // An opening scheduled by an earlier state belongs to it.
    StopOpening();
    _model = model;
    if (!model) return;
    RolePlayingRoleDetails::SetActiveRoles(model->roles);
    if (!model->player) return;
    _roleValue = model->player->role;
    if (!model->events) return;
    // The card opens by itself after the delay. Another state arriving earlier cancels this job,
    // and if it is again ShowingRole, the delay starts afresh.
    if (model->events->type == RolePlayingGameEventType::ShowingRole)
        _opening = Core::Extensions::ComponentExtensions::RunAfterTime(*this, [this] { InstantiateRole(); }, kShowingRoleDelay);
    if (model->events->type == RolePlayingGameEventType::IntroductionDayStarted) DestroyCard();
}

void RolePlayingRoleHandler::ResetValues() {
    StopOpening();
    _model.reset();
    DestroyCard();
}

// At most one card is open at a time; further calls return early. A user without a seat sees the
// first role of the setup, or nothing if the setup is empty.
void RolePlayingRoleHandler::InstantiateRole() {
    if (_shownCard) return;
    if (!_model) return;  // nothing to show before the first state
    if (!_model->player) {
        if (_model->roles.empty()) return;
        _roleValue = _model->roles.front();
    }
    if (!_layouts || !_container) return;
    auto& object = _layouts->Instantiate(_roleCardTemplate, gameObject().scene(), _parent ? _parent : &gameObject());
    // Injection comes before set_role, so the card has its dependencies by the time it receives a
    // role.
    _container->InjectGameObject(object);
    auto* card = object.GetComponent<RolePlayingRoleDetails>();
    if (!card) {
        // A layout without the card component is useless here, and its object would otherwise stay
        // on screen with nothing to close it.
        engine().Destroy(object);
        return;
    }
    _shownCard = engine::MakeRef(*card);
    card->set_role(_roleValue);
    card->onClick = [this](Role) { DestroyCard(); };
}

void RolePlayingRoleHandler::DestroyCard() {
    if (auto* card = _shownCard.Get()) {
        card->onClick = nullptr;
        engine().Destroy(card->gameObject());
    }
    _shownCard = {};
}

// Stops the job only if one was scheduled and has not finished; the handle is emptied either way,
// so repeated calls do no harm.
void RolePlayingRoleHandler::StopOpening() {
    if (!_opening.empty() && !_opening.IsDone()) StopJob(_opening);
    _opening = {};
}

// ---- header ----

void RolePlayingHeader::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_air", _air);
    binder.Bind("_role", _role);
    binder.Bind("_messageHandler", _messageHandler);
}

void RolePlayingHeader::InjectDependencies(engine::DiContainer& container) {
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

// An unknown title is logged and ends the update, so the message keeps its old text although the
// role is already updated. If no title part is bound, the message is still processed.
void RolePlayingHeader::SetData(const std::shared_ptr<RolePlayingModel>& model) {
    if (!model) return;
    if (_role) _role->SetRole(model);
    if (_air && !_air->SetAir(*model)) {
        if (_debugger) _debugger->LogError(Texts::kAirFailure);
        return;
    }
    if (_messageHandler && !_messageHandler->SetMessage(*model) && _debugger) _debugger->LogError(Texts::kMessageFailure);
}

void RolePlayingHeader::ResetValues() {
    if (_role) _role->ResetValues();
    if (_air) _air->ResetValues();
    if (_messageHandler) _messageHandler->ResetValues();
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
