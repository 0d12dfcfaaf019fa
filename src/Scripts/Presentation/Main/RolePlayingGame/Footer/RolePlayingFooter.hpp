#pragma once
// The bottom bar of the RolePlaying table. For every state it shows the widgets the phase
// rules give the local user (RolePlayingFooterRules) and binds each widget to one call of the
// game hub; it never changes the game itself and waits for the next state. A night action
// leaves only the footer text, until the action's time has passed on server time or the next
// state replaces the flags. Trusted accounts watching a ranked game may leave it to join
// again as its moderator.
//
// Parts, named after their fields: the vote, challenge, cover, target, like, dislike, sticker,
// next, pause, resume, show-roles and microphone buttons, the footer text, the governor button,
// the two interrogation-vote buttons and the two decision buttons, the sticker counter and the
// join-as-moderator button.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class Counter;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::Game {
class ChallengeButton;
class DefenseVoteButton;
class DislikeButton;
class LikeButton;
class NextButton;
class VoteButton;
class FooterText;
class StatusQueryRequestVoteButton;
class MicrophoneModeratorButton;
class ShowingRolesButton;
class ResumeTheGameButton;
class TargetButton;
class CoverButton;
class RequestToPauseTheGameButton;
class StickerButton;
class InterrogatorVoteButton;
class StickerBallonBox;
}  // namespace Mafia::Presentation::Main::Game
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::HubService {
class IMainHubService;
class IRolePlayingGameHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

class GovernorButton;
class NightRolePlayingFooter;

class RolePlayingFooter final : public engine::Component,
                                public engine::ui::IBindable,
                                public Game::Table::ITablePart<Services::Game::Models::RolePlayingGameModelService> {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using NightModel = Players::Models::RolePlayingGameNightActionModel;

    static inline const char* kMafiaTeam = "تیم <color=red> مافیا </color> همدیگر را بشناسند";
    static inline const char* kKillerTeam = "تیم <color=red> تیم قاتل </color> همدیگر را بشناسند";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetData(const std::shared_ptr<Model>& model) override;
    void SetNightData(const NightModel& model);
    // The own player died: the night prompt and its buttons go at once.
    void EndNightPrompt();
    void ResetValues() override;
    void SetActiveButtons(const Game::Table::FooterFlags& flags);
    bool CanJoinAsModerator() const;
    void Leave();

    std::function<void(bool)> onClickShowingRole;
    Game::CoverButton* coverButton() const { return _coverButton; }
    Game::TargetButton* targetButton() const { return _targetButton; }
    const Game::Table::FooterFlags& flags() const { return _flags; }
    bool gamePauseRequested() const { return _gamePauseRequested; }

    Game::ChallengeButton* _challengeButton = nullptr;
    Game::DefenseVoteButton* _defenseVoteButton = nullptr;
    Game::DislikeButton* _dislikeButton = nullptr;
    Game::LikeButton* _likeButton = nullptr;
    Game::NextButton* _nextButton = nullptr;
    GovernorButton* _governorButton = nullptr;
    NightRolePlayingFooter* _nightRolePlayingFooter = nullptr;
    Game::VoteButton* _voteButton = nullptr;
    Game::FooterText* _footerText = nullptr;
    Game::StatusQueryRequestVoteButton* _statusQueryRequestVoteButton = nullptr;
    Game::MicrophoneModeratorButton* _microphoneButton = nullptr;
    Game::ShowingRolesButton* _showingRolesButton = nullptr;
    Game::ResumeTheGameButton* _resumeTheGameButton = nullptr;
    Game::TargetButton* _targetButton = nullptr;
    Game::CoverButton* _coverButton = nullptr;
    Game::RequestToPauseTheGameButton* _requestToPauseTheGameButton = nullptr;
    Game::StickerButton* _stickerButton = nullptr;
    Game::StickerBallonBox* _stickerBallonBox = nullptr;
    Components::Counter* _stickerCounter = nullptr;
    engine::ui::Button* _joinAsModeratorButton = nullptr;
    Game::InterrogatorVoteButton* _firstPlayerInVotingButton = nullptr;
    Game::InterrogatorVoteButton* _secondPlayerInVotingButton = nullptr;
    Game::NextButton* _acceptToInterrogatedButton = nullptr;
    Game::NextButton* _rejectToInterrogatedgButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterOnClickButtons();
    void SubscribeHub();
    void Apply(const Game::Table::FooterDecision& decision);
    // The night footer's resets at the night's start and end.
    void NightPhase(std::optional<Services::HubService::Models::RolePlayingGameEventType> type);
    void TeamIntroduced(const char* text);
    void StopNightClear();
    void ShowStickerCount();
    std::int64_t MyUserId() const;
    void HomePageStep();

    std::shared_ptr<Model> _model;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    bool _gamePauseRequested = false;
    Game::Table::FooterFlags _flags{};
    engine::Job _nightClear;
    std::vector<engine::ScopedSubscription> _hubEvents;
    engine::ScopedSubscription _stickerCount;
    engine::ScopedSubscription _joinAsModeratorClicked;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
