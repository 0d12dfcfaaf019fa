/*
 * Shows another player's profile and copies codes from it. The free function at the end is the way
 * in: it fetches the player's statistics, fills the page and only then opens it, so the page never
 * fetches for itself. The copy buttons work from the model that the statistics view holds after
 * being filled.
 */
#include "Scripts/Presentation/Main/ProfilePage/ProfilePage.hpp"

#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::ProfilePage {

void ProfilePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_userProfile", _userProfile);
    binder.BindOptional("_copyUniqcodeButton", _copyUniqcodeButton);
    binder.BindOptional("_copyGroupNameButton", _copyGroupNameButton);
}

void ProfilePage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &ProfilePage::Inject);
}

void ProfilePage::Inject(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _messageBoxService = std::move(messageBoxService);
}

void ProfilePage::Awake() {
    // The handlers capture this page, so their subscriptions are stored in it and end with it.
    if (_copyUniqcodeButton) _clicks.push_back(_copyUniqcodeButton->onClick.SubscribeScoped([this] { CopyTextToClipboard(); }));
    if (_copyGroupNameButton)
        _clicks.push_back(_copyGroupNameButton->onClick.SubscribeScoped([this] { CopyGroupNameTextToClipboard(); }));
}

void ProfilePage::SetAccountData(const Services::Users::Models::GetStatsServiceOutput& output) {
    if (_userProfile) _userProfile->SetStats(output);
}

void ProfilePage::CopyTextToClipboard() {
    // Until statistics have been set there is no model, and a click copies nothing.
    if (_userProfile && _userProfile->model()) Copy(_userProfile->model()->uniqueCode, UserCodeCopiedText);
}

void ProfilePage::CopyGroupNameTextToClipboard() {
    // What goes to the clipboard is the group's unique code, not its title; a player without a
    // group gives no copy and no message.
    if (_userProfile && _userProfile->model() && _userProfile->model()->group)
        Copy(_userProfile->model()->group->uniqueCode, GroupCodeCopiedText);
}

void ProfilePage::Copy(const std::string& text, const char* confirmation) {
    engine::ui::Clipboard::set_text(text);
    if (_messageBoxService) _messageBoxService->Simple(confirmation, "", OkButton, nullptr, false);
}

// Opens a player's profile from any screen that holds these services. Nothing happens if one of
// them is null. The callbacks keep their own copies of the shared pointers, since the caller's
// references may be gone when the answer arrives.
void OpenPlayerProfile(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                       const std::shared_ptr<Services::Users::IUsersService>& usersService,
                       const std::shared_ptr<Services::Navigation::INavigationService>& navigationService,
                       std::int64_t userId) {
    using Response = Services::Infrastructure::ServiceResponse<Services::Users::Models::GetStatsServiceOutput>;
    if (!runner || !usersService || !navigationService) return;
    ServiceRunners::RunCall<Response>(
        runner, nullptr, {.tag = "GetStats", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [usersService, userId](auto callback) { return usersService->GetStats(userId, callback); },
        [runner, navigationService](const Response& response) {
            if (!response.output) return false;
            try {
                // The page is fetched and filled before it is opened, so it never appears with the
                // previous player's data. Both lookups throw when the scene lacks the page, and
                // the one handler covers them.
                auto& page = navigationService->Get(Services::Enums::PageType::Profile);
                if (auto* profile = dynamic_cast<ProfilePage*>(&page)) profile->SetAccountData(*response.output);
                navigationService->Open(Services::Enums::PageType::Profile);
            } catch (const std::out_of_range&) {
                // A free function has no engine of its own, so it logs through the runner's.
                runner->engine().log().Error("The page Profile is not in the scene");
            }
            // A missing page still counts as handled, because asking the server again would not
            // add it to the scene.
            return true;
        },
        [runner, usersService, navigationService, userId] {
            // The retry repeats the whole call for the same player.
            OpenPlayerProfile(runner, usersService, navigationService, userId);
        });
}

}  // namespace Mafia::Presentation::Main::ProfilePage
