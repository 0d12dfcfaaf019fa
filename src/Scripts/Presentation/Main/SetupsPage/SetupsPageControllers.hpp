#pragma once
// The setups page's two controllers: the list's fetch of the setups, and the designer's
// price confirmations, add and edit (a success takes the price off the player's gems and
// says so; the box's close hands over to `onDone`), and its refusal boxes.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupDesignRules.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Setups/ISetupsService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::SetupsPage {

class MysetupsPagePanelController : public Core::MVC::Controller,
                                    public std::enable_shared_from_this<MysetupsPagePanelController> {
public:
    using Setups = std::vector<Services::Setups::Models::SetupServiceOutput>;
    using Inject = engine::Inject<Services::Setups::ISetupsService, ServiceRunners::ServiceRunner>;
    MysetupsPagePanelController(std::shared_ptr<Services::Setups::ISetupsService> setupsService,
                                std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);

    // The setups in the server's order; a failure offers a retry of the same request.
    void GetSetups(std::function<void(const Setups&)> onDone);

private:
    std::shared_ptr<Services::Setups::ISetupsService> _setupsService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
};

class DesingSetupPagePanelController : public Core::MVC::Controller,
                                       public std::enable_shared_from_this<DesingSetupPagePanelController> {
public:
    using Roles = std::vector<Domain::Enums::RolePlayingGameRole>;
    using Action = std::function<void()>;
    using Inject = engine::Inject<Services::Setups::ISetupsService, ServiceRunners::ServiceRunner,
                                  Services::Dialogs::IMessageBoxService, Services::Startup::IStartupService>;
    DesingSetupPagePanelController(std::shared_ptr<Services::Setups::ISetupsService> setupsService,
                                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                   std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxes,
                                   std::shared_ptr<Services::Startup::IStartupService> startupService);

    void AddSetup(std::string title, Roles roles, Action onDone);
    void EditSetup(std::int64_t id, std::string title, Roles roles, Action onDone);
    void DoYouWantAddSetup(Action onDone);
    void DoYouWantEditSetup(Action onDone);
    void ShowRuleMessage(SetupRule rule);
    void ShowNotEditMessage();

    std::int32_t addSetupGem() const;
    std::int32_t editSetupGem() const;

private:
    // The price is taken off the gems, the result box shows, and its close runs `onDone`.
    void Succeeded(std::int32_t price, const char* text, const Action& onDone);
    void Ask(const std::string& text, const char* caption, Action onYes);

    std::shared_ptr<Services::Setups::ISetupsService> _setupsService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxes;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
};

}  // namespace Mafia::Presentation::Main::SetupsPage
