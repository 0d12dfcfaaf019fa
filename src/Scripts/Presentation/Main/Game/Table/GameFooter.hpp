#pragma once
// The bottom bar of a game table, shared by the modes. For every state it shows the widgets the
// mode's rules give the local user and binds each widget to one call of the game hub; it never
// changes the game itself and waits for the next state. A mode gives its rules table
// (`Decide`: what one state shows, as a FooterDecision), the text it logs for a phase the rules
// do not know, its own buttons (shown and reset from the same flags) and its night footer; the
// skeleton does the rest the same way for every mode:
//
//   every state: a night clear of an earlier state stopped, the state kept, the sticker count
//   written, the mode's own steps (its night resets); then the mode's decision (none: logged,
//   nothing more changes), applied in one place.
//
// A night prompt leaves only the footer text, until the action's time has passed on server
// time or the next state replaces the flags. Trusted accounts watching a ranked game may leave
// it to join again as its moderator: the leave, the game hub stopped, the voice client stopped,
// then the home page, which joins the game as a moderator once it opens.
//
// Parts, named after their fields: the vote, challenge, cover, target, like, dislike, sticker,
// next, pause, resume, show-roles and microphone buttons, the footer text, the sticker balloon
// and counter and the join-as-moderator button.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
namespace Mafia::Presentation::Main::HomePage {
class HomePage;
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
class StickerBallonBox;
}  // namespace Mafia::Presentation::Main::Game
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::HubService {
class IGameHubService;
class IMainHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}

namespace Mafia::Presentation::Main::Game::Table {

class GameFooterSkeleton : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetActiveButtons(const FooterFlags& flags);
    // The own player died: the night prompt and its buttons go at once.
    void EndNightPrompt();
    bool CanJoinAsModerator() const;
    void Leave();

    std::function<void(bool)> onClickShowingRole;
    CoverButton* coverButton() const { return _coverButton; }
    TargetButton* targetButton() const { return _targetButton; }
    const FooterFlags& flags() const { return _flags; }
    bool gamePauseRequested() const { return _gamePauseRequested; }

    ChallengeButton* _challengeButton = nullptr;
    DefenseVoteButton* _defenseVoteButton = nullptr;
    DislikeButton* _dislikeButton = nullptr;
    LikeButton* _likeButton = nullptr;
    NextButton* _nextButton = nullptr;
    VoteButton* _voteButton = nullptr;
    FooterText* _footerText = nullptr;
    StatusQueryRequestVoteButton* _statusQueryRequestVoteButton = nullptr;
    MicrophoneModeratorButton* _microphoneButton = nullptr;
    ShowingRolesButton* _showingRolesButton = nullptr;
    ResumeTheGameButton* _resumeTheGameButton = nullptr;
    TargetButton* _targetButton = nullptr;
    CoverButton* _coverButton = nullptr;
    RequestToPauseTheGameButton* _requestToPauseTheGameButton = nullptr;
    StickerButton* _stickerButton = nullptr;
    StickerBallonBox* _stickerBallonBox = nullptr;
    Components::Counter* _stickerCounter = nullptr;
    engine::ui::Button* _joinAsModeratorButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

    // ---- what a mode fills
    // The mode's own buttons shown (and reset when hidden) from the flags.
    virtual void SetActiveOwnButtons(const FooterFlags&) {}
    // The parts of a decision only the mode's own buttons take.
    virtual void ApplyOwn(const FooterDecision&) {}
    // The mode's clicks and hub listeners, wired once beside the shared ones.
    virtual void RegisterOwn() {}
    // The night footer emptied: the night prompt ended or its time is over.
    virtual void NightCleared() {}
    // The mode's own part of a reset, before the buttons are hidden.
    virtual void ResetOwn() {}
    // The state of the table held now: whether the local user moderates it or plays in it,
    // and the game type of the game service's held model; none before the first state.
    struct Seat {
        bool moderator = false;
        bool player = false;
    };
    virtual std::optional<Seat> HeldSeat() const = 0;
    virtual std::optional<Domain::Enums::GameType> HeldGameType() const = 0;
    // The home page will join this game as a moderator once it opens.
    virtual void PendModeration(HomePage::HomePage& home) = 0;

    // ---- the steps the modes share
    // Every state's steps before the mode's decision.
    void BeginState();
    void Apply(const FooterDecision& decision);
    // Only the footer text shows (a team introduction, a night prompt).
    void ShowFooterTextOnly();
    // The night prompt: only the footer text until `remainingSeconds` of server time have
    // passed, then every button hidden and the night footer emptied.
    void BeginNightPrompt();
    void ScheduleNightClear(double remainingSeconds);
    void ResetFooter();
    void LogError(const std::string& text) const;
    std::int64_t MyUserId() const;
    Services::HubService::IGameHubService* hub() const { return _hub.get(); }
    Services::Game::IGameService* gameService() const { return _gameService.get(); }

    std::shared_ptr<Services::HubService::IGameHubService> _hub;
    std::vector<engine::ScopedSubscription> _ownHubEvents;

private:
    void RegisterOnClickButtons();
    void SubscribeHub();
    void StopNightClear();
    void ShowStickerCount();
    void HomePageStep();

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    bool _gamePauseRequested = false;
    FooterFlags _flags{};
    engine::Job _nightClear;
    std::vector<engine::ScopedSubscription> _hubEvents;
    engine::ScopedSubscription _stickerCount;
    engine::ScopedSubscription _joinAsModeratorClicked;
};

// A mode's footer: its state model and hub (from its traits), its rules table and its
// unknown-phase text.
template <class TTraits>
class GameFooter : public GameFooterSkeleton, public ITablePart<typename TTraits::Model> {
public:
    using Model = typename TTraits::Model;
    using HubService = typename TTraits::HubService;

    void InjectDependencies(engine::DiContainer& container) override {
        GameFooterSkeleton::InjectDependencies(container);
        _gameHubService = container.TryResolve<HubService>();
        _hub = _gameHubService;
    }

    void SetData(const std::shared_ptr<Model>& model) final {
        if (!model) return;
        BeginState();
        _model = model;
        OnState(*model);
        const auto decision = Decide(*model, MyUserId(), gamePauseRequested());
        if (!decision) {
            LogError(unknownPhaseText());
            return;
        }
        Apply(*decision);
    }
    void ResetValues() override { ResetFooter(); }

protected:
    // What the state shows; none for a phase the mode's rules do not know.
    virtual std::optional<FooterDecision> Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) = 0;
    virtual const char* unknownPhaseText() const = 0;
    // The mode's own steps of every state, before its decision.
    virtual void OnState(const Model&) {}

    std::optional<Seat> HeldSeat() const override {
        if (!_model) return std::nullopt;
        return Seat{_model->moderator.has_value(), _model->player.has_value()};
    }
    std::optional<Domain::Enums::GameType> HeldGameType() const override {
        auto* service = gameService();
        const auto held = service ? TTraits::Held(*service) : nullptr;
        if (!held) return std::nullopt;
        return held->gameType;
    }

    const std::shared_ptr<Model>& model() const { return _model; }
    const std::shared_ptr<HubService>& gameHubService() const { return _gameHubService; }

private:
    std::shared_ptr<Model> _model;
    std::shared_ptr<HubService> _gameHubService;
};

}  // namespace Mafia::Presentation::Main::Game::Table
