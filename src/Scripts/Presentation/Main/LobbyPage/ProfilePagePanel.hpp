#pragma once
// The profile of a lobby member, opened from the lobby room over it; the back key returns to
// the room with its lobby kept. Two buttons copy the member's user code and its group's code
// to the clipboard, each confirmed by a one-button box (nothing for a member without a group).
// Its parts: "_copyUniqcodeButton", "_copyGroupNameButton"; optional "_displayNameText".

#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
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

    void SetStats(const Services::Users::Models::GetStatsServiceOutput& stats);
    const std::optional<Services::Users::Models::GetStatsServiceOutput>& stats() const { return _stats; }

protected:
    void Awake() override;

private:
    void Copy(const std::string& text, const char* confirmation);

    engine::ui::Button* _copyUniqcodeButton = nullptr;
    engine::ui::Button* _copyGroupNameButton = nullptr;
    Plugins::PersianSupport::PersianText* _displayNameText = nullptr;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::optional<Services::Users::Models::GetStatsServiceOutput> _stats;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
