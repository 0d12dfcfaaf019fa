#pragma once
// A lobby's progress through its levels: one bar per level, first level first, filled by the
// hours played within that level. Editor list "fillAmounts" (the bars' images).

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyLevelServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::FriendlyGames {
class IFriendlyGamesService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}

namespace Mafia::Presentation::Main::Dialogs {

// The bars' fill amounts for the played hours over the levels sorted by level (stable): full
// bars up to the level reached, that level's share, then empty bars; bars beyond the levels
// keep `current`. Sorts the levels of `levels` in place.
std::vector<float> LevelFills(Services::FriendlyGames::Models::LobbyLevelServiceOutput& levels,
                              std::vector<float> current);

class LobbyLevelsDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetLevelsInof(Services::FriendlyGames::Models::LobbyLevelServiceOutput& levels);

    void set_fillAmounts(std::vector<engine::ui::Image*> value) { _fillAmounts = std::move(value); }
    const std::vector<engine::ui::Image*>& fillAmounts() const { return _fillAmounts; }

private:
    std::vector<engine::ui::Image*> _fillAmounts;
};

// Fetches a lobby's levels on the runner (not silent, High) and shows them in a new dialog; a
// failure offers a retry only.
void ShowLobbyLevels(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                     const std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService>& friendlyGamesService,
                     const std::shared_ptr<Services::Dialogs::DialogBoxService>& dialogBoxService, const std::string& lobbyId);

}  // namespace Mafia::Presentation::Main::Dialogs
