#pragma once
// The own profile's statistics tab: every opening hides the statistics view, fetches the
// signed-in player's statistics and shows them. Its part: "_userProfile".

#include "Scripts/Presentation/Components/TabPage.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace Mafia::Services::Users {
class IUsersService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::ProfilePage {
class UserProfile;
}

namespace Mafia::Presentation::Main::MyProfilePage {

class StatsTab : public Components::TabPage, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                std::shared_ptr<Services::Users::IUsersService> usersService);

    void OnOpen() override;
    void GetStats();

    ProfilePage::UserProfile* userProfile() const { return _userProfile; }

private:
    ProfilePage::UserProfile* _userProfile = nullptr;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Users::IUsersService> _usersService;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
