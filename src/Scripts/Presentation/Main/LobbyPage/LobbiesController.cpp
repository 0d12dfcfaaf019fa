/*
 * Runs the lobby page's server calls and dialogs: listing, joining and creating lobbies, and
 * passing on hub events. Each call made here goes through RunDecided, whose decision step either
 * hands the result to the caller's callback, switches to the player's existing lobby, restarts the
 * application, or offers a retry that repeats the same method with the same arguments. Responses
 * and dialog clicks can arrive after the page is gone, so those callbacks hold weak references and
 * do nothing once the controller has ended. Creating a lobby and joining by password span several
 * steps, so the final callback and the open dialog are kept in members between them.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbiesController.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyVipDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseSetupDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyCreateDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyPasswordDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RolesDialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::ApiResultCode;
using Services::Infrastructure::ServiceResponse;

namespace {

// Queues the job that `start` makes from a response-keeping callback; once it has ended,
// `decide` gets the response unless the global reactions already handled it.
template <class T, class Start>
void RunDecided(ServiceRunners::ServiceRunner& runner, const std::string& tag, Start start,
                std::function<void(const ServiceResponse<T>&)> decide) {
    // The holder is shared by the response callback, which fills it, and the finish handler, which
    // reads it, so the response outlives the job. The start function runs before this function
    // returns, which is why callers let it capture by reference; the decide function runs later
    // and has to own copies of what it uses.
    auto holder = std::make_shared<std::optional<ServiceResponse<T>>>();
    engine::Job job = start([holder](const ServiceResponse<T>& response) { *holder = response; });
    auto task = runner.Run(std::move(job), false, ServiceRunners::AsyncTaskPriority::High, tag);
    task->onFinish = [holder, tag, decide = std::move(decide)]() -> bool {
        // An empty holder means the job ended without calling back, which breaks the contract of
        // the service methods. It is reported as a programming error instead of being taken for a
        // failed call.
        if (!holder->has_value()) throw std::logic_error("The call '" + tag + "' ended without a response");
        // For a response already handled elsewhere nothing more happens here: the caller gets
        // neither a result nor a retry prompt.
        if (!(*holder)->isHandled) decide(**holder);
        return true;
    };
}

}  // namespace

// The object has to be owned by a shared_ptr. Otherwise weak_from_this gives an empty pointer,
// each lock fails, and every response and dialog click is silently dropped.
LobbiesController::LobbiesController(
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
    std::shared_ptr<Services::Application::IApplicationService> applicationService,
    std::shared_ptr<Services::Setups::ISetupsService> setupsService,
    std::shared_ptr<Services::Startup::IStartupService> startupService)
    : _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _friendlyGamesService(std::move(friendlyGamesService)),
      _mainHubService(std::move(mainHubService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _applicationService(std::move(applicationService)),
      _setupsService(std::move(setupsService)),
      _startupService(std::move(startupService)) {}

LobbiesController::~LobbiesController() = default;

// A player who is already in a lobby gets that lobby through alreadyInLobby, and onList is not
// called in that case.
void LobbiesController::GetLobbies(ListCallback onList, DetailsCallback alreadyInLobby) {
    std::weak_ptr<LobbiesController> self = weak_from_this();
    RunDecided<std::vector<Lobby>>(
        *_serviceRunner, "GetLobbies", [&](auto keep) { return _friendlyGamesService->GetLobbies(std::move(keep)); },
        [self, onList, alreadyInLobby](const ServiceResponse<std::vector<Lobby>>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded) {
                // A success without output counts as an empty list, so the caller can still clear
                // its page. The calls that return lobby details treat the same situation as a
                // failure.
                if (onList) onList(response.output.value_or(std::vector<Lobby>{}));
                return;
            }
            switch (response.resultCode) {
            // The error says that a lobby exists but not which one, so a second request fetches
            // its details.
            case ApiResultCode::TheUserAlreadyHasLobby: controller->GetLobbyDetails(alreadyInLobby); return;
            case ApiResultCode::TheUserAlreadyIsInGame: controller->_applicationService->Restart(); return;
            default:
                controller->_serviceRunner->PrompRetry(response, [self, onList, alreadyInLobby] {
                    if (auto c = self.lock()) c->GetLobbies(onList, alreadyInLobby);
                });
            }
        });
}

// An empty optional means that no password was given, and it is passed to the service as it is.
void LobbiesController::Join(const std::string& id, std::optional<std::string> password, DetailsCallback onDone) {
    JoinLobby(id, false, std::move(password), std::move(onDone));
}

// Joining as a ghost takes no password and otherwise shares all of the join handling, including
// the retry.
void LobbiesController::JoinAsGhost(const std::string& id, DetailsCallback onDone) {
    JoinLobby(id, true, std::nullopt, std::move(onDone));
}

// Both ways of joining meet here. The id and password are copied into the decision step, because
// the retry prompt may need them long after the caller's arguments are gone.
void LobbiesController::JoinLobby(const std::string& id, bool isGhost, std::optional<std::string> password,
                                  DetailsCallback onDone) {
    std::weak_ptr<LobbiesController> self = weak_from_this();
    RunDecided<LobbyDetails>(
        *_serviceRunner, isGhost ? "JoinAsGhost" : "Join",
        [&](auto keep) { return _friendlyGamesService->JoinLobby(id, isGhost, password, std::move(keep)); },
        [self, id, isGhost, password, onDone](const ServiceResponse<LobbyDetails>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded && response.output) {
                if (onDone) onDone(*response.output);
                return;
            }
            // A success that lacks details is mapped to Ok, so whatever result code it carries
            // cannot select one of the error cases. Ok has no case of its own and therefore lands
            // in the default branch with its retry prompt.
            switch (response.isSucceeded ? ApiResultCode::Ok : response.resultCode) {
            case ApiResultCode::TheUserAlreadyHasLobby: controller->GetLobbyDetails(onDone); return;
            case ApiResultCode::TheUserAlreadyIsInGame: controller->_applicationService->Restart(); return;
            // A full or missing lobby will not be cured by repeating the request, so the player
            // gets a message followed by a refresh instead of a retry.
            case ApiResultCode::TheLobbyIsFull: controller->ShowError(LobbyIsFullText); return;
            case ApiResultCode::TheLobbyNotFound: controller->ShowError(LobbyNotFoundText); return;
            default:
                // A success without details counts as failed: nothing goes on with made-up values.
                controller->_serviceRunner->PrompRetryOrCancell(response, [self, id, isGhost, password, onDone] {
                    if (auto c = self.lock()) c->JoinLobby(id, isGhost, password, onDone);
                });
            }
        });
}

// Also serves as the second step of GetLobbies, JoinLobby and AddLobby when the player turns out
// to have a lobby already. In those cases onDone is the callback the first step was given or
// built.
void LobbiesController::GetLobbyDetails(DetailsCallback onDone) {
    std::weak_ptr<LobbiesController> self = weak_from_this();
    RunDecided<LobbyDetails>(
        *_serviceRunner, "GetLobbyDetails",
        [&](auto keep) { return _friendlyGamesService->GetLobbyDetails(std::move(keep)); },
        [self, onDone](const ServiceResponse<LobbyDetails>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded && response.output) {
                if (onDone) onDone(*response.output);
                return;
            }
            // The lobby may have vanished between the two requests. The flow then ends quietly: no
            // prompt appears and onDone is not called.
            if (!response.isSucceeded && response.resultCode == ApiResultCode::TheLobbyNotFound) return;
            controller->_serviceRunner->PrompRetry(response, [self, onDone] {
                if (auto c = self.lock()) c->GetLobbyDetails(onDone);
            });
        });
}

// Only role-playing lobbies have a title and role list of their own to show; for other setup types
// the request is ignored.
void LobbiesController::ShowInfoSetup(const Lobby& lobby) {
    if (lobby.setupType != Domain::Enums::SetupType::RolePlaying || !_dialogBoxService) return;
    auto* dialog = _dialogBoxService->Get<Main::Dialogs::RolesDialogBox>(kRolesDialog);
    if (!dialog) return;
    dialog->Set(lobby.customGameTitle, lobby.customGameRoles);
    dialog->Show();
}

// Joining happens in two steps: this opens the dialog, and its button later calls
// RequestJoiningByPassword. The callback waits in _create_JoinOnDone, so opening the dialog for
// another lobby replaces it.
void LobbiesController::ShowPasswordLobbyMessageBox(const Lobby& lobby, DetailsCallback onDone) {
    _create_JoinOnDone = std::move(onDone);
    if (!_dialogBoxService) return;
    auto* dialog = _dialogBoxService->Get<Main::Dialogs::LobbyPasswordDialogBox>(kPasswordDialog);
    if (!dialog) return;
    std::weak_ptr<LobbiesController> self = weak_from_this();
    // The dialog is held through a reference that is checked again on the click, as it may be gone
    // by then. The lobby's id is copied for the same reason: the lobby itself is just borrowed for
    // this call.
    auto ref = engine::MakeRef(*dialog);
    dialog->SetValues(lobby.title, lobby.creatorDisplayName, lobby.setupType).SetButton([self, ref, id = lobby.id] {
        if (auto* d = ref.Get()) d->Hide();
        if (auto c = self.lock()) c->RequestJoiningByPassword(id);
    });
    dialog->Show();
    _passwordDialogBox = ref;
}

// Reads the password from the remembered dialog, which the button handler has just hidden. If the
// dialog is gone or its field shows an error, no request is sent.
void LobbiesController::RequestJoiningByPassword(const std::string& id) {
    auto* dialog = _passwordDialogBox.Get();
    auto* field = dialog ? dialog->passwordField() : nullptr;
    if (!field || field->HasError()) return;
    Join(id, field->text(), _create_JoinOnDone);
}

void LobbiesController::GetLobbyLevels(const std::string& lobbyId) {
    Main::Dialogs::ShowLobbyLevels(_serviceRunner, _friendlyGamesService, _dialogBoxService, lobbyId);
}

// ---- creating a lobby

void LobbiesController::ShowCreateLobbyDialogBox(DetailsCallback onDone) {
    // The dialog's button delivers just the input, so the callback is kept here until AddLobby
    // succeeds. A later opening replaces it.
    _createOnDone = std::move(onDone);
    auto* dialog = _dialogBoxService ? _dialogBoxService->Get<Main::Dialogs::LobbyCreateDialogBox>(kCreateDialog) : nullptr;
    if (!dialog) return;
    std::weak_ptr<LobbiesController> self = weak_from_this();
    // The handlers hold the controller weakly, so an open dialog does not keep it alive, and a
    // click after its end has no effect.
    dialog->onClickAddLobbyButton = [self](const WebApi::FriednlyGames::Models::CreateLobbyApiInput& input) {
        if (auto c = self.lock()) c->AddLobby(input);
    };
    dialog->onClickLobbyNameButton = [self] {
        if (auto c = self.lock()) c->CreateLobbyNameDialogBox();
    };
    dialog->onClickRolePlayingGameButton = [self] {
        if (auto c = self.lock()) c->CreateRolePlayingNameDialogBox();
    };
    dialog->onClickBuyVipButton = [self] {
        if (auto c = self.lock()) c->CreateBuyVipDialogBox();
    };
    // The name chooser, the setup chooser and AddLobby all find the creation dialog through this
    // reference, so it is set before the dialog is shown and can be clicked.
    _createDialogBox = engine::MakeRef(*dialog);
    dialog->Show();
}

// The names are requested each time the player asks for them, and the chooser opens once they
// arrive. A failure offers a retry that starts over from the request.
void LobbiesController::CreateLobbyNameDialogBox() {
    using Names = Services::FriendlyGames::Models::LobbyNamesServiceOutput;
    std::weak_ptr<LobbiesController> self = weak_from_this();
    RunDecided<Names>(
        *_serviceRunner, "GetLobbyNames", [&](auto keep) { return _friendlyGamesService->GetLobbyNames(std::move(keep)); },
        [self](const ServiceResponse<Names>& response) {
            auto controller = self.lock();
            if (!controller) return;
            // Looked up after the response rather than before the request, because the player may
            // have closed the creation dialog while waiting. In that case a successful answer is
            // dropped without opening a chooser.
            auto* creation = controller->_createDialogBox.Get();
            if (response.isSucceeded && response.output) {
                if (!creation || creation->isHiding()) return;
                auto* chooser = controller->_dialogBoxService->Get<Main::Dialogs::LobbyChooseNameDialogBox>(kChooseNameDialog);
                if (!chooser) return;
                const auto& chosen = creation->selectedLobbyNameData();
                // -1 tells the chooser that no name has been picked yet; otherwise the earlier
                // choice is passed on.
                chooser->SetData(*response.output, chosen ? chosen->id : -1);
                chooser->Show();
                creation->set_lobbyChooseNameDialogBox(chooser);
                return;
            }
            controller->_serviceRunner->PrompRetryOrCancell(response, [self] {
                if (auto c = self.lock()) c->CreateLobbyNameDialogBox();
            });
        });
}

// Follows the same course as the name chooser, with the setups service as its source.
void LobbiesController::CreateRolePlayingNameDialogBox() {
    using Setups = std::vector<Services::Setups::Models::SetupServiceOutput>;
    std::weak_ptr<LobbiesController> self = weak_from_this();
    RunDecided<Setups>(
        *_serviceRunner, "GetSetups", [&](auto keep) { return _setupsService->GetSetups(std::move(keep)); },
        [self](const ServiceResponse<Setups>& response) {
            auto controller = self.lock();
            if (!controller) return;
            auto* creation = controller->_createDialogBox.Get();
            if (response.isSucceeded && response.output) {
                // The chooser belongs to a creation dialog that is still open.
                if (!creation || creation->isHiding()) return;
                auto* chooser =
                    controller->_dialogBoxService->Get<Main::Dialogs::LobbyChooseSetupDialogBox>(kChooseSetupDialog);
                if (!chooser) return;
                const auto& chosen = creation->selectedLobbySetupData();
                // Having no earlier choice is passed as an empty optional here, not as -1 as in
                // the name chooser.
                chooser->SetData(*response.output, chosen ? std::optional<std::int64_t>(chosen->id) : std::nullopt);
                chooser->Show();
                creation->set_lobbyChooseSetupDialogBox(chooser);
                return;
            }
            controller->_serviceRunner->PrompRetryOrCancell(response, [self] {
                if (auto c = self.lock()) c->CreateRolePlayingNameDialogBox();
            });
        });
}

void LobbiesController::CreateBuyVipDialogBox() {
    auto* dialog = _dialogBoxService ? _dialogBoxService->Get<Main::Dialogs::BuyVipDialogBox>(kBuyVipDialog) : nullptr;
    if (!dialog) return;
    const auto data = _startupService ? _startupService->data() : nullptr;
    // The price falls back to 0 when the startup service, its data or the settings are absent, so
    // the dialog opens in any case.
    dialog->SetData(data && data->settings ? data->settings->buyingVipLobbyGem : 0);
    dialog->Show();
}

// The field's error matters only while the switch is on: with the switch off, a leftover error
// does not block creation. If the creation dialog is gone, the check is skipped and the given
// input is sent.
void LobbiesController::AddLobby(const WebApi::FriednlyGames::Models::CreateLobbyApiInput& input) {
    if (auto* creation = _createDialogBox.Get();
        creation && creation->_on_OffSwitch->isOn() && creation->_passwordField->HasError())
        return;
    std::weak_ptr<LobbiesController> self = weak_from_this();
    // Used both for a newly created lobby and for one the player already had. The dialog is hidden
    // before the callback runs, since the callback may leave the page. A dialog that is already
    // hiding is left alone.
    auto entered = [self](const LobbyDetails& details) {
        auto c = self.lock();
        if (!c) return;
        if (auto* creation = c->_createDialogBox.Get(); creation && !creation->isHiding()) creation->Hide();
        if (c->_createOnDone) c->_createOnDone(details);
    };
    RunDecided<LobbyDetails>(
        *_serviceRunner, "AddLobby", [&](auto keep) { return _friendlyGamesService->AddLobby(input, std::move(keep)); },
        [self, input, entered](const ServiceResponse<LobbyDetails>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded && response.output) {
                entered(*response.output);
                return;
            }
            // As in JoinLobby, a success without details becomes Ok and goes to the retry prompt,
            // so the creation dialog stays open behind it.
            switch (response.isSucceeded ? ApiResultCode::Ok : response.resultCode) {
            // The player's own lobby instead: the creation dialog goes as on success.
            case ApiResultCode::TheUserAlreadyHasLobby: controller->GetLobbyDetails(entered); return;
            case ApiResultCode::TheUserAlreadyIsInGame: controller->_applicationService->Restart(); return;
            default:
                // The retry sends the input captured at the first click, not what the dialog holds
                // by then. It does pass through the field check again, which looks at the dialog's
                // current state.
                controller->_serviceRunner->PrompRetryOrCancell(response, [self, input] {
                    if (auto c = self.lock()) c->AddLobby(input);
                });
            }
        });
}

// The refresh waits for the message box to call back, and it is skipped if the controller has
// ended in the meantime.
void LobbiesController::ShowError(const std::string& text) {
    std::weak_ptr<LobbiesController> self = weak_from_this();
    _messageBoxService->Error(text, ServiceRunners::ServiceRunner::ErrorCaption, [self] {
        if (auto c = self.lock()) c->Refresh();
    });
}

// Calling this again replaces the handlers. The old subscriptions are reset before new ones are
// made, so a hub event is forwarded once, not once per call.
void LobbiesController::SetHubActions(std::function<void(const Lobby&)> addedOrUpdated,
                                      std::function<void(const std::string&, const std::string&)> deleted) {
    _lobbyAddedOrUpdated = std::move(addedOrUpdated);
    _lobbyDeleted = std::move(deleted);
    RemoveHubActions();
    // These forwarders capture a plain this, so the subscriptions must not outlive the controller;
    // they are kept in its own scoped members. The handler is looked up when the event arrives,
    // and a null one is skipped.
    _addedOrUpdatedForwarder = _mainHubService->lobbyAddedOrUpdated.SubscribeScoped([this](const Lobby& lobby) {
        if (_lobbyAddedOrUpdated) _lobbyAddedOrUpdated(lobby);
    });
    _removedForwarder =
        _mainHubService->lobbyRemoved.SubscribeScoped([this](std::string id, std::string message) {
            if (_lobbyDeleted) _lobbyDeleted(id, message);
        });
}

// Ends the forwarding but keeps the stored handlers, which then stay unused until SetHubActions
// subscribes again. It also runs before the first subscription, when both forwarders are still
// empty.
void LobbiesController::RemoveHubActions() {
    _addedOrUpdatedForwarder.Reset();
    _removedForwarder.Reset();
}

// Independent of SetHubActions: neither one calls the other, so the page has to switch watching
// and the event handlers separately.
void LobbiesController::WatchingLobbies(bool watching) { _mainHubService->WatchingLobbies(watching); }

// Stops the voice session and nothing else; the hub subscriptions and any open dialogs stay as
// they are.
void LobbiesController::StopClient() {
    _voiceSessionService->Stop();
}

}  // namespace Mafia::Presentation::Main::LobbyPage
