#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"

#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::LobbyPage {

LobbyPageController::LobbyPageController(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
    std::shared_ptr<Services::Network::INetworkService> networkService,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Application::IApplicationService> applicationService,
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService,
    std::shared_ptr<Services::Debugger::IDebuggerService> debuggerService)
    : _mainHubService(std::move(mainHubService)),
      _voiceChatService(std::move(voiceChatService)),
      _networkService(std::move(networkService)),
      _messageBoxService(std::move(messageBoxService)),
      _applicationService(std::move(applicationService)),
      _sceneExecutorService(std::move(sceneExecutorService)),
      _debuggerService(std::move(debuggerService)) {}

// The voice manager's listeners are guarded and die with the scene, which is not walked here.
LobbyPageController::~LobbyPageController() {
    if (_voiceConnectionNeededToken && _mainHubService)
        _mainHubService->voiceConnectionNeeded.Unsubscribe(_voiceConnectionNeededToken);
}

void LobbyPageController::BeginLobbyVoiceSession(const std::string& lobbyId) {
    _activeLobbyId = lobbyId;
    _voiceRetryDelay = kFirstVoiceRetryDelay;
    _voiceChatService->SetRoom(lobbyId);
    if (_voiceConnectionNeededToken) _mainHubService->voiceConnectionNeeded.Unsubscribe(_voiceConnectionNeededToken);
    _voiceConnectionNeededToken = _mainHubService->voiceConnectionNeeded.Subscribe(
        [weak = weak_from_this()](std::string host, std::int32_t port) {
            if (auto self = weak.lock()) self->VoiceConnectionNeeded(host, port);
        });
}

bool LobbyPageController::HasActiveLobbyVoiceSession() const {
    if (!_activeLobbyId || _activeLobbyId->empty()) return false;
    const auto room = _voiceChatService->roomId();
    return room && *room == *_activeLobbyId;
}

void LobbyPageController::VoiceConnectionNeeded(const std::string& hostAddress, std::int32_t port) {
    StartNetworkClient(hostAddress, port);
}

void LobbyPageController::StartNetworkClient(const std::string& hostAddress, std::int32_t port) {
    if (!HasActiveLobbyVoiceSession()) return;
    auto* manager = _networkService->mafiaNetworkManager();
    if (!manager) return;
    manager->set_NetworkAddress({hostAddress, port});
    if (_runVoiceToken) manager->onClientConnect.Unsubscribe(_runVoiceToken);
    _runVoiceToken = manager->onClientConnect.Subscribe([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->RunVoice();
    });
    if (_voiceErrorToken) manager->onClientDisconnect.Unsubscribe(_voiceErrorToken);
    _voiceErrorToken = manager->onClientDisconnect.Subscribe([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->ShowVoiceError();
    });
    manager->StartClient();
}

void LobbyPageController::RunVoice() {
    if (!HasActiveLobbyVoiceSession()) {
        if (auto* manager = _networkService->mafiaNetworkManager()) manager->StopClient();
        return;
    }
    // A connection that holds starts the pause of the next drop from the beginning.
    _voiceRetryDelay = kFirstVoiceRetryDelay;
    _voiceChatService->Initialize();
    if (auto me = _voiceChatService->myUser()) _mainHubService->SetVoiceId(me->name());
}

void LobbyPageController::ShowVoiceError() {
    if (_debuggerService) _debuggerService->LogError(VoiceErrorText);
    // One request at a time: drops that arrive while one waits add nothing.
    if (_voiceRetryPending) return;
    _voiceRetryPending = true;
    const float delay = _voiceRetryDelay;
    _voiceRetryDelay = std::min(_voiceRetryDelay * 2, kMaxVoiceRetryDelay);
    _sceneExecutorService->DelayedRun(
        [weak = weak_from_this(), generation = _voiceRetryGeneration] {
            auto self = weak.lock();
            if (!self || generation != self->_voiceRetryGeneration) return;
            self->_voiceRetryPending = false;
            if (self->HasActiveLobbyVoiceSession()) self->_mainHubService->GetVoiceConnectionDetails();
        },
        delay);
}

void LobbyPageController::RemoveNetworkListeners() {
    auto* manager = _networkService->mafiaNetworkManager();
    if (manager) {
        if (_runVoiceToken) manager->onClientConnect.Unsubscribe(_runVoiceToken);
        if (_voiceErrorToken) manager->onClientDisconnect.Unsubscribe(_voiceErrorToken);
    }
    _runVoiceToken = _voiceErrorToken = {};
}

void LobbyPageController::EndLobbyVoiceSession() {
    _activeLobbyId.reset();
    if (_voiceConnectionNeededToken) _mainHubService->voiceConnectionNeeded.Unsubscribe(_voiceConnectionNeededToken);
    _voiceConnectionNeededToken = {};
    _voiceChatService->ClearRoom();
    RemoveNetworkListeners();
    ++_voiceRetryGeneration;
    _voiceRetryPending = false;
    _voiceRetryDelay = kFirstVoiceRetryDelay;
    if (auto* manager = _networkService->mafiaNetworkManager()) manager->StopClient();
}

void LobbyPageController::WatchingLobbies(bool watching) { _mainHubService->WatchingLobbies(watching); }

}  // namespace Mafia::Presentation::Main::LobbyPage
