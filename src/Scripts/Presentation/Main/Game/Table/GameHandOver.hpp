#pragma once
// The road into a running game from a page outside it (the ranked search, the live games):
// the mode's hub is started; once it has connected the game's snapshot is fetched over REST,
// stamped with the road's game type, the voice client is pointed at the voice server the
// snapshot names, and once it is connected everyone is muted, the voice id announced, the
// game's room joined, the music paused and the mode's table opened with the snapshot.
//
//   auto handOver = container.Resolve<GameHandOver>();   // one per page controller
//   handOver->Enter(SetupType::RolePlaying, GameType::Ranked, {});
//
// A road that listens to the mode's hub itself (the main menu's, into the game the player is
// still in) goes on from the connected hub with EnterConnected.
//
// Every listener belongs to one entry: the hub's connect listener runs once and removes
// itself, the voice client's connect listener runs once and removes itself, and the entry's
// last step goes when the table opens, when a new entry starts or when the owner cancels. So a
// later connect (the hub's reconnection inside the table, the lobby's own voice connection,
// another game's) never replays an old entry into an old table.
//
// The table's voice outlives its first connection: once the table is open, a drop of the voice
// client asks the main hub for the voice address again and follows it, and the reconnected
// client announces its voice id (the room it talked in is kept). A snapshot without a voice
// port enters the table without voice, says so, and asks the main hub for the address. This
// ends with the table's exit, which stops the voice client and drops the main hub's listeners
// of the voice address, or with a new entry or End.

#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::VoiceChat {
class IVoiceChatService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::HubService {
class IHubService;
class IMainHubService;
class ICommandoGameHubService;
class IInterrogatorGameHubService;
class IRolePlayingGameHubService;
}  // namespace Mafia::Services::HubService

namespace Mafia::Presentation::Main::Game::Table {

class GameHandOver : public std::enable_shared_from_this<GameHandOver> {
public:
    using Action = std::function<void()>;

    struct Options {
        // A snapshot answered NotFound forgets the running game of the start-up data (the
        // ranked road); otherwise the attempt just ends.
        bool forgetGameWhenNotFound = false;
        // A seated player's night action is asked for again once in the game's room (a game
        // the player is still in, entered again).
        bool askNightAction = false;
    };

    static constexpr const char* ErrorCaption = "خطا ";
    // The notice of a table entered without voice (the snapshot named no voice server).
    static constexpr const char* NoVoiceText = "سرور صدای این بازی مشخص نیست؛ فعلا بدون صدا وارد بازی شدید.";
    static constexpr const char* NoVoiceCaption = "صدا";
    static constexpr const char* NoVoiceButton = "باشه";

    using Inject = engine::Inject<ServiceRunners::ServiceRunner, Services::Game::IGameService,
                                  Services::VoiceChat::IVoiceChatService, Services::Network::IVoiceSessionService,
                                  Services::Dialogs::IMessageBoxService, Services::Navigation::INavigationService,
                                  Services::Startup::IStartupService, Services::HubService::IMainHubService,
                                  Services::HubService::ICommandoGameHubService,
                                  Services::HubService::IInterrogatorGameHubService,
                                  Services::HubService::IRolePlayingGameHubService>;

    GameHandOver(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                 std::shared_ptr<Services::Game::IGameService> gameService,
                 std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                 std::shared_ptr<Services::Network::IVoiceSessionService> voiceSession,
                 std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                 std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                 std::shared_ptr<Services::Startup::IStartupService> startupService,
                 std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                 std::shared_ptr<Services::HubService::ICommandoGameHubService> commandoGameHubService,
                 std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogatorGameHubService,
                 std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService);

    // Starts the entry into a game of that mode; a value that is no mode does nothing. An
    // entry still running is replaced.
    void Enter(Domain::Enums::SetupType setupType, Domain::Enums::GameType gameType, Options options);
    // The same entry for a mode whose hub has connected already: it starts at the snapshot.
    void EnterConnected(Domain::Enums::SetupType setupType, Domain::Enums::GameType gameType, Options options);
    // Drops whatever the running entry still waits for; the voice of a table it opened, still
    // open, stays kept.
    void Cancel();
    // Cancel, and the table's voice no longer kept either.
    void End();
    // Waiting for the hub or the voice client.
    bool entering() const { return _waitingForHub || static_cast<bool>(_voiceEnter); }

    // The hub of a mode, null for a value that is no mode.
    Services::HubService::IHubService* HubOf(Domain::Enums::SetupType setupType) const;

    // The voice client pointed at the address and started; onConnected runs once, when it has
    // connected. A drop (or an attempt the server never accepts) asks the main hub for the
    // voice address, which the client then follows. Every road into a game connects its voice
    // through here.
    void ConnectVoice(const std::string& hostAddress, std::int32_t port, Action onConnected);

    // The table this entry opened is open, and its voice is recovered (see above).
    bool TableShown() const;

private:
    template <class Model, class Fetch>
    void Fetch(Fetch fetch, Domain::Enums::SetupType setupType);
    template <class Model>
    void Connect(const Model& model, Domain::Enums::SetupType setupType);
    void OpenTable(Domain::Enums::SetupType setupType);
    void OnHubConnected(Domain::Enums::SetupType setupType);
    void EndVoice();
    // The voice client aimed at the address, with this hand-over's listeners.
    void AimVoice(const std::string& hostAddress, std::int32_t port);
    // From now on the voice of the mode's table is recovered after a drop, while it is open.
    void KeepTableVoice(Domain::Enums::SetupType setupType);
    void ListenForVoiceAddress();
    Action Guarded(std::function<void(GameHandOver&)> action);

    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSession;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _commandoGameHubService;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _interrogatorGameHubService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _rolePlayingGameHubService;

    Domain::Enums::GameType _gameType = Domain::Enums::GameType::Friendly;
    Options _options{};
    std::uint64_t _entry = 0;  // counts entries: a fetch answering for an older one does nothing
    engine::ScopedSubscription _hubConnected;
    bool _waitingForHub = false;
    engine::ScopedSubscription _voiceNeeded;
    Action _voiceEnter;
    std::optional<Services::Enums::PageType> _tablePage;  // the table whose voice is kept
};

}  // namespace Mafia::Presentation::Main::Game::Table
