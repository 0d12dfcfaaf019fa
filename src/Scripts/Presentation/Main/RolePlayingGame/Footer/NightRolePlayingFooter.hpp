#pragma once
// The night half of the RolePlaying footer: the prompt of the local player's night action in the
// footer's text line (or the hostage notice when a roleblocker holds the player tonight), the
// protections the doctor or the guard has left, and the one special action the mafia team chose
// tonight as one of four icons. A child of the footer, living as long as it.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Presentation::Main::Game {
class CommandoProtectionCounter;
class FooterText;
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

class NightRolePlayingFooter final : public engine::Component, public engine::ui::IBindable {
public:
    using NightModel = Players::Models::RolePlayingGameNightActionModel;

    static constexpr const char* kUnknownType = "NightActionType Not Found In RolePlayingGameFooter";
    static inline const char* kHostage = "شما به <color=red>گروگان</color> گرفته شده اید";
    // The prompt of a night-action type; null for a type outside the enum.
    static const char* Prompt(Services::HubService::Models::RolePlayingGameNightActionType type);

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // The prompt of `model` written into `footerText`; the role and the dead flag are not used.
    void SetData(Game::FooterText* footerText, const NightModel& model,
                 std::optional<Domain::Enums::RolePlayingGameRole> myRole, bool isDeadMyUser);
    void ResetValues();
    void Hostage(Game::FooterText* footerText);
    void DeactiveConvertAndTradeIcon();

    Game::CommandoProtectionCounter* protectionCounter() const { return _protectionCounter; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOnly(engine::GameObject* icon);
    void ShowCounter(std::int32_t max, std::size_t protectedAlready);

    Game::CommandoProtectionCounter* _protectionCounter = nullptr;
    engine::GameObject* _converted = nullptr;
    engine::GameObject* _traded = nullptr;
    engine::GameObject* _strongManShooted = nullptr;
    engine::GameObject* _mafiaRoleGuessed = nullptr;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    std::vector<engine::ScopedSubscription> _hubEvents;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
