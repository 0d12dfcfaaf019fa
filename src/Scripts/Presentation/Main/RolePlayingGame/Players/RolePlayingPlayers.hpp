#pragma once
// The seats of the RolePlaying table. From each game state it chooses the seat layout for the
// table size, fills the seats, hides the roles, mutes everyone, does the phase's seat work,
// decides which declaration buttons the local player sees and whether gifts may be sent, and
// opens the voices the phase allows. It never changes the game itself.
//
// The rules for what the server did not foresee: a phase it does not know is logged and leaves
// the seats as the common steps drew them; an id without a seat is skipped; a table size without
// a layout hides every layout; delayed work (the will's start, the entrance) belongs to the state
// that scheduled it and stops at the next one.

#include "Scripts/Presentation/Main/Game/GameplaySoundEffectsController.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorSeats.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatLayouts.hpp"
#include "Scripts/Presentation/Main/Game/Table/StateGeneration.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableVoiceRouting.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingPlayerDataModel.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MasonIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/SerialKillerIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/voice/VoiceChatSystem.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::VoiceChat {
class IVoiceChatService;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
class IMainHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayer;
class NightRolePlayingPlayers;
class RolePlayingSeatReactions;
}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
namespace Mafia::Presentation::Main::Game {
class GiftThrower;
}
namespace Mafia::Presentation::Main::Game::Table {
class ModeratorDialogBox;
class TableModerator;
}  // namespace Mafia::Presentation::Main::Game::Table
namespace Mafia::Presentation::Main::RolePlayingGame::Players {
class RolePlayingSeatDayReactions;
using Game::Table::ModeratorDialogBox;
using Game::Table::TableModerator;

class RolePlayingPlayers : public engine::Component,
                           public engine::ui::IBindable,
                           public Game::Table::ITablePart<Services::Game::Models::RolePlayingGameModelService>,
                           private Game::Table::IVoiceSeats {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using EventType = Services::HubService::Models::RolePlayingGameEventType;
    using DataModel = Models::RolePlayingPlayerDataModel;

    static constexpr const char* kUnknownEventType = "Game Type Event Not Found In RolePlayingGamePlayer";
    // The layout containers, in the order of the size table.
    static constexpr std::array<const char*, 8> kContainers = {
        "_6playersContainer", "_7playersContainer", "_8playersContainer",        "_9playersContainer",
        "_10playersContainer", "_11playersContainer", "_12_13_14playersContainer", "_15_16playersContainer"};
    static const Game::Table::SeatLayoutTable& Layouts();
    static const Game::Table::VoicePhases& VoicePhases();

    RolePlayingPlayers();
    ~RolePlayingPlayers() override;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHubService,
                        std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                        std::shared_ptr<Services::HubService::IMainHubService> mainHubService);

    // ITablePart: one game state with a phase; the reset of the table.
    void SetData(const std::shared_ptr<Model>& model) override { SetDataPlayers(model); }
    void ResetValues() override;
    void SetDataPlayers(const std::shared_ptr<Model>& model);
    // One night action of the local player: the seats become its target picker.
    void SetNightDataPlayers(const std::shared_ptr<const Models::RolePlayingGameNightActionModel>& model);
    // The own seat was marked dead: its night taps go, and onOwnSeatDied ends the night
    // prompt elsewhere on the table.
    void OwnSeatDied();
    std::function<void()> onOwnSeatDied;
    NightRolePlayingPlayers* nightPlayers() const { return _night; }
    // The moderator's show-roles switch.
    void ShowRoles(bool active);

    // The page's seat-click action, added to every seat in use.
    const std::function<void(const DataModel&)>& playerOnClick() const { return _playerOnClick; }
    void set_playerOnClick(std::function<void(const DataModel&)> value) { _playerOnClick = std::move(value); }

    RolePlayingPlayer* GetPlayer(std::int64_t userId) const;
    const std::vector<RolePlayingPlayer*>& GetAllPlayers() const { return _players; }
    // Every seat of one layout (its container's seats in order).
    const std::vector<RolePlayingPlayer*>& LayoutSeats(std::size_t container) const { return _layoutSeats[container]; }
    engine::GameObject* Container(std::size_t container) const { return _containers[container]; }
    bool AmIModerator() const { return _model && _model->moderator.has_value(); }
    bool IsInPauseStat() const;
    bool Silenced() const;
    // True when gifts are blocked for the local player now.
    bool ConditionForGift() const;
    const std::shared_ptr<Model>& model() const { return _model; }
    Game::GiftThrower* giftThrower() const { return _giftThrower; }
    Game::Table::TableVoiceRouting& voice() { return *_voice; }

    // The moderator seats in display order, found by the moderator's user id like the seats.
    TableModerator* GetModerator(std::int64_t userId) const;
    const std::vector<TableModerator*>& GetAllModerators() const { return _moderators.seats(); }
    ModeratorDialogBox* moderatorDialogBox() const { return _moderatorDialogBox; }
    std::int64_t myUserId() const;

    // The moderator's controls: the skip-speaker button at a speaking turn, and during a pause
    // the dialog on a tapped seat with the actions that fit its player.
    void ShowModeratorDialogBoxIfNeeded(const DataModel& data);
    void ShowModeratorDialogBox(const DataModel& data);
    void HideModeratorDialogBox();
    // A moderator seat's talking mark follows the voice system during a pause.
    void OnPlayerStartedSpeaking(const engine::voice::VoicePlayerPtr& player);
    void OnPlayerStopedSpeaking(const engine::voice::VoicePlayerPtr& player);

    // The declaration buttons the local player sees.
    enum class DeclarationButton { gun, samurai, exploder, innocentChild };
    void HideDeclarationButton(DeclarationButton button);
    bool gunButtonShown() const;
    bool samuraiButtonShown() const;
    bool exploderButtonShown() const;
    bool innocentChildButtonShown() const;

