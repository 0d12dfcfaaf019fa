#pragma once
// Another player's profile (page 1700), read-only: one statistics view filled from the record
// its opener fetched, and two copy buttons (the player's code and the player's group code).
// Its parts: "_userProfile", "_copyUniqcodeButton", "_copyGroupNameButton".
//
// OpenPlayerProfile is the one road to it: the player's statistics through the service runner,
// then the page filled and opened; a failure offers retry or cancel.

#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Users {
class IUsersService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::ProfilePage {

class UserProfile;

class ProfilePage : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    static constexpr const char* UserCodeCopiedText = "کد کاربری کپی شد";
    static constexpr const char* GroupCodeCopiedText = "کد گروه کپی شد";
    static constexpr const char* OkButton = "باشه";

    ProfilePage() { type = Services::Enums::PageType::Profile; }

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    void SetAccountData(const Services::Users::Models::GetStatsServiceOutput& output);
    void CopyTextToClipboard();
    void CopyGroupNameTextToClipboard();

    UserProfile* userProfile() const { return _userProfile; }

protected:
    void Awake() override;

private:
    void Copy(const std::string& text, const char* confirmation);

    UserProfile* _userProfile = nullptr;
    engine::ui::Button* _copyUniqcodeButton = nullptr;
    engine::ui::Button* _copyGroupNameButton = nullptr;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::vector<engine::ScopedSubscription> _clicks;
};

// Fetches the player's statistics and opens page 1700 with them.
void OpenPlayerProfile(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                       const std::shared_ptr<Services::Users::IUsersService>& usersService,
                       const std::shared_ptr<Services::Navigation::INavigationService>& navigationService,
                       std::int64_t userId);

}  // namespace Mafia::Presentation::Main::ProfilePage
