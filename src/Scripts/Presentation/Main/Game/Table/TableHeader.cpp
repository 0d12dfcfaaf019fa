/*
 * Draws the day or night title and the phase message, and opens and closes the user's own role
 * card. Title and message calls write straight to the bound parts and skip unbound ones. The card
 * has three ways in, a delayed opening from Follow, a tap on the button and a direct call, and all
 * meet in InstantiateRole, where _shownCard keeps a second card from opening.
 */
#include "Scripts/Presentation/Main/Game/Table/TableHeader.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Main/Game/RichText.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game::Table {

// ---- title

void HeaderAirHandler::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_day", _day);
    binder.Bind("_night", _night);
    binder.Bind("_text", _text);
}

void HeaderAirHandler::Show(const HeaderTitle& title) {
    if (_text) _text->set_persianText(title.text);
    if (_day) _day->SetActive(!title.night);
    if (_night) _night->SetActive(title.night);
}

void HeaderAirHandler::ResetValues() {
    if (_text) _text->set_persianText("");
    if (_day) _day->SetActive(false);
    if (_night) _night->SetActive(false);
}

// ---- message line

void HeaderMessageHandler::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_messageText", _messageText); }

void HeaderMessageHandler::ResetValues() { SetText(HeaderTexts::kWaiting); }

void HeaderMessageHandler::SetText(const std::string& text) {
    if (_messageText) _messageText->ShowText(CloseColourTags(text));
}

// ---- own role card

void TableRoleHandlerBase::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_parent", _parent);
}

void TableRoleHandlerBase::InjectDependencies(engine::DiContainer& container) {
    _container = &container;
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
}

void TableRoleHandlerBase::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { InstantiateRole(); });
}

// The listener holds a raw this, so it must go when the component does.
void TableRoleHandlerBase::OnDestroy() { _clicked.Reset(); }

void TableRoleHandlerBase::Follow(bool showingRole, bool introductionDay) {
    if (showingRole) {
        // Finished jobs are dropped here, so the list does not grow with each ShowingRole state.
        std::erase_if(_openings, [](const engine::Job& job) { return job.IsDone(); });
        _openings.push_back(
            Core::Extensions::ComponentExtensions::RunAfterTime(*this, [this] { InstantiateRole(); }, kShowingRoleDelay));
    }
    if (introductionDay) DestroyCard();
}

// With the model forgotten, PrepareRole finds nothing to show, so a tap after a reset opens no
// card until the next state arrives.
void TableRoleHandlerBase::ResetValues() {
    StopOpenings();
    ForgetModel();
    DestroyCard();
}

void TableRoleHandlerBase::InstantiateRole() {
    if (_shownCard) return;
    if (!PrepareRole()) return;
    if (!_layouts || !_container) return;
    auto& object = _layouts->Instantiate(_roleCardTemplate, gameObject().scene(), _parent ? _parent : &gameObject());
    _container->InjectGameObject(object);
    bool shown = false;
    try {
        shown = ShowCard(object);
    } catch (const std::logic_error& e) {
        // A role the catalogue lacks: no card, and the table goes on.
        engine().log().Error(e.what());
    }
    // A card that failed is destroyed and never stored in _shownCard, so a later tap or opening
    // can try again.
    if (!shown) {
        engine().Destroy(object);
        return;
    }
    _shownCard = engine::MakeRef(object);
}

void TableRoleHandlerBase::DestroyCard() {
    if (auto* card = _shownCard.Get()) engine().Destroy(*card);
    // Cleared at once, so InstantiateRole can open a new card straight after, and a card already
    // destroyed elsewhere is simply forgotten.
    _shownCard = {};
}

void TableRoleHandlerBase::StopOpenings() {
    for (auto& job : _openings)
        if (!job.IsDone()) StopJob(job);
    _openings.clear();
}

// Without a debugger service the line is dropped silently.
void TableHeaderLog(Services::Debugger::IDebuggerService* debugger, const char* text) {
    if (debugger) debugger->LogError(text);
}

}  // namespace Mafia::Presentation::Main::Game::Table
