/*
 * Turns clicks on the bottom bar into requests to open a panel, and keeps the look of the three
 * buttons in step with the panel that opened. A click runs through Select and onSelect to one of
 * the Open methods, which leads to the navigation service. The click itself doesn't move the
 * highlight: OnPanelOpened does that once it is told which panel opened. Routes into the shop may
 * first write the section to scroll to on the shop page, so that write has to come before the
 * opening.
 */
#include "Scripts/Presentation/Main/HomePage/NavigationBar.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePanels.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Mafia::Presentation::Main::HomePage {

// ---- NavigationButton

void NavigationButton::Awake() {
    // The icon's resting height; both target heights are computed from it and not from where the
    // icon stands, so repeated moves don't add up.
    _firstpos = FirstPosition;
    if (!_button) return;
    _clicked = _button->onClick.SubscribeScoped([this] { Select(); });
}

void NavigationButton::Select() {
    if (onSelect) onSelect();
}

// Both tweens are registered on this component, so one Kill stops the icon and the label together.
// Without it, a quick switch would leave an old and a new tween writing the same height. A missing
// icon or label just drops its half of the animation.
void NavigationButton::Animate(float iconHeight, float labelAlpha) {
    auto& tweens = engine::anim::Tweens(engine());
    tweens.Kill(*this);
    if (auto* rect = _icon ? _icon->GetComponent<engine::ui::RectTransform>() : nullptr) {
        engine::anim::Property<float> height{[rect] { return rect->anchoredPosition().y; },
                                             [rect](float y) {
                                                 // The position is read afresh and only y replaced,
                                                 // so the x set by the layout survives.
                                                 auto position = rect->anchoredPosition();
                                                 position.y = y;
                                                 rect->set_anchoredPosition(position);
                                             }};
        tweens.To<float>(*this, std::move(height), iconHeight, MoveDuration);
    }
    if (auto* label = _text) {
        engine::anim::Property<float> alpha{[label] { return label->color().a; },
                                            [label](float a) {
                                                auto colour = label->color();
                                                colour.a = a;
                                                label->set_color(colour);
                                            }};
        tweens.To<float>(*this, std::move(alpha), labelAlpha, MoveDuration);
    }
}

void NavigationButton::MoveToUp() {
    _raised = true;
    // With the constants of the header the icon rises to 78 + 35 = 113 while the label becomes
    // opaque.
    Animate(_firstpos + RaisedOffset, 1.0f);
    if (_backgroundImage) {
        _backgroundImage->set_sprite(_activeSprite);
        _backgroundImage->set_color({1, 1, 1, 1});
    }
}

void NavigationButton::MoveToDown() {
    _raised = false;
    Animate(_firstpos, 0.0f);
    if (_backgroundImage) {
        _backgroundImage->set_sprite(_deactiveSprite);
        // Alpha 0 hides the background of a lowered button; unlike the icon and label, it switches
        // at once.
        _backgroundImage->set_color({1, 1, 1, 0});
    }
}

// ---- NavigationBar

void NavigationBar::Construct(std::shared_ptr<Services::Navigation::INavigationService> navigationService) {
    _navigationService = std::move(navigationService);
}

void NavigationBar::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &NavigationBar::Construct); }

void NavigationBar::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_group", _group);
    binder.Bind("_mainMenu", _mainMenu);
    binder.Bind("_shop", _shop);
}

// The currency buttons and the panels must be set before this runs: a null button is skipped here
// and not wired later. The subscriptions are kept in _buttonClicks because a scoped one ends when
// it is destroyed.
void NavigationBar::Awake() {
    if (_mainMenu) _mainMenu->onSelect = [this] { OpenMainMenu(); };
    if (_group) _group->onSelect = [this] { OpenGroup(); };
    if (_shop) _shop->onSelect = [this] { OpenShop(); };
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) _buttonClicks.push_back(button->onClick.SubscribeScoped(std::move(action)));
    };
    bind(_gemButton, [this] {
        if (_shopPage) _shopPage->shopTypeForScroll = ShopScrollerType::Gem;
        OpenShop2();
    });
    bind(_coinButton, [this] {
        if (_shopPage) _shopPage->shopTypeForScroll = ShopScrollerType::Coin;
        OpenShop2();
    });
    if (_mainMenuPage) _mainMenuPage->onClickShopButton = [this] { OpenShopInSpecialOffer(); };
    if (_shopPage) _shopPage->ShowShopNewMessagesCount();
    // The starting look, set without opening a panel. It doesn't depend on the buttons having
    // woken, since _firstpos already holds its default.
    if (_mainMenu) _mainMenu->MoveToUp();
    if (_group) _group->MoveToDown();
    if (_shop) _shop->MoveToDown();
}

void NavigationBar::Open(Services::Navigation::PagePanel* panel) {
    // A panel that is already open isn't requested again, but the click sound below still plays.
    if (panel && _navigationService && !panel->opened()) _navigationService->OpenPagePanel(*panel);
    if (auto* player = Audios::AudioPlayer::instance()) player->Play("PageNavigationAudioSFX");
}

void NavigationBar::OpenMainMenu() { Open(_mainMenuPage); }
void NavigationBar::OpenGroup() { Open(_groupPage); }

void NavigationBar::OpenShop() {
    // Only an active marker redirects the shop; otherwise the section chosen earlier stays as it
    // is.
    if (_dailyReward && _dailyReward->activeSelf() && _shopPage) _shopPage->shopTypeForScroll = ShopScrollerType::DailyReward;
    Open(_shopPage);
}

// Leaves out the daily-reward check, so an active marker can't overwrite the gem or coin section
// just chosen.
void NavigationBar::OpenShop2() { Open(_shopPage); }

void NavigationBar::OpenShopInSpecialOffer() {
    if (_shopPage) _shopPage->shopTypeForScroll = ShopScrollerType::SpecialOffer;
    Open(_shopPage);
}

void NavigationBar::OnPanelOpened(Services::Navigation::PagePanel& panel) {
    // Panels are matched by address. A button whose panel was not set is lowered, and a panel that
    // is none of the three lowers all of them.
    auto set = [&panel](NavigationButton* button, Services::Navigation::PagePanel* own) {
        if (!button) return;
        if (own == &panel)
            button->MoveToUp();
        else
            button->MoveToDown();
    };
    set(_mainMenu, _mainMenuPage);
    set(_group, _groupPage);
    set(_shop, _shopPage);
}

}  // namespace Mafia::Presentation::Main::HomePage
