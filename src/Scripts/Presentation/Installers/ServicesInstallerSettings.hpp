#pragma once
// The editor-supplied fields of the client's composition: the start page, the page-stack
// logging switch, the pages not made yet, and the library and names of the templates the
// factories make views from.

#include "Scripts/Services/Enums/PageType.hpp"

#include <memory>
#include <string>

namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Presentation::Installers {

class ClientPages;

struct ServicesInstallerSettings {
    Services::Enums::PageType startPage = Services::Enums::PageType::LoginPage;
    bool printStack = true;
    // The pages the navigation service makes as they are needed; none: every page is in the scene.
    std::shared_ptr<ClientPages> pages;
    // The library the templates are made from; it is bound for the dialog catalogue too.
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::string messageBoxTemplate = "Dialogs/MessageBox";
    std::string progressDialogTemplate = "Dialogs/ProgressDialog";
    std::string promptDialogTemplate = "Dialogs/PromptDialog";
    std::string avatarViewTemplate = "User/AvatarItemView";
    std::string fullScreenTemplate = "Common/FullScreen";
};

}  // namespace Mafia::Presentation::Installers
