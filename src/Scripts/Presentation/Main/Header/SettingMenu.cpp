/*
 * Wires a menu button that toggles a balloon and the entries shown with it. Awake subscribes them
 * all: the menu button goes straight to the balloon, while the entries share one wrapper that
 * closes it, plays a click and then runs their own action. Those actions show a dialog, fill and
 * show a message box of links, or open a page.
 */
#include "Scripts/Presentation/Main/Header/SettingMenu.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Header/BallonBox.hpp"
#include "Scripts/Presentation/Settings/LinkSettings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Header {

using Services::Enums::PageType;

void SettingMenu::Construct(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                            std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                            std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService,
                            std::shared_ptr<Settings::LinkSettings> links) {
    _navigationService = std::move(navigationService);
    _dialogBoxService = std::move(dialogBoxService);
    _externalLinkService = std::move(externalLinkService);
    _links = std::move(links);
}

void SettingMenu::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &SettingMenu::Construct); }

void SettingMenu::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_ballonBox", _ballonBox);
    binder.Bind("_settingMenuButton", _button);
    binder.Bind("_setttingButton", _setttingButton);
    binder.Bind("_contactUsButton", _contactUsButton);
    binder.Bind("_profileButton", _profileButton);
    binder.Bind("_menuLevelLeaderboardButton", _levelLeaderboardButton);
}

// The balloon is closed at once, without its closing clip, before the action runs, so a dialog or
// page does not open with the balloon and its catcher still up. The sound is skipped when there is
// no player.
void SettingMenu::Entry(engine::ui::Button* button, std::function<void()> action) {
    _wiring.push_back(button->onClick.SubscribeScoped([this, action = std::move(action)] {
        _ballonBox->DeactiveBallonImedietly();
        if (auto* player = Audios::AudioPlayer::instance()) player->Play(Components::Strings::ClickAudioSFX);
        action();
    }));
}

// The buttons are used without null checks, so BindFields must have filled them before this runs.
void SettingMenu::Awake() {
    // Not wired through Entry: that would deactivate the balloon first, and ShowBallon would then
    // find it closed and open it again instead of closing it.
    _wiring.push_back(_button->onClick.SubscribeScoped([this] { Click(); }));
    Entry(_setttingButton, [this] { Setting(); });
    Entry(_contactUsButton, [this] { ShowContactUs(); });
    Entry(_profileButton, [this] { OpenPage(PageType::MyProfile); });
    Entry(_levelLeaderboardButton, [this] { OpenPage(PageType::LevelLeaderboard); });
}

void SettingMenu::Click() { _ballonBox->ShowBallon(gameObject()); }

void SettingMenu::Setting() {
    if (auto* dialog = _dialogBoxService->Get<Services::Dialogs::DialogBox>(SettingDialogKey)) dialog->Show();
}

void SettingMenu::ShowContactUs() {
    auto* box = _dialogBoxService->Get<Dialogs::MessageBox>(ContactUsBoxKey);
    if (!box) return;
    // Each button hides the box and then opens its link.
    auto open = [links = _externalLinkService](std::string url) {
        // The returned action owns copies of the link service pointer and the address, so it
        // depends neither on this menu nor on the locals below when a button is pressed later.
        return [links, url = std::move(url)] { links->OpenUrl(url); };
    };
    // Stands in when no link settings were injected, so the box is still filled and shown, with
    // default-constructed addresses.
    const Settings::LinkSettings none;
    const auto& l = _links ? *_links : none;
    box->SetButtons(TelegramText, open(l.telegramChannel), InstagramText, open(l.instagramPage), RubikaText,
                    open(l.rubikaChannel), SupportText, open(l.supportChat), true);
    box->Show();
}

// An out_of_range from the navigation service is logged with the page's name and goes no further,
// so the click ends without a page change; other exceptions pass through to the caller.
void SettingMenu::OpenPage(PageType type) {
    try {
        _navigationService->Open(type);
    } catch (const std::out_of_range&) {
        engine().log().Error("The page " + Services::Enums::PageTypeName(type) + " is not in the scene");
    }
}

}  // namespace Mafia::Presentation::Main::Header
