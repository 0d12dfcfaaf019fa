#pragma once
// The lobby list: every friendly lobby the server reports, filtered by mode and a search text,
// kept current by the main hub's lobby messages while it is open. A join tells lobbyJoined,
// which its page carries into the lobby room. While the panel shows and no join has started,
// the voice client is stopped once a second.
// Its parts: "_refreshButton", "_searchInputField", "_setupTypesSelector", "_scroll" (the
// list view with its data source); optional "_addLobbyButton", "_setupsButton".

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbiesController.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::LobbyPage {

class SetupTypesSelector;
namespace Scroller {
class LobbiesScrollController;
}

class LobbiesPagePanel : public Services::Navigation::PagePanel,
                         public engine::ui::IBindable,
                         public Core::MVC::IView<LobbiesController> {
public:
    using Lobby = LobbiesController::Lobby;
    using LobbyDetails = LobbiesController::LobbyDetails;
    static constexpr double kStopClientInterval = 1.0;

    void Inject(std::shared_ptr<LobbiesController> controller);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<LobbiesController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LobbiesController> value) override { _controller = std::move(value); }

    void GetLobbies();
    void JoinToLobby(const Lobby& lobby);
    void JoinToLobbyAsGhost(const Lobby& lobby);
    void OnClickSetupType(Domain::Enums::SetupType mode);
    void OnClickAllButton();
    void OnValueChange(const std::string& text);
    void Refresh() { GetLobbies(); }
    void GoToLobbyPage(const LobbyDetails& details);
    void LobbyAddOrUpdated(const Lobby& lobby);
    void LobbyDeleted(const std::string& id, const std::string& message);
    void RemoveHubActions();

    // The whole list as last fetched with the live changes; none before the first fetch.
    const std::optional<std::vector<Lobby>>& allData() const { return _allData; }
    const std::optional<Domain::Enums::SetupType>& lastSelectedSetupType() const { return _lastSelectedSetupType; }
    bool joined() const { return _joined; }
    Scroller::LobbiesScrollController* scroll() const { return _scroll; }

    // The lobby a join or the already-in-a-lobby road led to (the page enters its room).
    engine::Event<const LobbyDetails&> lobbyJoined;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<Lobby> Filtered() const;
    bool Shows(const Lobby& lobby) const;
    void IndexLobbies();
    // Where the next VIP lobby goes: right after the last VIP lobby of the whole list.
    std::size_t VipEnd() const;
    // The positions in _allData of the lobbies with this id, first one first.
    std::vector<std::size_t> PositionsOf(const std::string& id) const;
    void MyUpdate();
    engine::Job StopClientEverySecond();
    std::string SearchText() const;

    engine::ui::Button* _refreshButton = nullptr;
    engine::ui::Button* _addLobbyButton = nullptr;
    engine::ui::Button* _setupsButton = nullptr;
    engine::ui::InputField* _searchInputField = nullptr;
    SetupTypesSelector* _setupTypesSelector = nullptr;
    Scroller::LobbiesScrollController* _scroll = nullptr;
    std::shared_ptr<LobbiesController> _controller;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;

    std::optional<std::vector<Lobby>> _allData;
    std::unordered_multimap<std::string, std::size_t> _positionsById;  // into _allData
    std::size_t _vipEnd = 0;  // VipEnd() as of the last change
    std::optional<Domain::Enums::SetupType> _lastSelectedSetupType;
    bool _joined = false;
    bool _stoptedClient = false;
    engine::ScopedSubscription _refresh;
    engine::Job _stopClientJob;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
