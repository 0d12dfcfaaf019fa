#pragma once
// The data source of one live list (the ListView on the same object): the games it shows,
// each game's cell height computed once per list update, and the cell template per game
// (friendly, or ranked as a plain player sees it, or ranked as a trusted player or a
// moderator sees it). A reload while the player is scrolled back in a long list only swaps the
// games, so the view does not jump; a refresh redraws only the cells on screen.

#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::LiveGamesPage::Scroller {

class LiveGamesScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    static constexpr int FewGames = 3;
    static constexpr float NearEnd = 0.95f;

    void InjectDependencies(engine::DiContainer& container) override;

    void ReloadData(LiveGames games);
    void Reload(LiveGames games);
    void RefreshActiveCellViews(LiveGames games);
    // One listed game changed in place (not its type): its cell is drawn again when shown, and
    // the list is laid out again only when its height changed. Costs what the shown cells cost.
    void RefreshGame(const LiveGamePtr& game);
    // A new game at `position` of the shown games: shown at once where a reload would show it
    // (a short list, a list that fits, a player near its end), its cell added without the
    // others made again; otherwise only the games change, as a reload would leave it.
    void InsertGame(std::size_t position, const LiveGamePtr& game);

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    const LiveGames& liveGamesModel() const { return _liveGamesModel; }
    engine::ui::ListView* listView() const { return _listView; }

    LiveCellTemplates templates;
    std::function<void(const LiveGame&)> onClick;
    std::function<void(const LiveGame&)> onClickJoinAsModerator;
    std::function<void(const LiveGame&)> onClickInfo;
    std::function<void(const LiveGame&)> onClickLevel;
    std::function<void(std::int64_t)> onClickUser;

protected:
    void Awake() override;

private:
    void SetCellSize();
    void ReloadList();
    bool trusted() const;
    bool moderator() const;
    const engine::ui::CellTemplate* TemplateFor(const std::string& layout);

    LiveGames _liveGamesModel;
    std::vector<float> _laidOutSizes;  // the sizes of the list's last reload
    // Whether the list view lays out _liveGamesModel as it is (no game swapped in since).
    bool _laidOutInSync = true;
    engine::ui::ListView* _listView = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::map<std::string, engine::ui::CellTemplate> _templates;
};

}  // namespace Mafia::Presentation::Main::LiveGamesPage::Scroller
