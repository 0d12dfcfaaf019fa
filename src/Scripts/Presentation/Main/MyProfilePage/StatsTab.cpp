/*
 * Loads the signed-in player's statistics each time the tab opens. The view is hidden first, and
 * only an answer with output shows it again, so figures from an earlier visit are never seen while
 * the call runs.
 */
#include "Scripts/Presentation/Main/MyProfilePage/StatsTab.hpp"

#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::MyProfilePage {

void StatsTab::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_userProfile", _userProfile); }

void StatsTab::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &StatsTab::Inject); }

void StatsTab::Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                      std::shared_ptr<Services::Users::IUsersService> usersService) {
    _serviceRunner = std::move(serviceRunner);
    _usersService = std::move(usersService);
}

void StatsTab::OnOpen() {
    _userProfile->gameObject().SetActive(false);
    GetStats();
}

void StatsTab::GetStats() {
    using Response = Services::Infrastructure::ServiceResponse<Services::Users::Models::GetStatsServiceOutput>;
    // Without its services the tab stays hidden and no call starts.
    if (!_serviceRunner || !_usersService) return;
    // The answer may come after the tab is destroyed, so the callbacks hold this reference instead
    // of a bare pointer and look the tab up again.
    const auto self = engine::MakeRef(*this);
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetStats", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _usersService](auto callback) { return service->GetStats(std::nullopt, callback); },
        [self](const Response& response) {
            // An answer without output counts as not handled; one with output counts as handled
            // even if the tab has gone.
            if (!response.output) return false;
            if (auto* tab = self.Get()) {
                tab->_userProfile->gameObject().SetActive(true);
                tab->_userProfile->SetStats(*response.output);
            }
            return true;
        },
        [self] {
            // A retry starts the whole fetch again, and does nothing once the tab is gone.
            if (auto* tab = self.Get()) tab->GetStats();
        });
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
