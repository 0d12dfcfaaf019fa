#pragma once
// The box a lost connection to the server shows, for the main hub and a game hub alike: its
// button restarts the client, and the start-up road brings the player back where they were
// (into the running game, when there is one).

#include <memory>

namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}

namespace Mafia::Presentation::ServiceRunners {

inline constexpr const char* DisconnectedText = "ارتباط شما با سرور قطع شده است";

void ShowDisconnectedBox(Services::Dialogs::IMessageBoxService& messageBoxes,
                         std::shared_ptr<Services::Application::IApplicationService> application);

}  // namespace Mafia::Presentation::ServiceRunners
