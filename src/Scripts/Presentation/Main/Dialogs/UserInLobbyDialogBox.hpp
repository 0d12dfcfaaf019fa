#pragma once
// The actions on a lobby member that everybody but the owner gets (and the owner on itself):
// the profile and a report. Its parts: "_caption", "_profileButton", "_reportButton".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::Dialogs {

class UserInLobbyDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Action = std::function<void()>;

    void BindFields(engine::ui::FieldBinder& binder) override;

    UserInLobbyDialogBox& SetCaption(const std::string& text);
    UserInLobbyDialogBox& SetActions(Action profile, Action report);

private:
    Plugins::PersianSupport::PersianText* _caption = nullptr;
    engine::ui::Button* _profileButton = nullptr;
    engine::ui::Button* _reportButton = nullptr;
    std::vector<engine::ScopedSubscription> _actionClicks;  // the actions SetActions gave
};

}  // namespace Mafia::Presentation::Main::Dialogs
