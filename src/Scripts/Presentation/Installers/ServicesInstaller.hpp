#pragma once
// The installer of the application's services: services, then factories, then controllers.
//
// Without settings it binds the services that need no user interface (for compositions
// without a scene of pages). With settings it binds the whole client: the UI shell too
// (the navigation service with the start page, the dialog services and their factories
// made from the layout library's templates, the dialog catalogue service, the service
// runner) in the rows of the composition's table.

#include "Scripts/Services/Enums/PageType.hpp"
#include "engine/SceneContext.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Presentation::Installers {

// The editor-supplied fields of the installer.
struct ServicesInstallerSettings {
    Services::Enums::PageType startPage = Services::Enums::PageType::LoginPage;
    bool printStack = true;
    // The library the templates are made from; it is bound for the dialog catalogue too.
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::string messageBoxTemplate = "Dialogs/MessageBox";
    std::string progressDialogTemplate = "Dialogs/ProgressDialog";
    std::string promptDialogTemplate = "Dialogs/PromptDialog";
    std::string avatarViewTemplate = "User/AvatarItemView";
    std::string fullScreenTemplate = "Common/FullScreen";
};

class ServicesInstaller : public engine::Installer {
public:
    // What to bind: every service (the application), or only the main-thread primitives
    // (dispatcher, debugger, scene executor) for compositions that bring the rest themselves.
    enum class Scope { Everything, MainThreadOnly };
    explicit ServicesInstaller(Scope scope = Scope::Everything) : _scope(scope) {}
    // The whole client, user interface included.
    explicit ServicesInstaller(ServicesInstallerSettings settings)
        : _scope(Scope::Everything), _client(std::move(settings)) {}

    void InstallBindings(engine::DiContainer& container) override;

    // The container the installer last ran in: for code that the container does not make.
    static engine::DiContainer* container();
    static void set_container(engine::DiContainer* container);

private:
    void InstallMainThreadServices(engine::DiContainer& container);
    void InstallServices(engine::DiContainer& container);
    void InstallFactories(engine::DiContainer& container);
    void InstallControllers(engine::DiContainer& container);

    Scope _scope;
    std::optional<ServicesInstallerSettings> _client;
};

}  // namespace Mafia::Presentation::Installers
