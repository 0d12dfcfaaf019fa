#pragma once
// Reports a player: the reported player's name (and, for a trusted or moderator account, the
// user id), the reason toggles the opener chooses, the age toggle only for an admin (its field
// shown while it is on), and the send button, which closes the dialog at once and, unless the
// report names no reason and no age, reports the player through the support service in the
// background (the reasons ticked, the age in its field).
// Parts: "_displayNameText", "_userIdText", "_ageToggle", "_ageInputField", "_sendButton";
// editor list "reasonToggles" (reason i is toggle i).

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
class Toggle;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Support {
class ISupportService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}

namespace Mafia::Presentation::Main::Dialogs {

class ReportDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    // The reasons each opener offers: the seats of the tables and the result pages all five, the
    // lobby room three of them.
    static inline const std::vector<int> kGameReasons{0, 1, 2, 3, 4};
    static inline const std::vector<int> kLobbyReasons{1, 2, 4};

    // The way every opener reports a player: a new dialog about the player, with the opener's
    // reasons and the age for a trusted or moderator account, shown. Null (nothing shown)
    // without the dialog's catalogue entry.
    static ReportDialogBox* Open(Services::Dialogs::DialogBoxService& dialogs, const std::string& displayName,
                                 std::int64_t userId, const std::vector<int>& reasonIndexes);

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    ReportDialogBox& SetMessage(const std::string& displayName, std::int64_t userId);
    ReportDialogBox& SetToggles(bool isAdmin, const std::vector<int>& reasonIndexes);
    // The send button.
    void Send();
    // The age toggle's change: its field is shown exactly while it is on.
    void OnValueChange(bool isOn);

    void set_reasonToggles(std::vector<engine::ui::Toggle*> value) { _reasonToggles = std::move(value); }
    std::int64_t userId() const { return _userId; }
    // The signed-in account is trusted or a moderator.
    bool accountIsAdmin() const;

    Plugins::PersianSupport::PersianText* _displayNameText = nullptr;
    Plugins::PersianSupport::PersianText* _userIdText = nullptr;
    engine::ui::Toggle* _ageToggle = nullptr;
    engine::ui::InputField* _ageInputField = nullptr;
    engine::ui::Button* _sendButton = nullptr;
    std::vector<engine::ui::Toggle*> _reasonToggles;

protected:
    void Awake() override;

private:
    std::optional<std::int32_t> EnteredAge() const;

    std::int64_t _userId = 0;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Support::ISupportService> _supportService;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::Dialogs
