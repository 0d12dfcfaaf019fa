/*
 * Keeps the voice connection of the lobby the player is in. Beginning a session names the voice
 * room and listens for the hub's address; an address leads to a connection, and a connection
 * starts the voice client and reports its id. A drop asks the hub for an address again, which
 * restarts the same path. The steps that follow an address first check that the session is still
 * the lobby's, as callbacks can arrive after it has ended.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"

#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

LobbyPageController::LobbyPageController(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
    std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Application::IApplicationService> applicationService)
    : _mainHubService(std::move(mainHubService)),
      _voiceChatService(std::move(voiceChatService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _messageBoxService(std::move(messageBoxService)),
      _applicationService(std::move(applicationService)) {}

// The main hub's listener is a guard; the voice session's refer to the controller weakly.
LobbyPageController::~LobbyPageController() = default;

void LobbyPageController::BeginLobbyVoiceSession(const std::string& lobbyId) {
    _activeLobbyId = lobbyId;
    _voiceChatService->SetRoom(lobbyId);
    // Assigning the token drops the listener of an earlier lobby, so one address never starts two
    // connections. The id and the room are set first because an address is ignored until both
    // match.
    _voiceConnectionNeededToken = _mainHubService->voiceConnectionNeeded.SubscribeScoped(
        [weak = weak_from_this()](std::string host, std::int32_t port) {
            if (auto self = weak.lock()) self->VoiceConnectionNeeded(host, port);
        });
}

bool LobbyPageController::HasActiveLobbyVoiceSession() const {
    if (!_activeLobbyId || _activeLobbyId->empty()) return false;
    const auto room = _voiceChatService->roomId();
    // With lobby "a" active, a voice room that has become "b" makes this false even though
    // EndLobbyVoiceSession was not called.
    return room && *room == *_activeLobbyId;
}

void LobbyPageController::VoiceConnectionNeeded(const std::string& hostAddress, std::int32_t port) {
    StartNetworkClient(hostAddress, port);
}

void LobbyPageController::StartNetworkClient(const std::string& hostAddress, std::int32_t port) {
    if (!HasActiveLobbyVoiceSession()) return;
    _voiceSessionService->Connect({hostAddress, port},
                                  {.connected = [weak = weak_from_this()] {
                                       if (auto self = weak.lock()) self->RunVoice();
                                   },
                                   .dropped = [weak = weak_from_this()] {
                                       if (auto self = weak.lock()) self->ShowVoiceError();
                                   }});
}

void LobbyPageController::RunVoice() {
    // Checked again because the player may have left while the connection was being made; such a
    // late connection is stopped instead of used.
    if (!HasActiveLobbyVoiceSession()) {
        _voiceSessionService->Stop();
        return;
    }
    _voiceChatService->Initialize();
    // The voice user is asked for after Initialize; when there is none, no id is sent.
    if (auto me = _voiceChatService->myUser()) _mainHubService->SetVoiceId(me->name());
}

// The session has logged the drop and waited its pause.
void LobbyPageController::ShowVoiceError() {
    // Shows nothing itself: it requests the address again, and the answer comes back through
    // VoiceConnectionNeeded.
    if (HasActiveLobbyVoiceSession()) _mainHubService->GetVoiceConnectionDetails();
}

void LobbyPageController::EndLobbyVoiceSession() {
    // Clearing the id first makes HasActiveLobbyVoiceSession false, so a callback raised by the
    // steps below neither starts voice nor asks for a new address.
    _activeLobbyId.reset();
    _voiceConnectionNeededToken.Reset();
    _voiceChatService->ClearRoom();
    _voiceSessionService->Stop();
}

void LobbyPageController::WatchingLobbies(bool watching) { _mainHubService->WatchingLobbies(watching); }

}  // namespace Mafia::Presentation::Main::LobbyPage
