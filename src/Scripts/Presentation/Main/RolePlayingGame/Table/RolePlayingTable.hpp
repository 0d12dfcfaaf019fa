#pragma once
// The centre of the RolePlaying table: day or night (the four lights and the night picture),
// the viewer badges, the pause countdown, the status-query counter, the moderator's night-log
// panel, the result boxes of a night, a vote, a status query and the governor's and the
// interrogator's decisions, and the narrator's phase sounds. It sends nothing to the server.
//
// Parts, named after their fields: "_lights", "_nightBackground", "_moderatorWindows",
// "_moderatorText", "_requestStatus", "_pauseTimer", "_viewerCount", "_trustedViewerCount".

#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class Counter;
class Timer;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::Main::Dialogs {
class MessageBox;
}
namespace Mafia::Presentation::Main::Game {
class LightsTable;
class RequestStatusTable;
}  // namespace Mafia::Presentation::Main::Game
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class RolePlayingTable final : public engine::Component,
                               public engine::ui::IBindable,
                               public Game::Table::ITablePart<Services::Game::Models::RolePlayingGameModelService> {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetData(const std::shared_ptr<Model>& model) override;
    void ResetValues() override;

    // Where the narrator's clips go; the shared audio player unless a test sets one.
    std::function<void(const std::string&)> play;
    std::function<void()> pauseMusic;
    // The random choice among a phase's alternative clips.
    RolePlayingTableTexts::Random random;

    Dialogs::MessageBox* messageBox() const { return _messageBox.Get(); }

    Game::LightsTable* _lights = nullptr;
    engine::GameObject* _nightBackground = nullptr;
    engine::GameObject* _moderatorWindows = nullptr;
    Plugins::PersianSupport::PersianText* _moderatorText = nullptr;
    Game::RequestStatusTable* _requestStatus = nullptr;
    Components::Timer* _pauseTimer = nullptr;
    Components::Counter* _viewerCount = nullptr;
    Components::Counter* _trustedViewerCount = nullptr;

private:
    void LightsOff();
    void LightsOn(bool background);
    void ShowBox(const RolePlayingResultBox& box);
    void HideBox();
    void Play(const std::string& clip);

    std::shared_ptr<Model> _model;
    engine::Ref<Dialogs::MessageBox> _messageBox;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
