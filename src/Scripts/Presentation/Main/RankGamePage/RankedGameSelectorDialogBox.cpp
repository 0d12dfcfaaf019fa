/*
 * Shows the ranked setups on a fixed row of buttons and starts a search for the one chosen.
 * SetSetups fills the buttons and points their callbacks at the dialog; a click then hands the
 * button's stored setup to StartSearch or ShowCardRoles. StartSearch checks the level, asks the
 * ranked games service and, by the answer, opens the search page, restarts the application or
 * offers a retry. Services are resolved optionally, so each use has its own null check.
 */
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeRoleCard.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::RankGamePage {

using Domain::Enums::SetupType;

// ---- one setup's button

void RankedGameSelectorButton::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
}

// Only the select button is bound as required, and Awake uses it unchecked. The other parts may be
// missing from a layout, so they are tested before use.
void RankedGameSelectorButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_selectButton", _selectButton);
    binder.BindOptional("_infoButton", _infoButton);
    binder.BindOptional("_setupTypeItemView", _setupTypeItemView);
    binder.BindOptional("_requiredLevelText", _requiredLevelText);
    binder.BindOptional("_requiredLevelContainer", _requiredLevelContainer);
    binder.BindOptional("_onlineCounter", _onlineCounter);
    binder.BindOptional("_setypTypeTitleText", _setypTypeTitleText);
}

void RankedGameSelectorButton::Awake() {
    // Both the callback and the setup are read at the moment of the click. A button filled again
    // with another setup therefore sends the newer one without subscribing again.
    _clicks.push_back(_selectButton->onClick.SubscribeScoped([this] {
        if (onSelect) onSelect(_setupData);
    }));
    if (_infoButton)
        _clicks.push_back(_infoButton->onClick.SubscribeScoped([this] {
            if (onSelectInfo) onSelectInfo(_setupData);
        }));
}

void RankedGameSelectorButton::SetSetup(const Setup& setup) {
    _setupData = setup;
    // The title must be stored before set_setupType, which reads it; in the other order the item
    // view would get the title of the setup shown before.
    customeSetupTitle = setup.customSetupTitle;
    set_setupType(setup.setupType);
    set_requiredLevel(setup.requiredLevel);
    set_onlineCount(setup.onlineCount);
}

void RankedGameSelectorButton::set_setupType(SetupType value) {
    // An empty title is passed as no title at all, not as an empty text.
    if (_setupTypeItemView)
        _setupTypeItemView->SetSetupType(value, customeSetupTitle.empty() ? std::nullopt : std::optional(customeSetupTitle));
    // A value that is no mode leaves the colour as it was.
    const auto* mode = Game::Table::FindGameMode(value);
    if (!_setypTypeTitleText || !mode) return;
    // The colours are picked by the mode's index, so their order here must match the order of the
    // game modes: commando, interrogator, role playing.
    const Game::Table::ModeValues<engine::ui::Color> colours{_commandoColor, _interrogatorColor, _rolePlayingColor};
    _setypTypeTitleText->set_color(colours[mode->index]);
}

void RankedGameSelectorButton::set_requiredLevel(std::int32_t value) {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // With a requirement of 5, a player of level 4 sees the container and one of level 5 does not.
    // When the account is unknown it stays hidden. The text is written in either case.
    const bool below = account && account->level() < value;
    if (_requiredLevelContainer) _requiredLevelContainer->SetActive(below);
    if (_requiredLevelText) _requiredLevelText->set_persianText(RequiredLevelPrefix + std::to_string(value));
}

void RankedGameSelectorButton::set_onlineCount(std::int32_t value) {
    if (_onlineCounter) _onlineCounter->set_intValue(value);
}

void RankedGameSelectorButton::SetActive(bool on) { gameObject().SetActive(on); }

// ---- the dialog

void RankedGameSelectorDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    // Kept because ShowCardRoles builds cards long after injection; the container has to outlive
    // the dialog's use of it.
    _container = &container;
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _rankedGamesService = container.TryResolve<Services::RankedGames::IRankedGamesService>();
    _applicationService = container.TryResolve<Services::Application::IApplicationService>();
}

void RankedGameSelectorDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_roleParent", _roleParent);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
    // The order found here decides which button gets which setup: setup i goes to button i.
    _buttons = binder.viewObject().GetComponentsInChildren<RankedGameSelectorButton>(true);
}

void RankedGameSelectorDialogBox::SetSetups(const std::vector<Setup>& setups) {
    // Hiding every button first keeps a shorter list from leaving old setups on view. With three
    // buttons, two setups leave the third hidden, while five setups fill all three and log a
    // warning that 3 of 5 are shown.
    for (auto* button : _buttons) button->SetActive(false);
    if (setups.size() > _buttons.size())
        engine().log().Warning("The ranked selector shows " + std::to_string(_buttons.size()) + " of " +
                               std::to_string(setups.size()) + " setups");
    for (std::size_t i = 0; i < setups.size() && i < _buttons.size(); ++i) {
        auto* button = _buttons[i];
        button->SetActive(true);
        button->SetSetup(setups[i]);
        // Filling the buttons again replaces these callbacks, so repeated calls do not stack up
        // handlers.
        button->onSelect = [this](const Setup& setup) { StartSearch(setup); };
        button->onSelectInfo = [this](const Setup& setup) { ShowCardRoles(setup); };
    }
}

void RankedGameSelectorDialogBox::StartSearch(const Setup& setup) {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // The button stays clickable below the required level, so the level is checked here and the
    // click ends silently. A level equal to the requirement passes. If the account data is
    // missing, the check is skipped and the request goes out.
    if (account && account->level() < setup.requiredLevel) return;
    if (!_serviceRunner || !_rankedGamesService) return;
    using Response = Services::Infrastructure::ServiceResponse<Services::RankedGames::Models::StartSearchServiceOutput>;
    // The reference yields null once the dialog is destroyed, so a late reply is ignored. The
    // setup is captured by value because the argument refers to the button's own data, which
    // SetSetups may overwrite before a retry.
    auto decide = [self = engine::MakeRef(*this), setup](const Response& response) {
        auto* dialog = self.Get();
        if (!dialog) return;
        if (response.isSucceeded) {
            dialog->Hide();
            dialog->OpenRankedGamePage();
        } else if (response.resultCode == Domain::Enums::ApiResultCode::TheUserAlreadyIsInGame) {
            // Being in a game already is not something a retry would solve, so the dialog closes
            // and the application is restarted instead, provided its service was resolved.
            dialog->Hide();
            if (dialog->_applicationService) dialog->_applicationService->Restart();
        } else {
            // Retry goes through StartSearch from the top, so the level is checked again against
            // the account data of that moment.
            dialog->_serviceRunner->PrompRetryOrCancell(response, [self, setup] {
                if (auto* again = self.Get()) again->StartSearch(setup);
            });
        }
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "StartSearch", false,
        [service = _rankedGamesService, setup](auto callback) { return service->StartSearch(setup.setupType, setup.id, callback); },
        std::move(decide));
}

void RankedGameSelectorDialogBox::OpenRankedGamePage() { navigationService->Open(Services::Enums::PageType::RankGamePage); }

// Read through a reference that turns null when the card is destroyed, so a closed card is not
// returned.
engine::GameObject* RankedGameSelectorDialogBox::roleCard() const { return _roleCard.Get(); }

void RankedGameSelectorDialogBox::ShowCardRoles(const Setup& setup) {
    // The mode's role card is the one the lobby room shows; one card at a time.
    if (!_layouts || !_container) return;
    // The earlier card is removed before the new one is made, otherwise two would lie over each
    // other. If it has already gone, the reference is null and nothing is destroyed.
    if (auto* old = _roleCard.Get()) engine().Destroy(*old);
    // A layout without a role parent gets the card directly under the dialog. If no card could be
    // made, the stored reference is left empty.
    auto* card = Game::Table::ShowModeRoleCard(setup.setupType, setup.customSetupRoles, _roleParent ? *_roleParent : gameObject(),
                                               *_layouts, *_container, "The ranked selector");
    _roleCard = card ? engine::MakeRef(*card) : engine::Ref<engine::GameObject>{};
}

}  // namespace Mafia::Presentation::Main::RankGamePage
