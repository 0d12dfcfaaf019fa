/*
 * Makes a new prompt dialog for each Show, gives it the caller's callback and texts, displays it
 * and returns it. The service keeps no reference to the dialogs it has made.
 */
#pragma once

#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IPromptDialogService.hpp"

#include <memory>

namespace Mafia::Services::Dialogs {

class PromptDialogService final : public IPromptDialogService {
public:
    using Inject = engine::Inject<IPromptDialogFactory>;
    explicit PromptDialogService(std::shared_ptr<IPromptDialogFactory> promptDialogFactory)
        : _promptDialogFactory(std::move(promptDialogFactory)) {}

    Presentation::Main::Dialogs::PromptDialog& Show(const std::string& placeholder,
                                                    std::function<void(const std::string&)> onReceived,
                                                    const std::string& text, const std::string& caption) override {
        auto& dialog = _promptDialogFactory->Create();
        // The callback and texts are all in place before Show, so the dialog cannot appear without
        // its handler. Navigation closing is switched off before Show too.
        dialog.SetOnReceived(std::move(onReceived));
        dialog.SetText(text);
        dialog.SetPlaceHolder(placeholder);
        dialog.SetCaption(caption);
        dialog.isNavigationClosable = false;
        dialog.Show();
        return dialog;
    }

private:
    std::shared_ptr<IPromptDialogFactory> _promptDialogFactory;
};

}  // namespace Mafia::Services::Dialogs
