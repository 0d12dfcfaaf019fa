#pragma once
// The centre table's part for the local player's own night action: the action's narrator clip
// (always, a night action message has no audio flag) and, for the mentalist's and Nostradamus's
// answers that arrive with it, a box that is not remembered (its button only closes it). An
// action type the table does not know is logged and changes nothing.

#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

class NightRolePlayingTable final : public engine::Component {
public:
    using NightModel = Players::Models::RolePlayingGameNightActionModel;

    static inline const char* kInvalidNightActionType = "NightActionType Not Found In RolePlayingNightTable";

    // What one night action does at the centre: its clip (empty: none) and its box.
    struct Action {
        std::string clip;
        std::optional<std::string> text{};
        std::string caption{};
    };
    // None for an action type the table does not know.
    static std::optional<Action> Decide(const NightModel& model);

    void InjectDependencies(engine::DiContainer& container) override;
    void SetDataInNight(const NightModel& model);
    void ResetValues() {}

    // Where the clips go; the centre table routes them to its own player.
    std::function<void(const std::string&)> play;

private:
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
