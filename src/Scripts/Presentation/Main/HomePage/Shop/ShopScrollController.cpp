/*
 * Feeds the shop's recycling list from a vector of mixed rows. SetData, Refresh and SelectTab all
 * go through ApplyTab, which rebuilds the shown rows from the full catalogue, and then make the
 * list reload; the list in turn asks back for the row count, the heights and the cells. Indexes
 * passed in or out refer to the shown rows, not to the catalogue. Awake supplies the list and
 * InjectDependencies the cell template; without a list, new data is only stored.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"

#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::Presentation::Main::HomePage {

void ShopScrollController::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                          std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor) {
    _accountService = std::move(accountService);
    _avatarDescriptor = std::move(avatarDescriptor);
}

void ShopScrollController::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>(), container.TryResolve<Descriptors::AvatarDescriptor>());
    _shopIconDescriptor = container.TryResolve<Descriptors::ShopIconDescriptor>();
    // The template exists only if the layout library is there and knows the layout. Otherwise
    // GetNumberOfCells answers 0, which keeps the list from asking GetCellView to dereference a
    // null template.
    if (auto layouts = container.TryResolve<engine::ui::LayoutLibrary>(); layouts && layouts->Contains(CellLayout))
        _cellViewTemplate =
            std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{CellLayout, layouts->PrefabFor(CellLayout)});
}

void ShopScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

bool ShopScrollController::InTab(const ShopModel& row, ShopScrollTab tab) {
    // A header row has the type Header, and the section it introduces stands in its model's own
    // shopItemType. A header whose model says Sticker thus belongs to the Emoji tab, and one whose
    // model says Avatar to the Avatar tab.
    auto headerOf = [&](std::initializer_list<ShopScrollerType> types) {
        const auto* header = row.shopItemType == ShopScrollerType::Header ? row.As<ShopHeaderModel>() : nullptr;
        return header && std::find(types.begin(), types.end(), header->shopItemType) != types.end();
    };
    // Title and CafeBazaarBanner rows match no tab, so they are shown only while no tab is
    // selected.
    switch (tab) {
    case ShopScrollTab::SpecialPackages: return row.shopItemType == ShopScrollerType::LimitedTimeOffer;
    case ShopScrollTab::Avatar: return row.shopItemType == ShopScrollerType::Avatar || headerOf({ShopScrollerType::Avatar});
    case ShopScrollTab::Emoji: return row.shopItemType == ShopScrollerType::Sticker || headerOf({ShopScrollerType::Sticker});
    case ShopScrollTab::CoinsAndDiamonds:
        switch (row.shopItemType) {
        case ShopScrollerType::Coin:
        case ShopScrollerType::DailyReward:
        case ShopScrollerType::GemGift:
        case ShopScrollerType::CoinGift: return true;
        default: return headerOf({ShopScrollerType::Coin, ShopScrollerType::DailyReward});
        }
    }
    return false;
}

void ShopScrollController::ApplyTab() {
    // A new list, or a tab the player chose, ends a jump still scrolling.
    if (_scroller) engine::anim::Tweens(engine()).Kill(*this);
    // This is the state before the first SelectTab. SelectTab always stores a tab, so it cannot
    // bring the full list back.
    if (!_selectedTab) {
        _models = _allModels;
        return;
    }
    // Rows are copied in catalogue order, so a header that stands before its rows there still does
    // here.
    _models.clear();
    for (const auto& row : _allModels)
        if (InTab(row, *_selectedTab)) _models.push_back(row);
}

void ShopScrollController::SetData(std::vector<ShopModel> models) {
    // The selected tab outlives the data: a catalogue set while a tab is chosen is filtered by it
    // at once. The full list has to be replaced before ApplyTab, which reads it.
    _allModels = std::move(models);
    ApplyTab();
    if (_scroller) _scroller->ReloadData(0);
}

void ShopScrollController::Refresh(std::vector<ShopModel> models) {
    _allModels = std::move(models);
    ApplyTab();
    if (_scroller) _scroller->ReloadDataKeepingPosition();
}

void ShopScrollController::SelectTab(ShopScrollTab tab) {
    _selectedTab = tab;
    ApplyTab();
    if (_scroller) _scroller->ReloadData(0);
}

// With the shown rows Header(Sticker), Sticker, Header(Avatar), Avatar, asking for Avatar gives 2
// and asking for Coin gives -1. A section hidden by the current tab also gives -1, so select the
// tab before asking.
int ShopScrollController::GetSectionStartIndex(ShopScrollerType type) const {
    for (std::size_t i = 0; i < _models.size(); ++i) {
        const auto* header = _models[i].shopItemType == ShopScrollerType::Header ? _models[i].As<ShopHeaderModel>() : nullptr;
        if (header && header->shopItemType == type) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < _models.size(); ++i)
        if (_models[i].shopItemType == type) return static_cast<int>(i);
    return -1;
}

void ShopScrollController::ScrollTo(int index) {
    // Also ends the call for the -1 that GetSectionStartIndex returns for an absent section.
    if (!_scroller || index < 0 || index >= _scroller->NumberOfCells()) return;
    auto* list = _scroller;
    // Rows near the end cannot reach the top of the view. With a row offset of 3000 and a scroll
    // size of 2500 the target becomes 2500.
    const float end = std::clamp(list->GetCellOffset(index), 0.0f, list->ScrollSize());
    // The accessors keep the raw list pointer, so the list has to live as long as the tween. It
    // sits on the same object as this component.
    engine::anim::Property<float> position{[list] { return list->ScrollPosition(); },
                                           [list](float value) { list->SetScrollPosition(value); }};
    auto& tweens = engine::anim::Tweens(engine());
    // An earlier jump has to end first, or two tweens would write different scroll positions at
    // the same time.
    tweens.Kill(*this);
    tweens.To<float>(*this, std::move(position), end, ScrollDuration)->SetEase(engine::anim::Ease::InOutCirc);
}

float ShopScrollController::CellSize(ShopScrollerType type) {
    // A new row type needs a height here and a branch in ShopView::Set, since both throw for a
    // type they do not know.
    switch (type) {
    case ShopScrollerType::Header: return 221;
    case ShopScrollerType::Coin: return 402.61f;
    case ShopScrollerType::DailyReward: return 1160;
    case ShopScrollerType::Title: return 510;
    case ShopScrollerType::Sticker: return 369;
    case ShopScrollerType::GemGift:
    case ShopScrollerType::CoinGift: return 750;
    case ShopScrollerType::CafeBazaarBanner: return 650;
    case ShopScrollerType::LimitedTimeOffer: return 600;
    case ShopScrollerType::Avatar: return 300;
    default: break;
    }
    throw std::invalid_argument("The shop has no row height for type " + std::to_string(static_cast<int>(type)));
}

int ShopScrollController::GetNumberOfCells(engine::ui::ListView&) {
    return _cellViewTemplate ? static_cast<int>(_models.size()) : 0;
}

float ShopScrollController::GetCellViewSize(engine::ui::ListView&, int dataIndex) {
    // A negative index becomes a huge unsigned one, so `at` throws std::out_of_range for it just
    // as for an index past the end.
    return CellSize(_models.at(static_cast<std::size_t>(dataIndex)).shopItemType);
}

engine::ui::ListCellView* ShopScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    auto* cell = listView.GetCellView<ShopView>(*_cellViewTemplate);
    if (!cell) return nullptr;
    cell->InjectServices(_accountService, _avatarDescriptor, _shopIconDescriptor);
    // Forwarders: the cell keeps reaching whatever callbacks the panel holds now.
    cell->callbacks.onClickGemGold = [this](const auto& m) { if (callbacks.onClickGemGold) callbacks.onClickGemGold(m); };
    // Each forwarder captures this controller, so it has to outlive any click from the cells it
    // has filled.
    cell->callbacks.onClickSticker = [this](const auto& m) { if (callbacks.onClickSticker) callbacks.onClickSticker(m); };
    cell->callbacks.onClickDailyReward = [this](const auto& m) { if (callbacks.onClickDailyReward) callbacks.onClickDailyReward(m); };
    cell->callbacks.onClickLimitedTimeOffer = [this](const auto& m) {
        if (callbacks.onClickLimitedTimeOffer) callbacks.onClickLimitedTimeOffer(m);
    };
    cell->callbacks.onClickGiveAsGemButton = [this](const std::string& code, int amount) {
        if (callbacks.onClickGiveAsGemButton) callbacks.onClickGiveAsGemButton(code, amount);
    };
    cell->callbacks.onClickGiveAsCoinButton = [this](const std::string& code, int amount) {
        if (callbacks.onClickGiveAsCoinButton) callbacks.onClickGiveAsCoinButton(code, amount);
    };
    cell->callbacks.onClickAvatarFrameCrown = [this](const auto& item, auto type) {
        if (callbacks.onClickAvatarFrameCrown) callbacks.onClickAvatarFrameCrown(item, type);
    };
    // Comes after the callbacks and services, because Set copies most of the callbacks into the
    // row views. One assigned later would not reach the row until the next Set.
    cell->Set(_models.at(static_cast<std::size_t>(dataIndex)));
    return cell;
}

}  // namespace Mafia::Presentation::Main::HomePage
