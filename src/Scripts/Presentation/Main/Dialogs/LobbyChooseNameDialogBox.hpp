#pragma once
// The saved-name chooser of the creation dialog: the registered names in the server's order,
// then one empty row per free place. Only an accepted name can be chosen; a successful add or
// rename fetches the names again once its dialog has closed, keeping the chosen id.
// Parts: "_parent" (where the rows go); rows from the template "Dialogs/LobbyNameItemView".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyNamesServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class LayoutLibrary;
}
namespace Mafia::Services::FriendlyGames {
class IFriendlyGamesService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbyNameItemView;

class LobbyChooseNameDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using LobbyName = Services::FriendlyGames::Models::LobbyNameModel;
    using LobbyNames = Services::FriendlyGames::Models::LobbyNamesServiceOutput;
    static constexpr const char* RowTemplate = "Dialogs/LobbyNameItemView";

    void Construct(std::shared_ptr<engine::DiContainer> container, std::shared_ptr<engine::ui::LayoutLibrary> layouts,
                   std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetData(const LobbyNames& names, std::int32_t selectedId);
    void OnClickSelectButton(const LobbyName& name);
    void Refresh();
    void Clear();
    const std::vector<LobbyNameItemView*>& rows() const { return _rows; }
    std::int32_t selectedId() const { return _selectedId; }

    std::function<void(const LobbyName&)> onClickSelectButton;

    engine::GameObject* _parent = nullptr;

protected:
    void OnClose() override;

private:
    LobbyNameItemView* MakeRow();

    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::vector<LobbyNameItemView*> _rows;
    std::int32_t _selectedId = -1;
};

}  // namespace Mafia::Presentation::Main::Dialogs
