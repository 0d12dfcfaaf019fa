#pragma once
// The lobby page's voice session: while a lobby is held, the voice room is the lobby's id and
// the voice client follows the address the main hub names ("VoiceConnectionNeeded"); once
// connected, the own voice id goes to the server. The session holds only while the voice room
// is still the lobby's: a table that moves the room on ends the lobby's claim without a call.
//
// A dropped connection is logged and the address asked for again after a short pause that
// doubles with every drop in a row (up to kMaxVoiceRetryDelay) and starts again once a
// connection holds, so a voice server that keeps dropping is not asked in a tight loop.
//
// Held by a shared pointer: the listeners it leaves on the main hub, the voice manager and the
// scene executor refer to it weakly and do nothing once it is gone.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyPageController : public Core::MVC::Controller, public std::enable_shared_from_this<LobbyPageController> {
public:
    static constexpr const char* VoiceErrorText = "Voice Error";
    static constexpr float kFirstVoiceRetryDelay = 1.0f;  // seconds of game time
    static constexpr float kMaxVoiceRetryDelay = 8.0f;

    using Inject = engine::Inject<Services::HubService::IMainHubService, Services::VoiceChat::IVoiceChatService,
                                  Services::Network::INetworkService, Services::Dialogs::IMessageBoxService,
                                  Services::Application::IApplicationService,
                                  Services::SceneExecutor::ISceneExecutorService, Services::Debugger::IDebuggerService>;
    LobbyPageController(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                        std::shared_ptr<Services::Network::INetworkService> networkService,
                        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                        std::shared_ptr<Services::Application::IApplicationService> applicationService,
                        std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService,
                        std::shared_ptr<Services::Debugger::IDebuggerService> debuggerService);
    ~LobbyPageController() override;

    void BeginLobbyVoiceSession(const std::string& lobbyId);
    void EndLobbyVoiceSession();
    bool HasActiveLobbyVoiceSession() const;
    void VoiceConnectionNeeded(const std::string& hostAddress, std::int32_t port);
    void StartNetworkClient(const std::string& hostAddress, std::int32_t port);
    void RunVoice();
    void ShowVoiceError();
    void WatchingLobbies(bool watching);

    const std::optional<std::string>& activeLobbyId() const { return _activeLobbyId; }
    // The pause before the next request for the voice address.
    float voiceRetryDelay() const { return _voiceRetryDelay; }

private:
    void RemoveNetworkListeners();

    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Network::INetworkService> _networkService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutorService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debuggerService;

    std::optional<std::string> _activeLobbyId;
    engine::SubscriptionToken _voiceConnectionNeededToken;
    engine::SubscriptionToken _runVoiceToken;
    engine::SubscriptionToken _voiceErrorToken;
    float _voiceRetryDelay = kFirstVoiceRetryDelay;
    bool _voiceRetryPending = false;
    unsigned _voiceRetryGeneration = 0;  // a pending request of an ended session does nothing
};

}  // namespace Mafia::Presentation::Main::LobbyPage
