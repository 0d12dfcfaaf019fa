#pragma once
// The lobby owner's options on another member: the two moderator seats, removing a moderator,
// kick, ban, handing the lobby over, the profile and a report. The room decides what each
// button does; the dialog only shows, hides and reports clicks. Its parts: "_caption" and the
// buttons "_upgradeToModerator1Button", "_upgradeToModerator2Button",
// "_downgradeFromModeratorButton", "_kickButton", "_addToBanneListButton",
// "_transferOwnershipButton", "_profileButton", "_reportButton".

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

// The caption is shown unless the text is empty or white space.
void SetDialogCaption(Plugins::PersianSupport::PersianText* caption, const std::string& text);

class LobbyManagerOptionsDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Action = std::function<void()>;

    void BindFields(engine::ui::FieldBinder& binder) override;

    LobbyManagerOptionsDialogBox& SetCaption(const std::string& text);
    LobbyManagerOptionsDialogBox& SetButtons(bool upgradeToModerator1, bool upgradeToModerator2,
                                             bool downgradeFromModerator, bool kick, bool addToBanneList,
                                             bool transferOwnership);
    LobbyManagerOptionsDialogBox& SetActions(Action upgradeToModerator1, Action upgradeToModerator2,
                                             Action downgradeFromModerator, Action kick, Action addToBanneList,
                                             Action transferOwnership, Action profile, Action report);

private:
    Plugins::PersianSupport::PersianText* _caption = nullptr;
    engine::ui::Button* _upgradeToModerator1Button = nullptr;
    engine::ui::Button* _upgradeToModerator2Button = nullptr;
    engine::ui::Button* _downgradeFromModeratorButton = nullptr;
    engine::ui::Button* _kickButton = nullptr;
    engine::ui::Button* _addToBanneListButton = nullptr;
    engine::ui::Button* _transferOwnershipButton = nullptr;
    engine::ui::Button* _profileButton = nullptr;
    engine::ui::Button* _reportButton = nullptr;
    std::vector<engine::ScopedSubscription> _actionClicks;  // the actions SetActions gave
};

}  // namespace Mafia::Presentation::Main::Dialogs
