/*
 * Brings the local user from a chosen game to its open table: the mode's hub connects, the game
 * snapshot is fetched, the voice connects and the table page opens. Enter starts at the hub,
 * EnterConnected at the fetch, and both end an earlier entry first. Three fields carry the
 * progress: _entry numbers the entries so late answers can be dropped, _voiceEnter holds the steps
 * waiting for the voice, and _tablePage names the table whose voice is being kept. After the
 * opening the object goes on following the voice, asking the main hub for an address when the
 * connection drops.
 */
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableEntry.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Engine.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Presentation::Main::Game::Table {

using Domain::Enums::ApiResultCode;
using Domain::Enums::SetupType;

namespace {

// The voice server's host, which one mode's snapshot keeps as optional.
std::string HostText(const std::string& host) { return host; }
// Overloading on the argument's type lets the one Connect template serve the models of every mode.
std::string HostText(const std::optional<std::string>& host) { return host.value_or(""); }

}  // namespace

// Nothing is subscribed here: the callbacks need weak_from_this, which works only once a
// shared_ptr owns the object.
GameHandOver::GameHandOver(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                           std::shared_ptr<Services::Game::IGameService> gameService,
                           std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                           std::shared_ptr<Services::Network::IVoiceSessionService> voiceSession,
                           std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                           std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                           std::shared_ptr<Services::Startup::IStartupService> startupService,
                           std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                           std::shared_ptr<Services::HubService::ICommandoGameHubService> commandoGameHubService,
                           std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogatorGameHubService,
                           std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService)
    : _serviceRunner(std::move(serviceRunner)),
      _gameService(std::move(gameService)),
      _voiceChatService(std::move(voiceChatService)),
      _voiceSession(std::move(voiceSession)),
      _messageBoxService(std::move(messageBoxService)),
      _navigationService(std::move(navigationService)),
      _startupService(std::move(startupService)),
      _mainHubService(std::move(mainHubService)),
      _commandoGameHubService(std::move(commandoGameHubService)),
      _interrogatorGameHubService(std::move(interrogatorGameHubService)),
      _rolePlayingGameHubService(std::move(rolePlayingGameHubService)) {}

// The wrapped action neither keeps this object alive nor runs after its end, and the locked
// pointer holds the object for the length of the call. It does not check _entry; an action that
// must not outlive its entry compares the number itself.
GameHandOver::Action GameHandOver::Guarded(std::function<void(GameHandOver&)> action) {
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

// Gives null for a setup type without a game mode. Both ways of entering test this before End, so
// an unknown type leaves the current entry and its voice as they were.
Services::HubService::IHubService* GameHandOver::HubOf(SetupType setupType) const {
    const auto* mode = FindGameMode(setupType);
    if (!mode) return nullptr;
    // The hub services live in the container for the whole scene: the raw pointer outlives the entry.
    return mode->hub(GameHubs{_rolePlayingGameHubService, _interrogatorGameHubService, _commandoGameHubService}).get();
}

void GameHandOver::Enter(SetupType setupType, Domain::Enums::GameType gameType, Options options) {
    auto* hub = HubOf(setupType);
    if (!hub) return;
    End();
    _gameType = gameType;
    _options = options;
    _waitingForHub = true;
    _hubConnected = hub->onConnected().SubscribeScoped(Guarded([setupType](GameHandOver& self) {
        // Once per entry: the table's own reconnections are the table's.
        self._hubConnected.Reset();
        self._waitingForHub = false;
        self.OnHubConnected(setupType);
    }));
    // The subscription above is made before the start, so a connection reported at once is not
    // missed.
    hub->StartHub(nullptr);
}

// For a hub that is already connected: waiting for onConnected could then last forever, so the
// fetch starts directly.
void GameHandOver::EnterConnected(SetupType setupType, Domain::Enums::GameType gameType, Options options) {
    if (!HubOf(setupType)) return;
    End();
    _gameType = gameType;
    _options = options;
    OnHubConnected(setupType);
}

void GameHandOver::Cancel() {
    // Makes pending answers stale. A fetch started as entry 4 keeps the 4; after this the field
    // holds 5, and the response is dropped when it comes.
    ++_entry;
    _hubConnected.Reset();
    _waitingForHub = false;
    _voiceEnter = nullptr;
    // The table this hand-over opened keeps its voice (the search page cancels as it closes,
    // while the table opens).
    if (!_tablePage) EndVoice();
}

// Unlike Cancel, this also lets go of the voice of an open table, because a new entry is about to
// take its place.
void GameHandOver::End() {
    Cancel();
    EndVoice();
}

void GameHandOver::OnHubConnected(SetupType setupType) {
    // The lambdas copy this shared pointer, since a retry may call them long after this method has
    // returned.
    auto service = _gameService;
    switch (setupType) {
        case SetupType::Commando:
            Fetch<Services::Game::IGameService::CommandoModel>(
                [service](auto callback) { return service->GetCommandoGame(callback); }, setupType);
            break;
        case SetupType::Interrogator:
            Fetch<Services::Game::IGameService::InterrogatorModel>(
                [service](auto callback) { return service->GetInterrogatorGame(callback); }, setupType);
            break;
        case SetupType::RolePlaying:
            Fetch<Services::Game::IGameService::RolePlayingModel>(
                [service](auto callback) { return service->GetRolePlayingGame(callback); }, setupType);
            break;
        default: break;
    }
}

// Runs the request for one mode's model and sorts the answer: a model goes on to Connect, a game
// not found ends the entry quietly, and other failures offer a retry.
template <class Model, class FetchCall>
void GameHandOver::Fetch(FetchCall fetch, SetupType setupType) {
    using Response = Services::Infrastructure::ServiceResponse<Model>;
    auto decide = [weak = weak_from_this(), entry = _entry, fetch, setupType](const Response& response) {
        auto self = weak.lock();
        if (!self || self->_entry != entry) return;
        // The retry keeps the same entry number and checks it again, because the user may answer
        // the dialog after the entry was cancelled.
        auto retry = self->Guarded([entry, fetch, setupType](GameHandOver& h) {
            if (h._entry == entry) h.Fetch<Model>(fetch, setupType);
        });
        // Success alone is not enough: the output must be present and its model not null, or the
        // answer is handled by the branches below.
        if (response.isSucceeded && response.output && *response.output) {
            // The stored model is this object: later pushes carry the road's game type on.
            (*response.output)->gameType = self->_gameType;
            self->Connect(*response.output, setupType);
        } else if (response.resultCode == ApiResultCode::NotFound) {
            // There is no game left to retry. Forgetting the stored setup type is up to the
            // option, and startup data may be absent.
            if (self->_options.forgetGameWhenNotFound)
                if (auto data = self->_startupService ? self->_startupService->data() : nullptr)
                    data->currentGameSetupType.reset();
        } else if (response.resultCode == ApiResultCode::VoiceServerIsUnavailable) {
            self->_messageBoxService->Retry(response.errorMessage.value_or(""), retry, ErrorCaption);
        } else {
            self->_serviceRunner->PrompRetryOrCancell(response, retry);
        }
    };
    ServiceRunners::RunStep<Response>(_serviceRunner, "GetGame", false, fetch, std::move(decide));
}

template <class Model>
void GameHandOver::Connect(const Model& model, SetupType setupType) {
    // Someone without a player in this game has no night action to ask for, whatever the option
    // says.
    const bool askNightAction = _options.askNightAction && model->player;
    // A snapshot without a voice port names no voice server: the table opens without voice,
    // says so, and the main hub is asked where the voice server is.
    if (!model->port) {
        _serviceRunner->engine().log().Error("The game snapshot has no voice server port; the table opens without voice");
        // No other road's connection may carry this table's room.
        if (_voiceSession) _voiceSession->Stop();
        _voiceChatService->MuteAll();
        _voiceChatService->SetRoom(model->id);
        // HubOf returns the general hub interface, while GetNightAction belongs to the game hub's;
        // a hub that does not implement it gives null and is skipped.
        if (auto* hub = askNightAction ? dynamic_cast<Services::HubService::IGameHubService*>(HubOf(setupType)) : nullptr)
            hub->GetNightAction();
        if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
        // Must come before OpenTable: the opening can make the search page call Cancel, which
        // spares the voice only if _tablePage is already set.
        KeepTableVoice(setupType);
        OpenTable(setupType);
        _messageBoxService->Simple(NoVoiceText, NoVoiceCaption, NoVoiceButton, nullptr, false);
        // Asked last, when KeepTableVoice has already subscribed to the answer. The address then
        // leads to AimVoice, which connects the open table.
        _mainHubService->GetVoiceConnectionDetails();
        return;
    }
    // With a port, the table waits for the voice: these steps run only from the connected
    // callback.
    ConnectVoice(HostText(model->hostAddress), *model->port, Guarded([model, setupType, askNightAction](GameHandOver& self) {
                     self.KeepTableVoice(setupType);
                     self._voiceChatService->MuteAll();
                     // The main hub can be told a voice id only once the voice user exists, which
                     // is why the road without a port leaves this out.
                     if (auto me = self._voiceChatService->myUser()) self._mainHubService->SetVoiceId(me->name());
                     self._voiceChatService->SetRoom(model->id);
                     if (auto* hub = askNightAction ? dynamic_cast<Services::HubService::IGameHubService*>(self.HubOf(setupType)) : nullptr)
                         hub->GetNightAction();
                     if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
                     self.OpenTable(setupType);
                 }));
}

void GameHandOver::OpenTable(SetupType setupType) {
    const auto page = TablePageOf(setupType);
    if (!page) return;
    // The block is lifted before the page is opened through the same navigation service.
    _navigationService->set_Blocked(false);
    // The fetch stored the model as the game service's held one: the page enters with it.
    OpenTablePage(*_navigationService, *page, _serviceRunner->engine().log(), TableStart::Held);
}

void GameHandOver::ConnectVoice(const std::string& hostAddress, std::int32_t port, Action onConnected) {
    if (!_voiceSession) return;
    // The steps are kept in a field and not in the connection's callback, so they survive a change
    // of address. If port 5000 is being tried and the main hub names 5001, AimVoice connects anew
    // and the same steps run once on that connection.
    _voiceEnter = std::move(onConnected);
    AimVoice(hostAddress, port);
}

// Serves the first connection, a changed address and a reconnection alike; what happens on success
// depends on _voiceEnter and not on the caller.
void GameHandOver::AimVoice(const std::string& hostAddress, std::int32_t port) {
    if (!_voiceSession) return;
    // The session runs `connected` once for this connection and drops it on the next Connect or
    // Stop, so a later road's connection never replays this entry.
    _voiceSession->Connect({hostAddress, port},
                           {.connected = Guarded([](GameHandOver& self) {
                                // Comes first because both branches below read the voice user.
                                self._voiceChatService->Initialize();
                                // The field is emptied before the steps run, so they run once; a
                                // later connection finds it null and only reports the new voice
                                // id.
                                if (auto enter = std::exchange(self._voiceEnter, nullptr)) {
                                    enter();
                                } else if (self.TableShown()) {
                                    // Back in the room it talked in: the server learns the new voice id,
                                    // and the table opens each voice that enters as the phase allows.
                                    self._serviceRunner->engine().log().Info("The table's voice is connected again");
                                    if (auto me = self._voiceChatService->myUser()) self._mainHubService->SetVoiceId(me->name());
                                }
                            }),
                            .dropped = Guarded([](GameHandOver& self) {
                                // A drop matters only while entering or at the open table; after
                                // the user has left, no new address is asked for.
                                if (self._voiceEnter || self.TableShown()) self._mainHubService->GetVoiceConnectionDetails();
                            })});
    ListenForVoiceAddress();
}

// The main hub's answer with a voice address: followed while entering or at the open table.
void GameHandOver::ListenForVoiceAddress() {
    // AimVoice can be called from inside this very listener and comes back here, so an active
    // subscription is left alone and not replaced during its own callback.
    if (_voiceNeeded.active()) return;
    _voiceNeeded = _mainHubService->voiceConnectionNeeded.SubscribeScoped(
        [weak = weak_from_this()](std::string host, std::int32_t newPort) {
            auto self = weak.lock();
            // Tested when the address arrives, since the table may have closed after it was asked
            // for.
            if (self && (self->_voiceEnter || self->TableShown())) self->AimVoice(host, newPort);
        });
}

// From here on _tablePage and no longer _voiceEnter is the reason to follow the voice. Both roads
// through Connect call this before they open the table.
void GameHandOver::KeepTableVoice(SetupType setupType) {
    _voiceEnter = nullptr;
    _tablePage = TablePageOf(setupType);
    ListenForVoiceAddress();
}

// A stored page is not proof enough, as the table may have been closed since; the page itself is
// asked. A page that navigation does not know counts as not shown.
bool GameHandOver::TableShown() const {
    if (!_tablePage) return false;
    try {
        return _navigationService->Get(*_tablePage).opened();
    } catch (const std::out_of_range&) {
        return false;
    }
}

// Forgets the voice without stopping the session. A connection or drop reported afterwards finds
// neither waiting steps nor a table, so it opens nothing and asks for no address.
void GameHandOver::EndVoice() {
    _voiceNeeded.Reset();
    _voiceEnter = nullptr;
    _tablePage.reset();
}

}  // namespace Mafia::Presentation::Main::Game::Table
