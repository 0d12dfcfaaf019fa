#pragma once
// The profile of a lobby member, opened from the lobby room over it; the back key returns to
// the room with its lobby kept. The member's statistics fill its profile view; two buttons copy
// the shown member's user code and group code to the clipboard, each confirmed by a one-button
// box (nothing for a member without a group).
// Its parts: "_userProfile", "_copyUniqcodeButton", "_copyGroupNameButton".

#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Presentation::Main::ProfilePage {
class UserProfile;
}

namespace Mafia::Presentation::Main::LobbyPage {

class ProfilePagePanel : public Services::Navigation::PagePanel, public engine::ui::IBindable {
public:
    static constexpr const char* UserCodeCopiedText = "کد کاربری کپی شد";
    static constexpr const char* GroupCodeCopiedText = "کد گروه کپی شد";
    static constexpr const char* OkButton = "باشه";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // Fills the profile view (UserProfile.SetStats).
    void SetStats(const Services::Users::Models::GetStatsServiceOutput& stats);
    // The statistics shown; none before the first.
    const std::optional<Services::Users::Models::GetStatsServiceOutput>& stats() const;
    ProfilePage::UserProfile* userProfile() const { return _userProfile; }

protected:
    void Awake() override;

private:
    void Copy(const std::string& text, const char* confirmation);

    engine::ui::Button* _copyUniqcodeButton = nullptr;
    engine::ui::Button* _copyGroupNameButton = nullptr;
    ProfilePage::UserProfile* _userProfile = nullptr;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
