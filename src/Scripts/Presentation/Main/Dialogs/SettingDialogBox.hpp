#pragma once
// The sound settings dialog: three sliders (music, sound effects, narrator, 0 to 1) that the
// audio follows while they move, the way to the password dialog, and on closing the upload of
// the volumes when they differ from the account's. The upload takes the values read at
// closing, so its retry never reads the dialog, which is gone by then.
// Parts: "_musicSlider", "_soundEffectSlider", "_narratorSlider", "_changePasswordButton",
// "cancel" and "backdrop" (optional).

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <vector>

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui
namespace Mafia::Services::Settings {
class IMafiaSettingsService;
class SettingsService;
}  // namespace Mafia::Services::Settings
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class SettingDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DialogKey = Components::Strings::SettingDialogBox;
    static constexpr const char* ChangePasswordDialogKey = Components::Strings::ChangePasswordDialogBox;

    // The volumes the dialog uploads, as read when it closed.
    struct Volumes {
        float soundEffect = 0;
        float music = 0;
        float narrator = 0;
    };

    void Construct(std::shared_ptr<Services::Settings::IMafiaSettingsService> mafiaSettingsService,
                   std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                   std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::Settings::SettingsService> settingsService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Save();
    void ShowChangePasswordDialogBox();
    void ChangeMusic(float value);
    void ChangeSoundEffect(float value);
    void ChangeNaratorEffect(float value);

    // Sends the volumes through the runner, silent; a failure offers retry or cancel, and the
    // retry sends the same volumes again.
    static void Upload(std::shared_ptr<Services::Settings::IMafiaSettingsService> service,
                       std::shared_ptr<ServiceRunners::ServiceRunner> runner, Volumes volumes);

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::ui::Slider* _musicSlider = nullptr;
    engine::ui::Slider* _soundEffectSlider = nullptr;
    engine::ui::Slider* _narratorSlider = nullptr;
    engine::ui::Button* _changePasswordButton = nullptr;
    std::shared_ptr<Services::Settings::IMafiaSettingsService> _mafiaSettingsService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Settings::SettingsService> _settingsService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::vector<engine::ScopedSubscription> _wiring;
};

}  // namespace Mafia::Presentation::Main::Dialogs
