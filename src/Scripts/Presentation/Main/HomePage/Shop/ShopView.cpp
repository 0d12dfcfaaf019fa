/*
 * Shows one shop row by activating the sub-view for its type and filling it from the row's model.
 * BindFields has to run first, since InjectServices and Set use the bound parts without checking
 * them; services and callbacks are then due before Set. Most callbacks are copied into the row
 * views at that moment, so changing `callbacks` later takes effect only with the next Set or
 * RefreshCellView.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopView.hpp"

#include "Scripts/Presentation/Main/AvatarPage/AvatarFrameCrownRowView.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopRowViews.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::HomePage {

void ShopView::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                              std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor,
                              std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor) {
    // A recycled cell keeps what it was given when it was made.
    if (_injected) return;
    _injected = true;
    _golditemView->InjectServices(shopIconDescriptor);
    _coinGiftitemView->InjectServices(shopIconDescriptor);
    _gemGiftitemView->InjectServices(shopIconDescriptor);
    _stickeritemView->InjectServices(shopIconDescriptor);
    _limitedTimeOfferItemView->InjectServices(avatarDescriptor);
    // The last use of both pointers, so they can be moved. The offer view above still needs the
    // avatar descriptor, which is why it is copied there.
    _avataritemView->InjectServices(std::move(accountService), std::move(avatarDescriptor));
}

void ShopView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_header", _header);
    binder.Bind("_titleitemView", _titleitemView);
    binder.Bind("_cafebazaaritemView", _cafebazaaritemView);
    binder.Bind("_golditemView", _golditemView);
    binder.Bind("_coinGiftitemView", _coinGiftitemView);
    binder.Bind("_gemGiftitemView", _gemGiftitemView);
    binder.Bind("_stickeritemView", _stickeritemView);
    binder.Bind("_dailyRewarditemView", _dailyRewarditemView);
    binder.Bind("_limitedTimeOfferItemView", _limitedTimeOfferItemView);
    binder.Bind("_avataritemView", _avataritemView);
    // Built after the binds because it dereferences the bound pointers. A new sub-view has to be
    // listed here too, or ShowOnly would never switch it off.
    _subViews = {&_header->gameObject(),           _titleitemView,
                 _cafebazaaritemView,              &_golditemView->gameObject(),
                 &_coinGiftitemView->gameObject(), &_gemGiftitemView->gameObject(),
                 &_stickeritemView->gameObject(),  &_dailyRewarditemView->gameObject(),
                 &_limitedTimeOfferItemView->gameObject(), &_avataritemView->gameObject()};
}

void ShopView::ShowOnly(engine::GameObject* shown) {
    for (auto* view : _subViews) view->SetActive(view == shown);
}

void ShopView::Set(const ShopModel& model) {
    // Kept for RefreshCellView, which passes this same member back in, so the assignment has to
    // tolerate a model being assigned to itself.
    _shopModel = model;
    const auto& c = callbacks;
    switch (model.shopItemType) {
    case ShopScrollerType::Header:
        ShowOnly(&_header->gameObject());
        if (const auto* header = model.As<ShopHeaderModel>()) _header->SetModel(*header);
        return;
    case ShopScrollerType::Coin: {
        ShowOnly(&_golditemView->gameObject());
        const auto* currency = model.As<CurrencyModel>();
        // Without a CurrencyModel the row still gets an empty list and a count of 0, which
        // replaces the values of the row shown before.
        _golditemView->SetModel(currency ? currency->currencyModels : std::vector<Gem_GoldModel>{}, c.onClickGemGold, nullptr,
                                currency ? currency->giftCount : 0);
        return;
    }
    case ShopScrollerType::DailyReward: {
        ShowOnly(&_dailyRewarditemView->gameObject());
        const auto* reward = model.As<RewardModel>();
        _dailyRewarditemView->SetModel(reward ? reward->dailyRewardModels : std::vector<DailyRewardModel>{}, c.onClickDailyReward);
        return;
    }
    // The title and the banner take nothing from the model, so activating them is enough.
    case ShopScrollerType::Title: ShowOnly(_titleitemView); return;
    case ShopScrollerType::CafeBazaarBanner: ShowOnly(_cafebazaaritemView); return;
    case ShopScrollerType::Sticker: {
        ShowOnly(&_stickeritemView->gameObject());
        const auto* picture = model.As<PictureModel>();
        if (picture)
            _stickeritemView->SetModel(picture->stickerModels, picture->stickerCount, picture->isActiveStickerCount, c.onClickSticker);
        return;
    }
    case ShopScrollerType::GemGift:
    case ShopScrollerType::CoinGift: {
        const bool gems = model.shopItemType == ShopScrollerType::GemGift;
        // Both gift types share a class but have separate instances in the layout. The view and
        // the callback below have to be picked by the same flag, so that a gem row never raises
        // the coin callback.
        auto* row = gems ? _gemGiftitemView : _coinGiftitemView;
        ShowOnly(&row->gameObject());
        const auto* currency = model.As<CurrencyModel>();
        row->SetModel({}, nullptr, gems ? c.onClickGiveAsGemButton : c.onClickGiveAsCoinButton, currency ? currency->giftCount : 0);
        return;
    }
    case ShopScrollerType::LimitedTimeOffer:
        ShowOnly(&_limitedTimeOfferItemView->gameObject());
        if (const auto* offer = model.As<LimitedTimeOfferModel>()) _limitedTimeOfferItemView->SetModel(*offer, c.onClickLimitedTimeOffer);
        return;
    case ShopScrollerType::Avatar: {
        ShowOnly(&_avataritemView->gameObject());
        // Reads `callbacks` at the time of the click, whereas the other rows hold copies made
        // here.
        _avataritemView->_onClick = [this](const auto& item, auto type) {
            if (callbacks.onClickAvatarFrameCrown) callbacks.onClickAvatarFrameCrown(item, type);
        };
        // The item list is checked as well as the model, since it is dereferenced to fill the row.
        if (const auto* avatars = model.As<AvatarFrameCrownModel>(); avatars && avatars->items)
            _avataritemView->SetModel(*avatars->items, avatars->avatarType, avatars->startingIndex);
        return;
    }
    default: break;
    }
    // Thrown before any sub-view is switched: the former one stays visible, while `_shopModel`
    // already holds the rejected row.
    throw std::invalid_argument("The shop shows no row of type " + std::to_string(static_cast<int>(model.shopItemType)));
}

}  // namespace Mafia::Presentation::Main::HomePage
