#pragma once
// The shop list's one cell view (the layout "Shop/ShopView"): it lays itself out for the type
// of its row, exactly one sub-view active, so nothing of an earlier row survives a reuse.
// Parts: "_header", "_titleitemView", "_cafebazaaritemView", "_golditemView",
// "_coinGiftitemView", "_gemGiftitemView", "_stickeritemView", "_dailyRewarditemView",
// "_limitedTimeOfferItemView", "_avataritemView".

#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::Descriptors {
struct AvatarDescriptor;
struct ShopIconDescriptor;
}  // namespace Mafia::Presentation::Descriptors
namespace Mafia::Presentation::Main::AvatarPage {
class AvatarFrameCrownRowView;
}

namespace Mafia::Presentation::Main::HomePage {

class ShopHeaderView;
class ShopItemRowView;
class StickerItemRowView;
class DailyRewardItemRowView;
class LimitedTimeOfferItemView;

// What a row's clicks lead to.
struct ShopCallbacks {
    std::function<void(const Gem_GoldModel&)> onClickGemGold;
    std::function<void(const StickerModel&)> onClickSticker;
    std::function<void(const DailyRewardModel&)> onClickDailyReward;
    std::function<void(const LimitedTimeOfferModel&)> onClickLimitedTimeOffer;
    std::function<void(const std::string&, int)> onClickGiveAsGemButton;
    std::function<void(const std::string&, int)> onClickGiveAsCoinButton;
    std::function<void(const Services::Shops::Models::AvatarShopServiceOutput&, Services::Shops::Models::AvatarType)>
        onClickAvatarFrameCrown;
};

class ShopView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    ShopCallbacks callbacks;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor,
                        std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    // Throws std::invalid_argument for a row type the list does not show.
    void Set(const ShopModel& model);
    void RefreshCellView() override { Set(_shopModel); }

    const ShopModel& shopModel() const { return _shopModel; }

private:
    void ShowOnly(engine::GameObject* shown);

    ShopHeaderView* _header = nullptr;
    engine::GameObject* _titleitemView = nullptr;
    engine::GameObject* _cafebazaaritemView = nullptr;
    ShopItemRowView* _golditemView = nullptr;
    ShopItemRowView* _coinGiftitemView = nullptr;
    ShopItemRowView* _gemGiftitemView = nullptr;
    StickerItemRowView* _stickeritemView = nullptr;
    DailyRewardItemRowView* _dailyRewarditemView = nullptr;
    LimitedTimeOfferItemView* _limitedTimeOfferItemView = nullptr;
    AvatarPage::AvatarFrameCrownRowView* _avataritemView = nullptr;
    std::vector<engine::GameObject*> _subViews;
    ShopModel _shopModel;
    bool _injected = false;
};

}  // namespace Mafia::Presentation::Main::HomePage
