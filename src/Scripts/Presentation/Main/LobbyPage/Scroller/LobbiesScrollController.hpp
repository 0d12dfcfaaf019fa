#pragma once
// The data source of the lobby list's recycling list view (a "ListView" on the same object):
// cells of one size made from the layout "Lobby/LobbyItemView", each told whether the viewer is
// trusted. Reloads keep the normalized scroll position; an ordinary insert reloads only when
// the list is short or the player is at its end.

#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::LobbyPage::Scroller {

class LobbiesScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using Lobby = Services::FriendlyGames::Models::LobbyServiceOutput;
    using LobbyAction = std::function<void(const Lobby&)>;
    static constexpr float kCellSize = 227;
    static constexpr const char* kCellLayout = "Lobby/LobbyItemView";

    void InjectDependencies(engine::DiContainer& container) override;

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    void ReloadData(std::vector<Lobby> lobbies);
    void ReloadForVip(std::vector<Lobby> lobbies);
    // An ordinary lobby added at the end of the shown list: shown at once only where an
    // ordinary insert shows (ReloadsOnOrdinaryInsert), its cell added without the list's
    // other cells made again.
    void AppendLobby(const Lobby& lobby);
    void Refresh(std::vector<Lobby> lobbies);
    // The shown list's entry of this lobby (by id) becomes `lobby`, and its cell if shown;
    // false when the list does not hold it.
    bool UpdateLobby(const Lobby& lobby);

    const std::vector<Lobby>& lobbyModels() const { return _lobbyModels; }
    engine::ui::ListView* scroller() const { return _scroller; }

    LobbyAction joinOnClick;
    LobbyAction joinAsGhostOnClick;
    LobbyAction infoOnClick;
    LobbyAction lobbyLevelOnClick;

protected:
    void Awake() override;

private:
    void Forward(const LobbyAction& action, const Lobby& lobby) const {
        if (action) action(lobby);
    }

    engine::ui::ListView* _scroller = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
    void SetModels(std::vector<Lobby> lobbies);
    void ShowInCell(engine::ui::ListCellView& shown, std::size_t index) const;

    std::vector<Lobby> _lobbyModels;
    std::unordered_map<std::string, std::size_t> _indexById;  // the first entry of each id
    // Whether the list view's cells are the first entries of _lobbyModels (the entries after
    // them were appended since), so that appended cells can be added to it as they are.
    bool _laidOutAsPrefix = true;
};

}  // namespace Mafia::Presentation::Main::LobbyPage::Scroller
