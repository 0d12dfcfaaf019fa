/*
 * Works out whether a rewarded video may be watched now and turns that answer into a button. Start
 * hands the video network its key and two logging callbacks; from then on Update compares the
 * answer, and whether the main menu is in view, with the button's present state. A click leads
 * through OpenShop to the shop page. The answer rests on the account details held by the startup
 * service, read afresh on each call.
 */
#include "Scripts/Presentation/Main/HomePage/AdManager.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
#include "Scripts/Presentation/Settings/AdSettings.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/FoundObject.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::HomePage {

// Missing data and a missing waiting time are answered differently: without a service, loaded data
// or account details the result is false, while details that hold no time give true.
bool RewardedVideoReady(const Services::Startup::IStartupService* startupService) {
    const auto data = startupService ? startupService->data() : nullptr;
    if (!data || !data->accountDetails) return false;
    const auto& next = data->accountDetails->nextValidVideoAdTime;
    // With a next time of 12:05, a call at 12:00 leaves five minutes and gives false; at exactly
    // 12:05 the difference is 0 and gives true.
    return !next || (*next - Core::Time::DateTime::Now()).ticks() <= 0;
}

void AdManager::InjectServices(std::shared_ptr<Services::Startup::IStartupService> startupService,
                               std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                               std::shared_ptr<Settings::AdSettings> adSettings,
                               std::shared_ptr<Services::Debugger::IDebuggerService> debugger) {
    _startupService = std::move(startupService);
    _navigationService = std::move(navigationService);
    _adSettings = std::move(adSettings);
    _debugger = std::move(debugger);
}

void AdManager::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Startup::IStartupService>(),
                   container.TryResolve<Services::Navigation::INavigationService>(), container.TryResolve<Settings::AdSettings>(),
                   container.TryResolve<Services::Debugger::IDebuggerService>());
}

void AdManager::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_showAddButton", _showAddButton); }

void AdManager::Awake() {
    if (_showAddButton) _clicked = _showAddButton->onClick.SubscribeScoped([this] {
        // The section is chosen before the panel opens; OpenShop itself does not set one.
        if (_shopPage) _shopPage->shopTypeForScroll = ShopScrollerType::Coin;
        OpenShop();
    });
}

void AdManager::Start() { Initialize(); }

void AdManager::Initialize() {
    // The callbacks hold their own reference to the debugger and not to this component, so a late
    // answer from the network does not depend on the component still being there.
    auto debugger = _debugger;
    engine::platform::RewardedVideoNetwork::Instance().Initialize(
        _adSettings ? _adSettings->adNetworkApplicationKey : std::string(),
        [debugger](const std::string& name) {
            if (debugger) debugger->Log(name + InitializedText);
        },
        [debugger](const std::string& message) {
            if (debugger) debugger->LogError(message);
        });
}

bool AdManager::IsReady() const { return RewardedVideoReady(_startupService.get()); }

void AdManager::Update() {
    if (!_showAddButton) return;
    // Over the main menu only: the other panels keep their own controls where it stands (the
    // group chat's send button), and the shop has its own free-video cell.
    const auto* menu = _mainMenu.Get(engine());
    // A menu that cannot be found counts as in view, which leaves the decision to IsReady alone.
    const bool overMenu = !menu || menu->gameObject().activeInHierarchy();
    const bool shown = overMenu && IsReady();
    if (_showAddButton->gameObject().activeSelf() != shown) _showAddButton->gameObject().SetActive(shown);
}

void AdManager::OpenShop() {
    if (_shopPage && _navigationService && !_shopPage->opened()) _navigationService->OpenPagePanel(*_shopPage);
    if (auto* player = Audios::AudioPlayer::instance()) player->Play("PageNavigationAudioSFX");
}

}  // namespace Mafia::Presentation::Main::HomePage