    // Team introductions (private voice sessions).
    void MafiaCommunicationStarted(const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel& m);
    void SerialKillerCommunicationStarted(
        const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel& m);
    void MasonCommunicationStarted(const Services::HubService::Models::MasonIntroduceItSelfRolePlayingSignalrModel& m);

    // Where the seats' clips go; the shared audio player unless a test sets one.
    std::function<void(const std::string&)> play;
    void PlayClip(const std::string& clip) const;
    void LogError(const std::string& text) const { Log(text); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Sound effects are silent while the local microphone is open.
    void LateUpdate() override;

private:
    struct Buttons {
        bool gun = false, samurai = false, exploder = false, innocentChild = false, willExploder = false;
    };
    static bool Known(EventType type);
    static Buttons ButtonsFor(EventType type);

    void SetSeats(std::size_t playerCount);
    void FillSeat(RolePlayingPlayer& seat, std::size_t i, const std::vector<Model::PlayerModel>& rows,
                  bool detailsShown);
    void HideRoles();
    // Each seat's gift sender: blocked by the gift condition, told whether I am out.
    void SetGifts();
    void MuteAll();
    void SetDataModerators();
    void HideButtons();
    void EvaluateButtons(const Buttons& buttons);
    void PhaseWork();
    void StartTurn(std::int64_t playerId, float remaining, float total);
    void PlayerTurnStarted(std::int64_t playerId, const std::vector<Model::EventModel::PlayerTurnStartedEventModel::
                                                                       ChallengeRequesterModel>& requesters,
                           float remaining, float total);
    void WillStarted(std::int64_t playerId, float remaining, float total);
    void ShowPlayers(std::vector<Model::PlayerModel> rows);
    void ShowingTurnAnimation(std::int64_t starterId, Services::HubService::Models::Direction direction);
    void StartVoting(std::int64_t candidate, const std::vector<std::int64_t>& voters, std::int32_t quorum,
                     float remaining, float total);
    void EndVoting(std::int64_t candidate);
    void StatusQueryRequestStarted(const std::vector<std::int64_t>& ids);
    // The three shooting turns: a tap sends `send` with the seat's player id.
    void ShootingTurnStarted(std::int64_t playerId, float remaining, float total, std::size_t turn);
    void ShootingTurnFinished(std::size_t turn);
    void InterrogateVotingStarted(std::int64_t voter, std::optional<std::int64_t> voted, float remaining, float total);
    void NightIconsReset(bool livingOnly);
    void NightFinished(bool small);
    void SkipButton(std::int64_t playerId);
    void GamePauseStarted();
    void GamePauseFinished();
    void ModeratorTalking(const engine::voice::VoicePlayerPtr& player, bool talking);
    void EmptyStaleModerators(std::size_t rows);
    void AddPageClick(RolePlayingPlayer& seat);

    engine::Job EntranceJob(std::vector<Model::PlayerModel> rows, Game::Table::StateGeneration::Stamp stamp);
    engine::Job TurnOrderJob(std::vector<RolePlayingPlayer*> seats);
    engine::Job WillJob(std::int64_t playerId, float remaining, float total);

    // IVoiceSeats
    bool HasSeat(std::int64_t userId) const override;
    bool HasVoiceId(const std::string& voiceId) const override;
    std::string PlayerVoiceId(std::int64_t userId) const override;
    void ShowVoice(std::int64_t userId, const std::string& voiceId, bool isOpen) override;
    void SilenceSeats() override;

    RolePlayingPlayer* mySeat() const;
    void Log(const std::string& text) const;

    engine::GameObject* _gunButton = nullptr;
    engine::GameObject* _readyToExploderButton = nullptr;
    engine::GameObject* _readyToSamuraiButton = nullptr;
    engine::GameObject* _innocentChildButton = nullptr;
    std::array<engine::GameObject*, 8> _containers{};
    std::array<std::vector<RolePlayingPlayer*>, 8> _layoutSeats{};
    std::vector<RolePlayingPlayer*> _players;
    NightRolePlayingPlayers* _night = nullptr;
    Game::GiftThrower* _giftThrower = nullptr;
    std::unique_ptr<RolePlayingSeatReactions> _reactions;
    std::unique_ptr<RolePlayingSeatDayReactions> _dayReactions;
    Game::Table::ModeratorSeats _moderators;
    ModeratorDialogBox* _moderatorDialogBox = nullptr;

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;

    std::function<void(const DataModel&)> _playerOnClick;
    std::shared_ptr<Model> _model;
    std::unique_ptr<Game::Table::TableVoiceRouting> _voice;
    std::unique_ptr<Game::GameplaySoundEffectsController> _soundEffectsController;
    Game::Table::StateGeneration _generation;
    std::optional<engine::Job> _willStart;
    std::optional<engine::Job> _entrance;
    std::optional<std::size_t> _shootingTurn;
    bool _giftsBlocked = true;

    // Subscriptions held per seat for the page's click and the shooting turns' clicks.
    struct SeatClicks {
        RolePlayingPlayer* seat = nullptr;
        engine::ScopedSubscription page;
        engine::ScopedSubscription shooting;
        engine::ScopedSubscription moderator;  // the dialog during a pause
    };
    std::vector<SeatClicks> _clicks;
    SeatClicks& ClicksOf(RolePlayingPlayer& seat);
    void ClearSeatClicks();

    std::vector<engine::ScopedSubscription> _hubSubscriptions;
    engine::ScopedSubscription _voiceData;
    engine::ScopedSubscription _enteredRoom;
    // The pause's speaking handlers, held once however many pause states arrive.
    engine::ScopedSubscription _speakingStarted, _speakingStopped;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
