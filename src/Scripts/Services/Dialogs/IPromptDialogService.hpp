#pragma once

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::Dialogs {
class PromptDialog;
}

namespace Mafia::Services::Dialogs {

class IPromptDialogService {
public:
    virtual ~IPromptDialogService() = default;
    // A new prompt, shown; onReceived gets the entered text on each valid send.
    virtual Presentation::Main::Dialogs::PromptDialog& Show(const std::string& placeholder,
                                                            std::function<void(const std::string&)> onReceived,
                                                            const std::string& text, const std::string& caption) = 0;
};

}  // namespace Mafia::Services::Dialogs
