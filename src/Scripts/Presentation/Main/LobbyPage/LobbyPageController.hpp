#pragma once
// The lobby page's voice session: while a lobby is held, the voice room is the lobby's id and
// the voice client follows the address the main hub names ("VoiceConnectionNeeded"); once
// connected, the own voice id goes to the server. The session holds only while the voice room
// is still the lobby's: a table that moves the room on ends the lobby's claim without a call.
//
// The connection is the voice session's: a dropped connection is logged and, after the
// session's pause that grows with every drop in a row, the address is asked for again.
//
// Held by a shared pointer: the listeners it leaves on the main hub and the voice session
// refer to it weakly and do nothing once it is gone.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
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
    using VoiceSession = Services::Network::IVoiceSessionService;
    static constexpr const char* VoiceErrorText = VoiceSession::VoiceErrorText;
    static constexpr float kFirstVoiceRetryDelay = VoiceSession::kFirstRetryDelay;
    static constexpr float kMaxVoiceRetryDelay = VoiceSession::kMaxRetryDelay;

    using Inject = engine::Inject<Services::HubService::IMainHubService, Services::VoiceChat::IVoiceChatService,
                                  Services::Network::IVoiceSessionService, Services::Dialogs::IMessageBoxService,
                                  Services::Application::IApplicationService>;
    LobbyPageController(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                        std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                        std::shared_ptr<Services::Application::IApplicationService> applicationService);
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
    float voiceRetryDelay() const { return _voiceSessionService->retryDelay(); }

private:
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;

    std::optional<std::string> _activeLobbyId;
    engine::ScopedSubscription _voiceConnectionNeededToken;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
