/*
 * Connects two copy buttons to whatever statistics the profile view holds at the moment of the
 * click. The panel keeps no copy of its own: SetStats hands the data to the view, and stats()
 * reads it back from there. Injection supplies the message box service, which Copy uses to
 * confirm. The click handlers live as long as the subscriptions stored in the panel.
 */
#include "Scripts/Presentation/Main/LobbyPage/ProfilePagePanel.hpp"

#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

void ProfilePagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_copyUniqcodeButton", _copyUniqcodeButton);
    binder.Bind("_copyGroupNameButton", _copyGroupNameButton);
    binder.Bind("_userProfile", _userProfile);
}

void ProfilePagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    // Inject's parameter list tells the container what to resolve. The base class gets its own
    // dependencies first.
    container.Call(*this, &ProfilePagePanel::Inject);
}

void ProfilePagePanel::Inject(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _messageBoxService = std::move(messageBoxService);
}

void ProfilePagePanel::Awake() {
    // Wired once: the panel lives as long as the application.
    _subscriptions.push_back(_copyUniqcodeButton->onClick.SubscribeScoped([this] {
        // Before the first SetStats there is nothing to copy, and the click does nothing.
        if (const auto& shown = stats()) Copy(shown->uniqueCode, UserCodeCopiedText);
    }));
    _subscriptions.push_back(_copyGroupNameButton->onClick.SubscribeScoped([this] {
        // The statistics and the group are both optional, so each is tested before the code is
        // read.
        if (const auto& shown = stats(); shown && shown->group) Copy(shown->group->uniqueCode, GroupCodeCopiedText);
    }));
}

void ProfilePagePanel::Copy(const std::string& text, const char* confirmation) {
    engine::ui::Clipboard::set_text(text);
    // The text is already on the clipboard by now, so a missing service costs only the
    // confirmation.
    if (_messageBoxService) _messageBoxService->Simple(confirmation, "", OkButton, nullptr, false);
}

void ProfilePagePanel::SetStats(const Services::Users::Models::GetStatsServiceOutput& stats) {
    if (_userProfile) _userProfile->SetStats(stats);
}

const std::optional<Services::Users::Models::GetStatsServiceOutput>& ProfilePagePanel::stats() const {
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a local or temporary would dangle.
    static const std::optional<Services::Users::Models::GetStatsServiceOutput> none;
    return _userProfile ? _userProfile->model() : none;
}

}  // namespace Mafia::Presentation::Main::LobbyPage
