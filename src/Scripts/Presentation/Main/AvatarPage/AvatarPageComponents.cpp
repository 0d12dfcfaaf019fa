/*
 * Enters the avatar page's component types in the registry, each under a string equal to its class
 * name. A new component of the page needs its own line here before it can be found by name.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarPageComponents.hpp"

#include "Scripts/Presentation/Main/AvatarPage/AvatarCellView.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarFrameCrownRowView.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarPage.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarScrollController.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarTabs.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::AvatarPage {

void RegisterAvatarPageComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<AvatarPage>("AvatarPage");
    // The three backgrounds are plain strings exposed by name, and AvatarCellView::Set chooses
    // among them; the cell's parts come through BindFields instead.
    registry.Register<AvatarCellView>("AvatarCellView")
        .Field("activeSprite", &AvatarCellView::activeSprite)
        .Field("deactiveSprite", &AvatarCellView::deactiveSprite)
        .Field("selectedSprite", &AvatarCellView::selectedSprite);
    registry.Register<AvatarFrameCrownRowView>("AvatarFrameCrownRowView");
    // AvatarRowView looks up an AvatarFrameCrownRowView on its own object, so a grid row needs
    // both components to show its items.
    registry.Register<AvatarRowView>("AvatarRowView");
    registry.Register<AvatarScrollController>("AvatarScrollController");
    registry.Register<AvatarShopTab>("AvatarShopTab");
    registry.Register<FrameShopTab>("FrameShopTab");
    registry.Register<CrownShopTab>("CrownShopTab");
    registry.Register<InventoryAvatarShopTab>("InventoryAvatarShopTab");
    registry.Register<InventoryFrameShopTab>("InventoryFrameShopTab");
    registry.Register<InventoryCrownShopTab>("InventoryCrownShopTab");
}

}  // namespace Mafia::Presentation::Main::AvatarPage
