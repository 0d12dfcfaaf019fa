/*
 * Opens a progress dialog and returns a function that hides it.
 */
#include "Scripts/Services/Dialogs/DialogConnectionProgressBox.hpp"

#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Services/Dialogs/IProgressDialogService.hpp"
#include "engine/Object.hpp"

#include <stdexcept>

namespace Mafia::Services::Dialogs {

DialogConnectionProgressBox::DialogConnectionProgressBox(
    std::shared_ptr<IProgressDialogService> progressDialogService)
    : _progressDialogService(std::move(progressDialogService)) {
    // Checked once here, so Show can use the service without a test.
    if (!_progressDialogService) throw std::invalid_argument("DialogConnectionProgressBox needs the progress dialogs");
}

std::function<void()> DialogConnectionProgressBox::Show(const std::string& text, const std::string& caption) {
    auto& dialog = _progressDialogService->Show(text, caption);
    // Captures only the reference, so the closer does not depend on this object.
    return [overlay = engine::MakeRef(dialog)] {
        auto* shown = overlay.Get();
        // Hide is skipped when destruction of the dialog or of its object has already begun.
        if (shown && !shown->IsDestroying() && !shown->gameObject().IsDestroying()) shown->Hide();
    };
}

}  // namespace Mafia::Services::Dialogs
