#pragma once
// The home page's settings menu: its button opens and closes the balloon; the balloon's
// entries (sound settings, contact, own profile, level leaderboard) close it at once, then
// act. The contact box offers the game's four channels, opened as web or store links only.
// Parts: "_ballonBox" (a BallonBox), "_settingMenuButton" (the menu's own button), and in
// the balloon "_setttingButton", "_contactUsButton", "_profileButton",
// "_menuLevelLeaderboardButton".

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Platform {
class IExternalLinkService;
}
namespace Mafia::Presentation::Settings {
struct LinkSettings;
}

namespace Mafia::Presentation::Main::Header {

class BallonBox;

class SettingMenu : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* SettingDialogKey = Components::Strings::SettingDialogBox;
    static constexpr const char* ContactUsBoxKey = Components::Strings::ContactUsMessageBox;
    static constexpr const char* TelegramText = "تلگرام";
    static constexpr const char* InstagramText = "اینستاگرام";
    static constexpr const char* RubikaText = "روبیکا";
    static constexpr const char* SupportText = "پشتیبانی";

    void Construct(std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                   std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                   std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService,
                   std::shared_ptr<Settings::LinkSettings> links);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Click();
    void Setting();
    void ShowContactUs();

    BallonBox* ballonBox() const { return _ballonBox; }

protected:
    void Awake() override;

private:
    void Entry(engine::ui::Button* button, std::function<void()> action);
    void OpenPage(Services::Enums::PageType type);

    BallonBox* _ballonBox = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Button* _setttingButton = nullptr;
    engine::ui::Button* _contactUsButton = nullptr;
    engine::ui::Button* _profileButton = nullptr;
    engine::ui::Button* _levelLeaderboardButton = nullptr;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::Platform::IExternalLinkService> _externalLinkService;
    std::shared_ptr<Settings::LinkSettings> _links;
    std::vector<engine::ScopedSubscription> _wiring;
};

}  // namespace Mafia::Presentation::Main::Header
