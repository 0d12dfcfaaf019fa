#include "Scripts/Presentation/Main/LobbyPage/ProfilePagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

void ProfilePagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_copyUniqcodeButton", _copyUniqcodeButton);
    binder.Bind("_copyGroupNameButton", _copyGroupNameButton);
    binder.BindOptional("_displayNameText", _displayNameText);
}

void ProfilePagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &ProfilePagePanel::Inject);
}

void ProfilePagePanel::Inject(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _messageBoxService = std::move(messageBoxService);
}

void ProfilePagePanel::Awake() {
    // Wired once: the panel lives as long as the application.
    _subscriptions.push_back(_copyUniqcodeButton->onClick.SubscribeScoped([this] {
        if (_stats) Copy(_stats->uniqueCode, UserCodeCopiedText);
    }));
    _subscriptions.push_back(_copyGroupNameButton->onClick.SubscribeScoped([this] {
        if (_stats && _stats->group) Copy(_stats->group->uniqueCode, GroupCodeCopiedText);
    }));
}

void ProfilePagePanel::Copy(const std::string& text, const char* confirmation) {
    engine::ui::Clipboard::set_text(text);
    if (_messageBoxService) _messageBoxService->Simple(confirmation, "", OkButton, nullptr, false);
}

void ProfilePagePanel::SetStats(const Services::Users::Models::GetStatsServiceOutput& stats) {
    _stats = stats;
    if (_displayNameText) _displayNameText->set_persianText(stats.displayName);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
