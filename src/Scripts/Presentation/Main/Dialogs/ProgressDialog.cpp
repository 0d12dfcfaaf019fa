/*
 * Covers the screen invisibly on opening and starts a job that, if the overlay is still open after
 * the delay, darkens the backdrop and animates the text until closing stops it.
 */
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void ProgressDialog::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("backdrop", _backdrop);
    binder.Bind("text", _text);
}

void ProgressDialog::Start() { SetParentAsCanvas(); }

void ProgressDialog::Show() {
    if (navigationService) navigationService->OpenPopup(*this);
}

void ProgressDialog::Hide() {
    if (_hidden) return;
    // Set before closing, so a Hide called again during ClosePopup returns at once and onHide is
    // raised a single time.
    _hidden = true;
    if (navigationService) navigationService->ClosePopup(*this);
    onHide();
}

void ProgressDialog::OnOpen() {
    _backdrop->set_color({0, 0, 0, 0});
    _text->gameObject().SetActive(false);
    StartJob(Appear());
}

// Appear loops without end, so this is what stops it.
void ProgressDialog::OnClose() { StopAllJobs(); }

engine::Job ProgressDialog::Appear() {
    co_await engine::WaitForSeconds(AppearanceDelay);
    _backdrop->set_color({0.046f, 0.046f, 0.046f, 0.89f});
    _text->gameObject().SetActive(true);
    // Runs through 0, 1, 2, 3 dots and back to 0, a cycle of four steps or 1.2 s.
    for (int dots = 0;; dots = (dots + 1) % 4) {
        _text->set_persianText(std::string(WaitText) + std::string(static_cast<std::size_t>(dots), '.'));
        co_await engine::WaitForSeconds(DotInterval);
    }
}

}  // namespace Mafia::Presentation::Main::Dialogs
