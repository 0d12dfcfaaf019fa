#pragma once
// Quitting and restarting the application.

namespace Mafia::Services::Application {

class IApplicationService {
public:
    virtual ~IApplicationService() = default;
    virtual void Quit() = 0;
    // Loads the application's scene anew: every scene object and service is made again and
    // the application starts over at its start page.
    virtual void Restart() = 0;
};

}  // namespace Mafia::Services::Application
