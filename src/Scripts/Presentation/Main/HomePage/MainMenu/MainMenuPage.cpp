/*
 * Runs the home panel: it shows the account's figures and turns button presses into page openings
 * or controller calls. Awake wires the buttons and the main hub's failure; OnOpen subscribes to
 * the hubs, starts the main hub and fills in the values. From there control runs in a circle: the
 * main hub connects, the controller starts a game hub, and that hub's connection comes back to
 * this page, which asks the controller to enter the game. Disabling the panel drops the game hub
 * handlers, and destroying it drops the others before the hubs are stopped.
 */
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Presentation/Main/HomePage/PanelScaleIn.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Settings/LinkSettings.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Services/Platform/IExternalLinkService.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/FillImage.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/GameButton.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/bridges/ShareSheet.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Main::HomePage {

using Services::Enums::PageType;

namespace {

// Silent when no audio player exists.
void Click() {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play("ClickAudioSFX");
}

}  // namespace

void MainMenuPage::Inject(std::shared_ptr<MainMenuController> controller,
                          std::shared_ptr<engine::platform::DataDirectory> directory,
                          std::shared_ptr<Settings::LinkSettings> links,
                          std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService) {
    _controller = std::move(controller);
    _directory = std::move(directory);
    _links = std::move(links);
    _externalLinkService = std::move(externalLinkService);
}

// The base panel takes its own dependencies first; Call then resolves the parameters of Inject by
// their types.
void MainMenuPage::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    container.Call(*this, &MainMenuPage::Inject);
}

// The user card is the one field bound as required, and BindButtons uses it without a test. A
// scene may leave out the optional ones, which is why buttons, texts and counters are tested
// before use.
void MainMenuPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_background", _background);
    binder.Bind("_myUserItemView", _myUserItemView);
    binder.BindOptional("_levelText", _levelText);
    binder.BindOptional("_scoreText", _scoreText);
    binder.BindOptional("_experience", _experience);
    binder.BindOptional("_friendlyGameButton", _friendlyGameButton);
    binder.BindOptional("_rankedGameButton", _rankedGameButton);
    binder.BindOptional("_changeDisplayNameButton", _changeDisplayNameButton);
    binder.BindOptional("_shareButton", _shareButton);
    binder.BindOptional("_telegramButton", _telegramButton);
    binder.BindOptional("_tutorialButton", _tutorialButton);
    binder.BindOptional("_inboxesButton", _inboxesButton);
    binder.BindOptional("_levelLeaderboardButton", _levelLeaderboardButton);
    binder.BindOptional("_rankLeaderboardButton", _rankLeaderboardButton);
    binder.BindOptional("_liveGamesButton", _liveGamesButton);
    binder.BindOptional("_offersButton", _offersButton);
    binder.BindOptional("_inboxesCounter", _inboxesCounter);
    binder.BindOptional("_achievementCounter", _achievementCounter);
    binder.BindOptional("_dailyReward", _dailyReward);
}

void MainMenuPage::Awake() {
    BindButtons();
    if (!_controller) return;
    // Subscribed once for the page's life, not in RunHub, so a failure is also noticed while the
    // panel is closed or disabled.
    _failed = _controller->mainHub().onFailedPurposefully().SubscribeScoped([this] { CloseConnection(); });
    _controller->KeepGroupHub();
}

