/*
 * Opens the error box for a lost connection and ties its button to the application's restart.
 */
#include "Scripts/Presentation/ServiceRunners/DisconnectedBox.hpp"

#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"

#include <utility>

namespace Mafia::Presentation::ServiceRunners {

void ShowDisconnectedBox(Services::Dialogs::IMessageBoxService& messageBoxes,
                         std::shared_ptr<Services::Application::IApplicationService> application) {
    messageBoxes.Error(DisconnectedText, ServiceRunner::ErrorCaption, [application = std::move(application)] {
        // The callback holds its own pointer to the service, because the press comes after this
        // function has returned; with a null pointer nothing restarts.
        if (application) application->Restart();
    });
}

}  // namespace Mafia::Presentation::ServiceRunners
