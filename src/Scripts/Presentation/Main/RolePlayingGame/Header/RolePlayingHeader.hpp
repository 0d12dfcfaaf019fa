#pragma once
// The strip at the top of the RolePlaying table: the title with the day or night picture (the
// air handler), the one-line message naming the phase (the message handler) and the user's own
// role card (the role handler). Every state redraws the title and the message from scratch; a
// phase type the header does not know is logged and leaves the rest of the header as it was.
//
// Parts: "_air" (RolePlayingAirHandler with "_day", "_night", "_text"), "_messageHandler"
// (RolePlayingMessageHandler with the typewriter line "_messageText"), "_role" (RolePlayingRoleHandler with
// "_button" and "_parent"; its card is the layout named by roleCardTemplate).

#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>
#include <string>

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
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

using RolePlayingModel = Services::Game::Models::RolePlayingGameModelService;

class RolePlayingAirHandler : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // False for a phase type the title does not handle (the title is left as it was).
    bool SetAir(const RolePlayingModel& model);
    void ResetValues();
    void Day(std::int32_t dayNumber);
    void Night(std::int32_t dayNumber);
    void IntroductionDay();
    void IntroductionNight();

    engine::GameObject* _day = nullptr;
    engine::GameObject* _night = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;

private:
    void Show(const std::string& title, bool night);
};

class RolePlayingMessageHandler : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // False for a phase type the line does not handle (the line is left as it was).
    bool SetMessage(const RolePlayingModel& model);
    void ResetValues();
    // Shows the text on the typewriter line, which ignores a text equal to the one it shows.
    void SetText(const std::string& text);

    Game::TextWriter* _messageText = nullptr;
};

class RolePlayingRoleHandler : public engine::Component, public engine::ui::IBindable {
public:
    using Role = Domain::Enums::RolePlayingGameRole;
    static constexpr float kShowingRoleDelay = 2.5f;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetRole(const std::shared_ptr<RolePlayingModel>& model);
    void ResetValues();
    // Opens the card unless one is shown; a viewer sees the setup's first role.
    void InstantiateRole();

    Role role() const { return _roleValue; }
    void set_role(Role value) { _roleValue = value; }
    void set_roleCardTemplate(std::string layout) { _roleCardTemplate = std::move(layout); }
    RolePlayingRoleDetails* shownCard() const { return _shownCard.Get(); }

    engine::ui::Button* _button = nullptr;
    engine::GameObject* _parent = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DestroyCard();
    void StopOpening();

    std::string _roleCardTemplate = "Table/RolePlayingRoleDetails";
    std::shared_ptr<RolePlayingModel> _model;
    engine::Ref<RolePlayingRoleDetails> _shownCard;
    Role _roleValue = Role::Godfather;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    engine::DiContainer* _container = nullptr;
    engine::Job _opening;
    engine::ScopedSubscription _clicked;
};

class RolePlayingHeader : public engine::Component,
                          public engine::ui::IBindable,
                          public Game::Table::ITablePart<RolePlayingModel> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetData(const std::shared_ptr<RolePlayingModel>& model) override;
    void ResetValues() override;

    RolePlayingAirHandler* _air = nullptr;
    RolePlayingRoleHandler* _role = nullptr;
    RolePlayingMessageHandler* _messageHandler = nullptr;

private:
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