void MainMenuPage::BindButtons() {
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        // The subscriptions are collected in a member so that they last as long as the page; a
        // guard dropped here would end its handler at once. A button the scene lacks is skipped.
        if (button) _buttonClicks.push_back(button->onClick.SubscribeScoped(std::move(action)));
    };
    // Builds a handler for one page type. The type is copied into the inner lambda, so the handler
    // stays valid after this local helper is gone.
    auto open = [this](PageType type) {
        return [this, type] {
            OpenPage(type);
            Click();
        };
    };
    // Both game buttons pass through the microphone gate: the game step, including its click
    // sound, runs only once the permission is there. They have a single handler that is assigned,
    // so they do not go through bind.
    if (_rankedGameButton)
        _rankedGameButton->onClick = [this] {
            if (_controller) _controller->ShowPermissionAccessMessage([this] { RankedGame(); });
        };
    if (_friendlyGameButton)
        _friendlyGameButton->onClick = [this] {
            if (_controller) _controller->ShowPermissionAccessMessage([this] { FriendlyGame(); });
        };
    bind(_tutorialButton, open(PageType::Tutorial));
    bind(_inboxesButton, open(PageType::Inbox));
    bind(_levelLeaderboardButton, open(PageType::LevelLeaderboard));
    bind(_rankLeaderboardButton, open(PageType::RankLeaderboard));
    bind(_liveGamesButton, [this] {
        if (_controller) _controller->GetLiveGames();
        Click();
    });
    // The avatar's handler receives the view that was pressed, so the plain page action is wrapped
    // to fit.
    if (auto* avatar = _myUserItemView->avatarItemView())
        avatar->onClick = [open = open(PageType::MyProfile)](User::AvatarItemView&) { open(); };
    bind(_offersButton, [this] { OpenShop(); });
    bind(_shareButton, [this] { Share(); });
    bind(_telegramButton, [this] { Telegram(); });
    bind(_changeDisplayNameButton, [this] {
        if (_controller) _controller->ShowChangeDisplayNameDialogBox();
        Click();
    });
}

// Navigation throws when the scene does not have the page; that is logged, so a button without a
// target does not bring down the event that called it.
void MainMenuPage::OpenPage(PageType type) {
    try {
        navigationService->Open(type);
    } catch (const std::out_of_range&) {
        engine().log().Error("The page " + Services::Enums::PageTypeName(type) + " is not in the scene");
    }
}

void MainMenuPage::OnOpen() {
    RunHub();
    SetValues();
    PlayAnimation();
    if (onOpen) onOpen(*this);
    ShowDailyRewardButton();
}

// OnOpen has already used up the daily reward flag, so unless it was set again in the meantime
// this call hides the button.
void MainMenuPage::OnClose() { ShowDailyRewardButton(); }

// A game hub that connects while the panel is disabled must not pull the player into a game from
// here. The main hub's handlers stay; RunHub attaches the game hub handlers again at the next
// opening.
void MainMenuPage::OnDisable() { DetachGameHubs(); }

void MainMenuPage::DetachGameHubs() {
    if (!_controller) return;
    _rolePlayingConnected.Reset();
    _commandoConnected.Reset();
    _interrogatorConnected.Reset();
}

// The handlers capture this page, so they are released before the hubs are stopped; otherwise an
// event raised by the stopping could reach a page that is being destroyed.
void MainMenuPage::OnDestroy() {
    if (!_controller) return;
    DetachGameHubs();
    _failed.Reset();
    _mainHubConnected.Reset();
    _disconnect.Reset();
    _inboxNotified.Reset();
    _controller->StopHubsInOrder();
}

