/*
 * Makes a new progress dialog for each Show, fills it in, displays it and returns it, so the
 * caller can go on working with it.
 */
#pragma once

#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IProgressDialogService.hpp"

#include <memory>

namespace Mafia::Services::Dialogs {

class ProgressDialogService final : public IProgressDialogService {
public:
    using Inject = engine::Inject<IProgressDialogFactory>;
    explicit ProgressDialogService(std::shared_ptr<IProgressDialogFactory> progressDialogFactory)
        : _progressDialogFactory(std::move(progressDialogFactory)) {}

    Presentation::Main::Dialogs::ProgressDialog& Show(const std::string& text, const std::string& caption) override {
        auto& dialog = _progressDialogFactory->Create();
        dialog.SetText(text).SetCaption(caption);
        // Cleared before Show, so the dialog is not displayed even briefly as one that navigation
        // may close.
        dialog.isNavigationClosable = false;
        dialog.Show();
        return dialog;
    }

private:
    std::shared_ptr<IProgressDialogFactory> _progressDialogFactory;
};


}  // namespace Mafia::Services::Dialogs
