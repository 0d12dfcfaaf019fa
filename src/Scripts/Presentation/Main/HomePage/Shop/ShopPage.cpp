/*
 * Connects the shop panel to its controller and its row list. Clicks in the list go to the
 * controller, a refresh requested by the controller comes back through Refresh, and tab presses or
 * the section a caller asked for move the list. Wiring needs both the controller and the bound
 * list, so it is tried in Awake and again at each opening, and a flag makes it take effect once.
 * Rows are set before the jump, because the jump asks the list where a section starts.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"

#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Main/HomePage/PanelScaleIn.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Presentation::Main::HomePage {

void ShopPage::Inject(std::shared_ptr<ShopController> controller) { _controller = std::move(controller); }

void ShopPage::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &ShopPage::Inject);
}

void ShopPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_shopScrollController", _shopScrollController);
    binder.BindOptional("_background", _background);
}

void ShopPage::Awake() {
    if (!_tab) _tab = gameObject().GetComponentInChildren<Components::TabController>(true);
    Wire();
}

void ShopPage::Wire() {
    // _wired is set only once both parts are present, so a call that comes too early changes
    // nothing and a later one can still wire.
    if (_wired || !_controller || !_shopScrollController) return;
    _wired = true;
    auto* controller = _controller.get();
    controller->onRefreshShop = [this] { Refresh(); };
    auto& c = _shopScrollController->callbacks;
    c.onClickGemGold = [controller](const Gem_GoldModel& m) { controller->OnClickShopItem(m); };
    c.onClickSticker = [controller](const StickerModel& m) { controller->OnClickSticker(m); };
    c.onClickDailyReward = [controller](const DailyRewardModel& m) { controller->ClaimDailyReward(m); };
    c.onClickGiveAsGemButton = [controller](const std::string& code, int amount) {
        controller->ClickFindByUniqCodeButtonForGem(code, amount);
    };
    c.onClickGiveAsCoinButton = [controller](const std::string& code, int amount) {
        controller->ClickFindByUniqCodeButtonForCoin(code, amount);
    };
    c.onClickLimitedTimeOffer = [controller](const LimitedTimeOfferModel& m) { controller->ClickLimitedTimeOfferButton(m); };
    c.onClickAvatarFrameCrown = [controller](const ShopController::Item& item, ShopController::AvatarType type) {
        controller->OnClickAvatarFrameCrown(&item, type);
    };
    if (_tab) _tabSelected = _tab->onSelectTabButton.SubscribeScoped([this](int index) { SelectShopTab(index); });
}

void ShopPage::OnOpen() {
    Wire();
    SetData();
    // The initial tab is read from shopTypeForScroll, so this has to run before the jump clears
    // that field.
    if (_tab) _tab->Initialize(true, GetInitialTabIndex());
    PlayAnimation();
    JumpToShopPosition();
}

void ShopPage::SetData() {
    if (_once || !_controller || !_shopScrollController) return;
    _shopScrollController->SetData(_controller->GetShopData());
    _once = true;
}

void ShopPage::Refresh() {
    if (!_controller || !_shopScrollController) return;
    _shopScrollController->Refresh(_controller->GetShopData());
    ShowShopNewMessagesCount();
}

void ShopPage::SelectShopTab(int index) {
    if (!_shopScrollController || index < 0 || index > 3) return;
    // The bar's order differs from the enum's values: button 0 is CoinsAndDiamonds (3) and button
    // 3 is Avatar (1), so a plain cast of the index would select the wrong tab.
    static constexpr ShopScrollTab Tabs[] = {ShopScrollTab::CoinsAndDiamonds, ShopScrollTab::SpecialPackages, ShopScrollTab::Emoji,
                                             ShopScrollTab::Avatar};
    _shopScrollController->SelectTab(Tabs[index]);
}

// An empty request compares unequal to SpecialOffer and gives 0; the 1 is the SpecialPackages
// entry of Tabs in SelectShopTab.
int ShopPage::GetInitialTabIndex() const { return shopTypeForScroll == ShopScrollerType::SpecialOffer ? 1 : 0; }

void ShopPage::PlayAnimation() { PanelScaleIn(_background); }

void ShopPage::JumpToShopPosition() {
    if (shopTypeForScroll) StartJob(JumpToMyPosition(*shopTypeForScroll));
}

engine::Job ShopPage::JumpToMyPosition(ShopScrollerType type) {
    co_await engine::NextFrame();
    if (_shopScrollController) {
        // SpecialOffer goes to the top of the list without a lookup. A negative index means no
        // scroll, yet the request is still cleared below, so it does not carry over to the next
        // opening.
        const int index = type == ShopScrollerType::SpecialOffer ? 0 : _shopScrollController->GetSectionStartIndex(type);
        if (index >= 0) _shopScrollController->ScrollTo(index);
    }
    shopTypeForScroll.reset();
}

void ShopPage::ShowShopNewMessagesCount() {
    if (_controller) _controller->ShowDailyRewardCounter([this](int value) { NewMessage(value); });
}

void ShopPage::NewMessage(int value) {
    if (_shopCounter) _shopCounter->set_intValue(value);
}

}  // namespace Mafia::Presentation::Main::HomePage
