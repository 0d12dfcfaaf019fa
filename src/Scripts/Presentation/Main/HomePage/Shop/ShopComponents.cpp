/*
 * Registers the shop's component classes with the engine's registry under string names, and binds
 * the listed member fields to string names so that both can be looked up by text.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopComponents.hpp"

#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/HomePage/AdManager.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopRowViews.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopView.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::HomePage {

void RegisterShopComponents(engine::ui::ComponentRegistry& registry) {
    // The field string and the member pointer are separate: renaming the member in C++ does not
    // change the registered name, so anything that refers to the field by its string depends on
    // the text kept here.
    registry.Register<ShopPage>("ShopPage").Field("_shopCounter", &ShopPage::_shopCounter).Field("_tab", &ShopPage::_tab);
    registry.Register<ShopScrollController>("ShopScrollController");
    registry.Register<ShopView>("ShopView");
    registry.Register<ShopHeaderView>("ShopHeaderView")
        .Field("_goldSprite", &ShopHeaderView::_goldSprite)
        .Field("_dailyRewardSprite", &ShopHeaderView::_dailyRewardSprite)
        .Field("_stickerSprite", &ShopHeaderView::_stickerSprite)
        .Field("_gemGiftSprite", &ShopHeaderView::_gemGiftSprite)
        .Field("_avatarSprite", &ShopHeaderView::_avatarSprite);
    // The row and cell types without a Field call expose no members by name; a member added to one
    // of them stays unknown to the registry until it is listed here.
    registry.Register<ShopItemRowView>("ShopItemRowView");
    registry.Register<ShopItemCellView>("ShopItemCellView");
    registry.Register<StickerItemRowView>("StickerItemRowView");
    registry.Register<StickerItemCellView>("StickerItemCellView");
    registry.Register<DailyRewardItemRowView>("DailyRewardItemRowView");
    registry.Register<DailyRewardItemCellView>("DailyRewardItemCellView")
        .Field("_activeDaySprite", &DailyRewardItemCellView::_activeDaySprite)
        .Field("_deactiveDaySprite", &DailyRewardItemCellView::_deactiveDaySprite);
    registry.Register<LimitedTimeOfferItemView>("LimitedTimeOfferItemView");
    // Registered together with the shop because its one bound field refers to the shop page.
    registry.Register<AdManager>("AdManager").Field("_shopPage", &AdManager::_shopPage);
}

}  // namespace Mafia::Presentation::Main::HomePage