void MainMenuPage::RunHub() {
    if (!_controller) return;
    auto& c = *_controller;
    // Each handler is replaced, never added to, however often the panel opens.
    DetachGameHubs();
    // All handlers are in place before StartMainHub below, so a connection that comes up quickly
    // is not missed.
    _rolePlayingConnected = c.rolePlayingHub().onConnected().SubscribeScoped([this] { _controller->EnterRolePlayingGame(); });
    _commandoConnected = c.commandoHub().onConnected().SubscribeScoped([this] { _controller->EnterCommandoGame(); });
    _interrogatorConnected = c.interrogatorHub().onConnected().SubscribeScoped([this] { _controller->EnterInterrogatorGame(); });
    auto& main = c.mainHub();
    _disconnect = main.disconnect.SubscribeScoped([this] { Disconnect(); });
    _inboxNotified = main.newInboxMessageNotified.SubscribeScoped([this] { NewInboxMessageNotified(); });
    _mainHubConnected = main.onConnected().SubscribeScoped([this] {
        // The offers are judged again at each connection of the main hub, before the controller
        // goes on to a game or group hub.
        if (_offersButton) _offersButton->gameObject().SetActive(_controller->HasOffers());
        _controller->OnMainHubConnected();
    });
    c.StartMainHub();

    // One pending model per opening, Commando before Interrogator before RolePlaying.
    if (commandoGameModelService) {
        // The exchange empties the field as it takes the model, so the next opening does not join
        // the same game again. The taken model lives until the call has returned, which keeps the
        // id valid while JoinAsModerator copies it.
        JoinAsModerator(std::exchange(commandoGameModelService, nullptr)->id, Domain::Enums::SetupType::Commando);
    } else if (interrogatorGameModelService) {
        JoinAsModerator(std::exchange(interrogatorGameModelService, nullptr)->id, Domain::Enums::SetupType::Interrogator);
    } else if (rolePlayingGameModelService) {
        JoinAsModerator(std::exchange(rolePlayingGameModelService, nullptr)->id, Domain::Enums::SetupType::RolePlaying);
    }
}

void MainMenuPage::JoinAsModerator(const std::string& id, Domain::Enums::SetupType setupType) {
    if (!_controller) return;
    // A setup type without a mode has no hub to start afterwards, so the server is not asked at
    // all.
    if (!Game::Table::FindGameMode(setupType)) return;
    // The follow-up holds the controller and not the page. Once the hub it starts has connected,
    // the handler attached in RunHub enters the game.
    _controller->JoinAsModerator(id, [c = _controller, setupType] { c->StartGameHub(setupType); });
}

// Runs at each opening and again when the level or the experience changes, so it has to bear
// repetition: the values are overwritten and the counter bindings replaced.
void MainMenuPage::SetValues() {
    if (!_controller) return;
    const auto account = _controller->GetAccountData();
    if (!account) return;
    if (_myUserItemView) _myUserItemView->Set(account->userId, account->avatarDetails(), account->displayName(), false);
    if (_levelText) _levelText->set_persianText(std::to_string(account->level()));
    if (_scoreText) _scoreText->set_persianText(std::to_string(account->score()));
    if (_experience)
        _experience->SetWidth(static_cast<float>(account->experience()), static_cast<float>(account->experienceCapacity()));
    // The entry prices come with the startup data and may be absent; the buttons then keep what
    // they showed.
    if (const auto settings = _controller->GetSettingData()) {
        if (_rankedGameButton) _rankedGameButton->Set(settings->rankedGameCoin);
        if (_friendlyGameButton) _friendlyGameButton->Set(settings->friendlyGameCoin);
    }
    if (_inboxesCounter) _inboxesCounter->set_intValue(account->newInboxMessageCount());
    if (_achievementCounter) _achievementCounter->set_intValue(account->unclaimedAchivementCount());
    _controller->BindInboxesCounterEvent([this](std::int32_t value) { NewInboxMessageCountChanged(value); });
    _controller->BindAchievementPointCount([this](std::int32_t value) { AchievementPointCount(value); });
    // The card follows the account's level and experience; attached once.
    if (_cardAccount.lock() != account) {
        // The weak pointer remembers whose events are followed without keeping that account alive.
        // When a change event calls SetValues the account is the same, so the guards are not
        // replaced while their own handler runs. A new account object fails the comparison and the
        // guards move over to it.
        _cardAccount = account;
        _levelChanged = account->onLevelChanged.SubscribeScoped([this](std::int32_t, std::int32_t) { SetValues(); });
        _experienceChanged = account->onExperienceChanged.SubscribeScoped([this](std::int32_t, std::int32_t) { SetValues(); });
    }
}

