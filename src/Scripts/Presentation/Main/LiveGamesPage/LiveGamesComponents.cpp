/*
 * Makes the page, its two tabs, their list and the cell parts known to the component registry
 * under the names that layouts use. It has to run before a layout naming one of them is built.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesComponents.hpp"

#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::LiveGamesPage {

void RegisterLiveGamesComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<LiveGamesPage>("LiveGamesPage");
    registry.Register<LiveRankedTabPage>("LiveRankedTabPage");
    registry.Register<LiveFriendlyTabPage>("LiveFriendlyTabPage");
    registry.Register<Scroller::LiveGamesScrollController>("LiveGamesScrollController");
    // Each field is registered under its own layout name, tied to a member pointer. Renaming a
    // string here breaks the layouts that use it, while renaming the member does not.
    registry.Register<Scroller::LiveGameItemView>("LiveGameItemView")
        .Field("vipSprite", &Scroller::LiveGameItemView::_vipSprite)
        .Field("normalSprite", &Scroller::LiveGameItemView::_normalSprite)
        .Field("avatarVipSprite", &Scroller::LiveGameItemView::_avatarVipSprite)
        .Field("avatarNormalSprite", &Scroller::LiveGameItemView::_avatarNormalSprite);
    registry.Register<Scroller::UserInGame>("UserInGame").Field("moderator", &Scroller::UserInGame::moderator);
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage
