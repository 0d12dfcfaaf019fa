/*
 * Keeps three volume sliders, the local sound settings and the signed-in account's volumes in
 * step. Opening copies the account's values into the sliders and the local settings, and moving a
 * slider changes only the local settings. Closing compares the sliders with the account and, on a
 * difference, saves locally and uploads. Binding has to come before Awake, which subscribes to the
 * sliders without checking them.
 */
#include "Scripts/Presentation/Main/Dialogs/SettingDialogBox.hpp"

#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Settings/IMafiaSettingsService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void SettingDialogBox::Construct(std::shared_ptr<Services::Settings::IMafiaSettingsService> mafiaSettingsService,
                                 std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                 std::shared_ptr<Services::Account::IAccountService> accountService,
                                 std::shared_ptr<Services::Settings::SettingsService> settingsService,
                                 std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _mafiaSettingsService = std::move(mafiaSettingsService);
    _dialogBoxService = std::move(dialogBoxService);
    _accountService = std::move(accountService);
    _settingsService = std::move(settingsService);
    _serviceRunner = std::move(serviceRunner);
}

void SettingDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &SettingDialogBox::Construct);
}

void SettingDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_musicSlider", _musicSlider);
    binder.Bind("_soundEffectSlider", _soundEffectSlider);
    binder.Bind("_narratorSlider", _narratorSlider);
    // Optional, so Awake checks it for null; the sliders are required and are used unchecked
    // throughout.
    binder.BindOptional("_changePasswordButton", _changePasswordButton);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// The handlers capture this, and the scoped subscriptions in _wiring tie them to the dialog's
// lifetime. Dropping a returned subscription would end the listening at once.
void SettingDialogBox::Awake() {
    if (_changePasswordButton)
        _wiring.push_back(_changePasswordButton->onClick.SubscribeScoped([this] { ShowChangePasswordDialogBox(); }));
    // The local settings follow every move, so the audio applies it while the player drags.
    _wiring.push_back(_musicSlider->onValueChanged.SubscribeScoped([this](float v) { ChangeMusic(v); }));
    _wiring.push_back(_soundEffectSlider->onValueChanged.SubscribeScoped([this](float v) { ChangeSoundEffect(v); }));
    _wiring.push_back(_narratorSlider->onValueChanged.SubscribeScoped([this](float v) { ChangeNaratorEffect(v); }));
}

// Without a signed-in account the sliders and the local settings stay as they are.
void SettingDialogBox::OnOpen() {
    DialogBox::OnOpen();
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return;
    // Each value goes to the local settings too, also when the slider already stood there.
    _musicSlider->SetValueWithoutNotify(account->musicVolume);
    // Called by hand because the slider was set without raising its change event. The value is
    // read back from the slider, so the local settings get what the slider really holds.
    ChangeMusic(_musicSlider->value());
    _soundEffectSlider->SetValueWithoutNotify(account->soundEffectVolume);
    ChangeSoundEffect(_soundEffectSlider->value());
    _narratorSlider->SetValueWithoutNotify(account->narratorVolume);
    ChangeNaratorEffect(_narratorSlider->value());
}

// Save reads the sliders, so it has to run while the dialog's widgets still exist.
void SettingDialogBox::OnClose() {
    DialogBox::OnClose();
    Save();
}

// Only sets the value on the live settings; the settings service's own Save is left to the
// closing, so a drag does not trigger it at every step.
void SettingDialogBox::ChangeMusic(float value) {
    if (_settingsService) _settingsService->generalSettings()->set_musicVolume(value);
}
void SettingDialogBox::ChangeSoundEffect(float value) {
    if (_settingsService) _settingsService->generalSettings()->set_soundEffectVolume(value);
}
void SettingDialogBox::ChangeNaratorEffect(float value) {
    if (_settingsService) _settingsService->generalSettings()->set_narratorVolume(value);
}

void SettingDialogBox::Save() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return;
    // The order follows the struct's fields, sound effect first, not the order of the sliders. All
    // three are floats, so a swap would compile unnoticed.
    const Volumes volumes{_soundEffectSlider->value(), _musicSlider->value(), _narratorSlider->value()};
    // Exact comparison: a slider moved back to the account's value sends nothing.
    if (volumes.music == account->musicVolume && volumes.soundEffect == account->soundEffectVolume &&
        volumes.narrator == account->narratorVolume)
        return;
    // With the account's music at 0.5 and the slider left at 0.8, this line and the upload both
    // run; left at 0.5 with the others unchanged, neither does. The local save comes first and
    // does not wait for the upload's outcome.
    if (_settingsService) _settingsService->Save();
    Upload(_mafiaSettingsService, _serviceRunner, volumes);
}

// Static, with everything captured by value: the shared pointers keep the service and the runner
// alive until the response arrives, whatever happens to the dialog.
void SettingDialogBox::Upload(std::shared_ptr<Services::Settings::IMafiaSettingsService> service,
                              std::shared_ptr<ServiceRunners::ServiceRunner> runner, Volumes volumes) {
    if (!service || !runner) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    ServiceRunners::RunStep<Response>(
        runner, "SetSoundsVolume", true,
        [service, volumes](auto callback) {
            return service->SetSoundsVolume(volumes.soundEffect, volumes.music, volumes.narrator, callback);
        },
        [service, runner, volumes](const Response& response) {
            if (response.isSucceeded) return;
            // A retry goes through the whole upload again, so another failure asks again, until it
            // succeeds or the user cancels.
            runner->PrompRetryOrCancell(response, [service, runner, volumes] { Upload(service, runner, volumes); });
        });
}

void SettingDialogBox::ShowChangePasswordDialogBox() {
    // Copied before Close, since the dialog may be gone afterwards. Below that call only this
    // local and the static key are used, and no member should be read there.
    auto dialogs = _dialogBoxService;
    // Closed at once, so its volumes are saved before the password dialog shows.
    Close();
    if (!dialogs) return;
    // When the service returns no dialog nothing is shown, and the settings dialog stays closed.
    if (auto* dialog = dialogs->Get<Services::Dialogs::DialogBox>(ChangePasswordDialogKey)) dialog->Show();
}

}  // namespace Mafia::Presentation::Main::Dialogs