void MainMenuPage::ShowDailyRewardButton() {
    if (_dailyReward && _controller) {
        const auto shop = _controller->shopService() ? _controller->shopService()->shopData() : nullptr;
        bool show = false;
        // Day 0 stands for nothing to claim. With day 3 claimable, the button shows if the flag is
        // set and the list has a reward for day 3; if the list stops at day 2 it stays hidden.
        if (shop && shop->dailyRewardClaimableDay != 0) {
            const auto day = shop->dailyRewardClaimableDay;
            show = _canShowDailyReward && std::any_of(shop->dailyRewards.begin(), shop->dailyRewards.end(),
                                                      [day](const auto& reward) { return reward.day == day; });
        }
        _dailyReward->SetActive(show);
    }
    // The flag serves one call, even when the button or the controller is absent, so the next call
    // hides the button unless the flag is set again.
    _canShowDailyReward = false;
}

void MainMenuPage::Disconnect() {
    if (_controller) _controller->StopMainHub();
}

// Answers the main hub's failure: the player gets the restart box, then the road into a game and
// the voice session are ended and the group hub is kept from restarting.
void MainMenuPage::CloseConnection() {
    if (!_controller) return;
    _controller->ShowYouAreDissconectedMessageBox();
    _controller->StopNetwork();
}

void MainMenuPage::NewInboxMessageNotified() {
    // The notice carries no total, so one is added to the number shown: 4 becomes 5. A total from
    // the account, through NewInboxMessageCountChanged, later overwrites whatever stands here.
    if (_inboxesCounter) _inboxesCounter->set_intValue(_inboxesCounter->intValue() + 1);
}

void MainMenuPage::NewInboxMessageCountChanged(std::int32_t value) {
    if (_inboxesCounter) _inboxesCounter->set_intValue(value);
}

void MainMenuPage::AchievementPointCount(std::int32_t value) {
    if (_achievementCounter) _achievementCounter->set_intValue(value);
}

void MainMenuPage::RankedGame() {
    if (_controller) _controller->GetSetups();
    Click();
}

// Unlike the ranked game this needs no request first; the lobby page is simply opened.
void MainMenuPage::FriendlyGame() {
    OpenPage(PageType::Lobby);
    Click();
}

void MainMenuPage::PlayAnimation() { PanelScaleIn(_background); }

void MainMenuPage::Share() {
    Click();
    // The poster is copied into the data directory before sharing, so without a directory nothing
    // is shared.
    if (!_directory) return;
    const std::string text = Core::Utilities::StringUtils::Format(ShareText, _links ? _links->storePage : "");
    // The copy may end after the page and its controller have gone, so the callback holds the text
    // by value and the controller weakly.
    std::weak_ptr<MainMenuController> controller = _controller;
    Core::Extensions::ComponentExtensions::CopyStreamingAssetToPersistence(
        *this, *_directory, PosterFileName, [text, controller](const std::filesystem::path& poster, bool copied) {
            // Without its poster (the copy failed, and said why) the text is still shared.
            auto& sheet = engine::platform::ShareSheet::Instance();
            const auto outcome = copied ? sheet.ShareTextWithFile(text, poster, PosterMimeType) : sheet.ShareTextWithFile(text, {}, {});
            // Where no sheet could show, the text went to the clipboard: the player is told.
            if (outcome == engine::platform::ShareSheet::Outcome::TextCopied)
                if (auto c = controller.lock()) c->ShowShareTextCopied();
        });
}

void MainMenuPage::Telegram() {
    Click();
    // Both the link service and the link settings are needed; with either absent the press gives
    // just the click sound.
    if (_externalLinkService && _links) _externalLinkService->OpenUrl(_links->telegramChannel);
}

void MainMenuPage::OpenShop() {
    // The page does not open the shop itself; whoever set this callback decides what happens, and
    // with none set the press has no effect.
    if (onClickShopButton) onClickShopButton();
}

}  // namespace Mafia::Presentation::Main::HomePage
