#pragma once
// The strip at the top of a game table, for every mode: the title with the day or night
// picture (the air handler), the one-line message naming the phase (the message handler) and
// the user's own role card (the role handler). Every state redraws the title and the message
// from the mode's table of lines (HeaderTexts); a phase the mode does not know is logged with
// the mode's text and leaves the rest of the header as it was.
//
// The role card opens 2.5 s of engine time after a ShowingRole state (one card at a time:
// every ShowingRole state schedules an opening, which later states do not cancel and which
// finds a card already shown and does nothing; only a reset drops them), closes when the
// introduction day starts or when it is tapped, and the header's button opens it again; a viewer sees the role the
// mode gives viewers, or no card. The card is a layout (roleCardTemplate) whose card
// component the mode names.
//
// Parts, named after their fields: "_air" (with "_day", "_night", "_text"), "_messageHandler"
// (with the typewriter line "_messageText"), "_role" (with "_button" and "_parent").

#include "Scripts/Presentation/Main/Game/Table/HeaderTexts.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Button;
class LayoutLibrary;
}  // namespace engine::ui
namespace Mafia::Presentation::Main::Game {
class TextWriter;
}

namespace Mafia::Presentation::Main::Game::Table {

class HeaderAirHandler : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Show(const HeaderTitle& title);
    void ResetValues();
    void Day(std::int32_t dayNumber) { Show({HeaderTexts::Day(dayNumber), false}); }
    void Night(std::int32_t dayNumber) { Show({HeaderTexts::Night(dayNumber), true}); }
    void IntroductionDay() { Show({HeaderTexts::IntroductionDay(), false}); }
    void IntroductionNight() { Show({HeaderTexts::IntroductionNight(), true}); }

    engine::GameObject* _day = nullptr;
    engine::GameObject* _night = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;
};

class HeaderMessageHandler : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void ResetValues();
    // Shows the text on the typewriter line, which ignores a text equal to the one it shows.
    void SetText(const std::string& text);

    Game::TextWriter* _messageText = nullptr;
};

// The role card's opening and closing, whatever the card.
class TableRoleHandlerBase : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr float kShowingRoleDelay = 2.5f;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void ResetValues();
    // Opens the card unless one is shown or there is nothing to show.
    void InstantiateRole();
    void set_roleCardTemplate(std::string layout) { _roleCardTemplate = std::move(layout); }

    engine::ui::Button* _button = nullptr;
    engine::GameObject* _parent = nullptr;

protected:
    explicit TableRoleHandlerBase(std::string roleCardTemplate) : _roleCardTemplate(std::move(roleCardTemplate)) {}
    void Awake() override;
    void OnDestroy() override;

    // A state's steps: at ShowingRole an opening scheduled; at the introduction day's start
    // the card closed.
    void Follow(bool showingRole, bool introductionDay);
    // The openings still waiting stopped (a reset).
    void StopOpenings();
    void DestroyCard();
    engine::GameObject* shownObject() const { return _shownCard.Get(); }

    // The role to show is chosen; false: no card to show.
    virtual bool PrepareRole() = 0;
    // The card made from the template shows the role and closes on a tap; false when the
    // layout holds no card of the mode.
    virtual bool ShowCard(engine::GameObject& card) = 0;
    virtual void ForgetModel() = 0;

private:
    std::string _roleCardTemplate;
    engine::Ref<engine::GameObject> _shownCard;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    engine::DiContainer* _container = nullptr;
    std::vector<engine::Job> _openings;
    engine::ScopedSubscription _clicked;
};

// A mode's role handler over its card `TCard` (with `Role`, `set_role` and `onClick`).
template <class TTraits, class TCard>
class TableRoleHandler : public TableRoleHandlerBase {
public:
    using Model = typename TTraits::Model;
    using Role = typename TCard::Role;

    void SetRole(const std::shared_ptr<Model>& model) {
        _model = model;
        if (!model) return;
        ModelTaken(*model);
        if (!model->player) return;
        _roleValue = model->player->role;
        if (!model->events) return;
        Follow(model->events->type == TTraits::kShowingRole,
               model->events->type == TTraits::EventType::IntroductionDayStarted);
    }

    Role role() const { return _roleValue; }
    void set_role(Role value) { _roleValue = value; }
    TCard* shownCard() const {
        auto* object = shownObject();
        return object ? object->template GetComponent<TCard>() : nullptr;
    }

protected:
    TableRoleHandler(std::string roleCardTemplate, Role initial)
        : TableRoleHandlerBase(std::move(roleCardTemplate)), _roleValue(initial) {}

    // What the mode takes from every state before the role (the setup's roles, say).
    virtual void ModelTaken(const Model&) {}
    // The role a viewer's card shows; none: a viewer gets no card.
    virtual std::optional<Role> ViewerRole(const Model&) const = 0;

    bool PrepareRole() final {
        if (!_model) return false;  // nothing to show before the first state
        if (_model->player) return true;
        const auto viewer = ViewerRole(*_model);
        if (!viewer) return false;
        _roleValue = *viewer;
        return true;
    }
    bool ShowCard(engine::GameObject& object) final {
        auto* card = object.GetComponent<TCard>();
        if (!card) return false;
        card->set_role(_roleValue);
        card->onClick = [this](Role) { DestroyCard(); };
        return true;
    }
    void ForgetModel() final { _model.reset(); }

private:
    std::shared_ptr<Model> _model;
    Role _roleValue;
};

// The header's failure line, through the log.
void TableHeaderLog(Services::Debugger::IDebuggerService* debugger, const char* text);

// A mode's header: its traits, its texts (Title, Message, kAirFailure, kMessageFailure) and
// its three handlers.
template <class TTraits, class TTexts, class TAir, class TMessage, class TRole>
class GameHeader : public engine::Component,
                   public engine::ui::IBindable,
                   public ITablePart<typename TTraits::Model> {
public:
    using Model = typename TTraits::Model;

    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_air", _air);
        binder.Bind("_role", _role);
        binder.Bind("_messageHandler", _messageHandler);
    }
    void InjectDependencies(engine::DiContainer& container) override {
        _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
    }
    void SetData(const std::shared_ptr<Model>& model) override {
        if (!model) return;
        if (_role) _role->SetRole(model);
        const auto title = TTexts::Title(*model);
        if (!title) return LogError(TTexts::kAirFailure);
        if (_air) _air->Show(*title);
        const auto message = TTexts::Message(*model);
        if (!message.known) return LogError(TTexts::kMessageFailure);
        if (message.text && _messageHandler) _messageHandler->SetText(*message.text);
    }
    void ResetValues() override {
        if (_role) _role->ResetValues();
        if (_air) _air->ResetValues();
        if (_messageHandler) _messageHandler->ResetValues();
    }

    TAir* _air = nullptr;
    TRole* _role = nullptr;
    TMessage* _messageHandler = nullptr;

private:
    void LogError(const char* text) const { TableHeaderLog(_debugger.get(), text); }

    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Presentation::Main::Game::Table
