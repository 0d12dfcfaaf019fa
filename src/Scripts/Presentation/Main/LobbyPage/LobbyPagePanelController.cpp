/*
 * Runs the lobby room's logic behind the panel: it keeps the lobby's details, fills the seats from
 * them, sends the players' requests and follows the main hub. Enter stores the lobby, and
 * SetHubActions then brings in pushed details, which replace the model and redraw the seats.
 * Requests to the services go through RunOperation, which turns each response into success, a
 * forced exit, a restart, entering the game or a retry prompt. The voice rows are kept beside the
 * model, because rows and seats can change in either order and are matched again after each
 * change. Callbacks hold the controller weakly, so a late answer finds nothing to act on.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanelController.hpp"

#include "Scripts/Presentation/Main/Dialogs/BannedUsersDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RemoveLobbyDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyManagerOptionsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/UserInLobbyDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPlayerItemView.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Engine.hpp"
#include "engine/voice/VoiceChatSystem.hpp"

#include <map>
#include <set>
#include <utility>

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::ApiResultCode;
using Domain::Enums::LobbyUserType;
using Domain::Enums::SetupType;
using Services::Infrastructure::ServiceResponse;

// Only stores the services. Subscribing has to wait for SetHubActions, because weak_from_this
// gives an empty pointer until a shared_ptr owns the controller, and handlers made here would
// never run.
LobbyPagePanelController::LobbyPagePanelController(
    std::shared_ptr<Services::Account::IAccountService> accountService,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
    std::shared_ptr<Services::Navigation::INavigationService> navigationService,
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::HubService::ICommandoGameHubService> commandoGameHubService,
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogatorGameHubService,
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService,
    std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
    std::shared_ptr<Services::Users::IUsersService> usersService,
    std::shared_ptr<Services::Application::IApplicationService> applicationService,
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService)
    : _accountService(std::move(accountService)),
      _messageBoxService(std::move(messageBoxService)),
      _serviceRunner(std::move(serviceRunner)),
      _dialogBoxService(std::move(dialogBoxService)),
      _friendlyGamesService(std::move(friendlyGamesService)),
      _voiceChatService(std::move(voiceChatService)),
      _navigationService(std::move(navigationService)),
      _mainHubService(std::move(mainHubService)),
      _commandoGameHubService(std::move(commandoGameHubService)),
      _interrogatorGameHubService(std::move(interrogatorGameHubService)),
      _rolePlayingGameHubService(std::move(rolePlayingGameHubService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _usersService(std::move(usersService)),
      _applicationService(std::move(applicationService)),
      _sceneExecutorService(std::move(sceneExecutorService)) {}

LobbyPagePanelController::~LobbyPagePanelController() = default;

// Wraps an action so that it can outlive the controller: the closure keeps a weak pointer and does
// nothing once the controller is gone. While the action runs, the locked pointer keeps the
// controller alive, even if the action closes the room. Dialog buttons and retries are built with
// it, so they form no ownership cycle.
LobbyPagePanelController::Action LobbyPagePanelController::Guarded(std::function<void(LobbyPagePanelController&)> action) {
    return [weak = weak_from_this(), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

void LobbyPagePanelController::Log(const std::string& text) const {
    if (_serviceRunner) _serviceRunner->engine().log().Error(text);
}

Services::Dialogs::DialogBox* LobbyPagePanelController::userDialog() const { return _userDialog.Get(); }
Services::Dialogs::DialogBox* LobbyPagePanelController::lobbyManagerDialog() const { return _lobbyManagerDialog.Get(); }

// ---- details and seats

void LobbyPagePanelController::Enter(const LobbyDetails& details) { lobbyDetailsModel = details; }

// Picks the layout's entries that the lobby needs: the two moderator seats and one seat for each
// required player. With requiredUserCount 5 and a layout of 8 entries, entries 0 to 6 are kept and
// entry 7 is skipped, since 7 - 2 = 5 is not below 5. Without a lobby the plan is empty.
std::vector<LobbyPagePanelController::SeatPlace> LobbyPagePanelController::PlanSeats(const SeatLayout& layout,
                                                                                   std::size_t seatCount) const {
    std::vector<SeatPlace> plan;
    if (!lobbyDetailsModel) return plan;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        // The cast to a signed type comes before the subtraction. In size_t, 0 - 2 would wrap to a
        // huge number and the two moderator seats would be skipped.
        if (static_cast<long long>(i) - 2 >= lobbyDetailsModel->requiredUserCount) continue;
        // Later entries would lack a seat as well, so the loop ends here and the places planned so
        // far are still returned.
        if (i >= seatCount) {
            Log("The lobby room has no seat " + std::to_string(i) + " for its layout");
            break;
        }
        // The layout entry's z is not a depth: it carries the seat's scale.
        plan.push_back({.seat = i, .x = layout[i].x, .y = layout[i].y, .scale = layout[i].z});
    }
    return plan;
}

// Redraws the seats from the model. Each seat is emptied first, so a member who left or moved does
// not stay behind, and with no lobby the room simply ends up empty.
void LobbyPagePanelController::ShowPlayers() {
    for (auto* seat : players) seat->SetNull();
    if (!lobbyDetailsModel) return;
    // Seats 0 and 1 belong to the moderators, so players fill the room from index 2, in the order
    // of the users list.
    std::size_t next = 2;
    for (const auto& user : lobbyDetailsModel->users) {
        // A ghost takes no seat, so GetPlayer finds nothing for one, while MyUser still does, as
        // it searches the model.
        if (user.type == LobbyUserType::Ghost) continue;
        if (user.type == LobbyUserType::Moderator) {
            const auto position = user.moderatorPosition.value_or(0);
            const auto index = static_cast<std::size_t>(position - 1);
            // Position 1 maps to seat 0 and position 2 to seat 1. A missing position becomes 0,
            // whose index wraps to a huge value; the range test stands first, so that index is
            // never used. When two moderators claim the same position, the first in the list keeps
            // the seat and the other is logged and left out.
            if (position < 1 || position > 2 || index >= players.size() || players[index]->data()) {
                Log("The moderator " + std::to_string(user.id) + " has no free moderator seat (position " +
                    (user.moderatorPosition ? std::to_string(*user.moderatorPosition) : std::string("none")) + ")");
                continue;
            }
            SetPlayer(*players[index], user);
            continue;
        }
        if (next >= players.size()) {
            Log("The lobby room has no seat left for the member " + std::to_string(user.id));
            continue;
        }
        SetPlayer(*players[next++], user);
    }
    // Has to follow the seating: voice ids are matched to seated members, and the seats have just
    // been emptied and filled anew.
    SetVoiceIdOnPlayers();
}

void LobbyPagePanelController::Refresh() {
    ShowPlayers();
    if (onSetButtons) onSetButtons();
}

// The main hub pushes the details of lobbies the room does not show: only its own lobby's
// change the room.
void LobbyPagePanelController::LobbyDetailsPushed(const LobbyDetails& details) {
    if (!lobbyDetailsModel || lobbyDetailsModel->id != details.id) {
        Log("The lobby room ignored the details of another lobby (" + details.id + ")");
        return;
    }
    // Only details whose id equals the shown lobby's get here, so the update cannot turn the room
    // into another lobby.
    SetDataAndRefresh(details);
}

// Takes new details for the room. The marks are read from the seats before anything else, because
// Refresh empties those seats on its way.
void LobbyPagePanelController::SetDataAndRefresh(const LobbyDetails& details) {
    // The marks live on the seated members; a running one survives the update.
    std::map<std::int64_t, std::pair<bool, bool>> marks;
    for (auto* seat : players)
        if (seat->data()) marks[seat->data()->id] = {seat->data()->like, seat->data()->dislike};
    lobbyDetailsModel = details;
    // Only members who were seated before get their marks back; a newcomer keeps the values that
    // came with the details.
    for (auto& user : lobbyDetailsModel->users)
        if (auto it = marks.find(user.id); it != marks.end()) std::tie(user.like, user.dislike) = it->second;
    Refresh();
    // Listeners receive the details as they were passed in, without the carried-over marks. They
    // are told last, when the model and the seats already agree.
    if (onLobbyDetailsUpdated) onLobbyDetailsUpdated(details);
}

// Puts a member on a seat and wires its click. The handler holds the controller weakly, because
// the controller keeps the seats in its list and may be gone before them.
void LobbyPagePanelController::SetPlayer(LobbyPlayerItemView& seat, const User& user) {
    seat.accountService = _accountService;
    seat.sceneExecutorService = _sceneExecutorService;
    seat.Set(user);
    seat.onClick = [weak = weak_from_this()](const std::optional<User>& clicked) {
        if (auto self = weak.lock()) self->ClickOnPlayer(clicked);
    };
}

// Finds a member by seat, not by the users list. Ghosts and members left without a seat give null,
// so callers must test the result.
LobbyPlayerItemView* LobbyPagePanelController::GetPlayer(std::int64_t userId) const {
    for (auto* seat : players)
        if (seat->data() && seat->data()->id == userId) return seat;
    return nullptr;
}

// The local player's entry in the lobby, or null without a lobby, without account data or when the
// player is not in the list. The pointer leads into lobbyDetailsModel, so it must not be kept
// across anything that replaces the model.
const LobbyPagePanelController::User* LobbyPagePanelController::MyUser() const {
    if (!lobbyDetailsModel) return nullptr;
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return nullptr;
    for (const auto& user : lobbyDetailsModel->users)
        if (user.id == account->userId) return &user;
    return nullptr;
}

// Opens the menu for a clicked member. The lobby manager gets the management dialog for anybody
// else; other players, and the manager clicking their own seat, get the plain one with profile and
// report. An empty seat does nothing.
void LobbyPagePanelController::ClickOnPlayer(const std::optional<User>& clicked) {
    if (!clicked) return;
    // A copy, because the dialog's actions run later, when the seat may already hold somebody
    // else.
    const User member = *clicked;
    const auto* me = MyUser();
    // Builds a button action that closes its dialog before doing the work, so that a prompt or
    // dialog raised by the work does not appear under it. The dialog is looked up again through
    // the Ref at the press, and the work runs even if the dialog is gone.
    auto hideThen = [](Services::Dialogs::DialogBox* dialog, Action then) {
        auto ref = dialog ? engine::MakeRef(*dialog) : engine::Ref<Services::Dialogs::DialogBox>();
        return [ref, then = std::move(then)] {
            if (auto* d = ref.Get()) d->Hide();
            if (then) then();
        };
    };
    auto profile = Guarded([member](LobbyPagePanelController& c) { c.GetStats(member); });
    auto report = Guarded([member](LobbyPagePanelController& c) {
        if (auto* dialog = Dialogs::ReportDialogBox::Open(*c._dialogBoxService, member.displayName, member.id,
                                                          Dialogs::ReportDialogBox::kLobbyReasons))
            c._reportDialog = engine::MakeRef(static_cast<Services::Dialogs::DialogBox&>(*dialog));
    });
    if (me && me->type == LobbyUserType::LobbyManager && member.id != me->id) {
        auto* dialog = _dialogBoxService->Get<Dialogs::LobbyManagerOptionsDialogBox>("LobbyManagerOptionsDialogBox");
        if (!dialog) return;
        _lobbyManagerDialog = engine::MakeRef(static_cast<Services::Dialogs::DialogBox&>(*dialog));
        const bool isModerator = member.type == LobbyUserType::Moderator;
        const auto id = member.id;
        // The first three flags and the first three actions follow the same order: first moderator
        // seat, second moderator seat, remove moderator. A moderator gives false, false, true and
        // any other member true, true, false. Changing the order of one list means changing the
        // other.
        dialog->SetCaption(member.displayName)
            .SetButtons(!isModerator, !isModerator, isModerator, true, true, true)
            .SetActions(hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.SetModerator(id, 1); })),
                        hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.SetModerator(id, 2); })),
                        hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.RemoveModerator(id); })),
                        hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.Kick(id); })),
                        hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.Ban(id); })),
                        hideThen(dialog, Guarded([id](LobbyPagePanelController& c) { c.TransferOwnership(id); })),
                        hideThen(dialog, profile), hideThen(dialog, report));
        dialog->Show();
        return;
    }
    auto* dialog = _dialogBoxService->Get<Dialogs::UserInLobbyDialogBox>("UserInLobbyDialogBox");
    if (!dialog) return;
    _userDialog = engine::MakeRef(static_cast<Services::Dialogs::DialogBox&>(*dialog));
    dialog->SetCaption(member.displayName).SetActions(hideThen(dialog, profile), hideThen(dialog, report));
    dialog->Show();
}

// Forgets the lobby. Afterwards pushed details are ignored, GetPlayer finds nobody and
// StartGameHub does nothing. The hub subscriptions stay; RemoveHubActions drops those.
void LobbyPagePanelController::SetNullData() {
    lobbyDetailsModel.reset();
    players.clear();
    _playersVoiceIdModel.clear();
}

// ---- operations

template <class T, class Start>
void LobbyPagePanelController::RunOperation(const char* tag, Start start, Rules rules,
                                            std::function<void(const ServiceResponse<T>&)> onSuccess, Action retry,
                                            Action onCancel) {
    using Response = ServiceResponse<T>;
    // Decides what a response means under the caller's rules. The branches run in order, so a code
    // that the rules count as success never reaches a prompt or an exit. After a forced exit, a
    // restart or entering the game, neither onSuccess nor onCancel is called.
    auto decide = [weak = weak_from_this(), rules, onSuccess = std::move(onSuccess), retry = std::move(retry),
                   onCancel = std::move(onCancel)](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        const auto code = response.resultCode;
        // Prompt::Retry offers no way out but trying again, and an onCancel is then ignored.
        // Otherwise the player may cancel, and onCancel runs only if the caller gave one.
        auto prompt = [&] {
            if (rules.prompt == Prompt::Retry)
                self->_serviceRunner->PrompRetry(response, retry);
            else if (onCancel)
                self->_serviceRunner->PrompRetryOrCancell(response, retry, onCancel);
            else
                self->_serviceRunner->PrompRetryOrCancell(response, retry);
        };
        // Success here can also be a failed response with a tolerated code, so onSuccess must not
        // rely on the response having an output.
        if (response.isSucceeded || (rules.code51IsSuccess && code == ApiResultCode::TheTargetUserIsNotInLobby) ||
            (rules.on52 == On52::Succeeded && code == ApiResultCode::TheUserIsNotInLobby)) {
            if (onSuccess) onSuccess(response);
        } else if (code == ApiResultCode::TheUserIsNotInLobby && rules.on52 == On52::NotInLobbyBox) {
            self->TheUserIsNotInLobbyMessageBox();
        } else if (code == ApiResultCode::TheUserAlreadyIsInGame && rules.on43 == On43::Restart) {
            self->_applicationService->Restart();
        } else if (code == ApiResultCode::TheUserAlreadyIsInGame && rules.on43 == On43::EnterGame) {
            // The player is already in a running game, so the room connects to that game's hub,
            // just as it does when the hub announces a start.
            self->StartGameHub(Domain::Enums::GameType::Friendly);
        } else {
            prompt();
        }
    };
    ServiceRunners::RunStep<Response>(_serviceRunner, tag, false, std::move(start), std::move(decide));
}

// Asks for a member's statistics and passes them to onGetStats. Both special codes only lead to a
// prompt, so a look at a profile never closes the room or restarts the application.
void LobbyPagePanelController::GetStats(const User& user) {
    const auto id = user.id;
    RunOperation<Stats>(
        "GetStats", [service = _usersService, id](auto callback) { return service->GetStats(id, callback); },
        {.on52 = On52::Retry, .on43 = On43::Retry},
        [weak = weak_from_this()](const ServiceResponse<Stats>& response) {
            auto self = weak.lock();
            if (self && self->onGetStats && response.output) self->onGetStats(*response.output);
        },
        Guarded([user](LobbyPagePanelController& c) { c.GetStats(user); }));
}

// Sends the ready state and, on success, writes it into the model at once, so the buttons and
// seats change without waiting for pushed details. onDone runs before the redraw.
void LobbyPagePanelController::SetReady(bool ready, Action onDone) {
    RunOperation<void>(
        "SetReadyState", [service = _friendlyGamesService, ready](auto callback) { return service->SetReadyState(ready, callback); },
        {.on43 = On43::EnterGame},
        [weak = weak_from_this(), ready, onDone](const ServiceResponse<>&) {
            auto self = weak.lock();
            if (!self) return;
            if (self->lobbyDetailsModel) {
                const auto* me = self->MyUser();
                // MyUser returns a const pointer, so the entry is searched again to be changed.
                // Only isReady is written, which leaves the pointer valid during the loop.
                for (auto& user : self->lobbyDetailsModel->users)
                    if (me && user.id == me->id) user.isReady = ready;
            }
            if (onDone) onDone();
            self->Refresh();
        },
        Guarded([ready, onDone](LobbyPagePanelController& c) { c.SetReady(ready, onDone); }));
}

// Success needs no action here: the room moves on when the hub's gameStarted message reaches
// StartGameHub, the same road the other members take.
void LobbyPagePanelController::StartGame() {
    RunOperation<void>(
        "StartGame", [service = _friendlyGamesService](auto callback) { return service->StartGame(callback); }, {},
        nullptr, Guarded([](LobbyPagePanelController& c) { c.StartGame(); }));
}

// A target who is no longer in the lobby counts as success, since that is the result the kick was
// meant to have. The seat is not cleared here; it changes when new details arrive.
void LobbyPagePanelController::Kick(std::int64_t userId, Action onDone) {
    RunOperation<void>(
        "KickFromLobby", [service = _friendlyGamesService, userId](auto callback) { return service->KickFromLobby(userId, callback); },
        {.code51IsSuccess = true}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([userId, onDone](LobbyPagePanelController& c) { c.Kick(userId, onDone); }));
}

// The true asks for the ban itself, as the service call takes the wanted state.
void LobbyPagePanelController::Ban(std::int64_t userId, Action onDone) {
    RunOperation<void>(
        "ChangeUserBanneStatus",
        [service = _friendlyGamesService, userId](auto callback) { return service->ChangeUserBanneStatus(userId, true, callback); },
        {.on43 = On43::Retry}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([userId, onDone](LobbyPagePanelController& c) { c.Ban(userId, onDone); }));
}

// The position is 1 or 2 and decides the seat: ShowPlayers puts position 1 on seat 0 and position
// 2 on seat 1. It is not checked here, so callers must keep to that range.
void LobbyPagePanelController::SetModerator(std::int64_t userId, std::int32_t position, Action onDone) {
    RunOperation<void>(
        "SetModerator",
        [service = _friendlyGamesService, userId, position](auto callback) { return service->SetModerator(userId, position, callback); },
        {}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([userId, position, onDone](LobbyPagePanelController& c) { c.SetModerator(userId, position, onDone); }));
}

void LobbyPagePanelController::RemoveModerator(std::int64_t userId, Action onDone) {
    RunOperation<void>(
        "RemoveModerator", [service = _friendlyGamesService, userId](auto callback) { return service->RemoveModerator(userId, callback); },
        {}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([userId, onDone](LobbyPagePanelController& c) { c.RemoveModerator(userId, onDone); }));
}

// The model is left alone, so ClickOnPlayer goes on treating the local player as manager until new
// details change the type.
void LobbyPagePanelController::TransferOwnership(std::int64_t userId, Action onDone) {
    RunOperation<void>(
        "TransferOwnership",
        [service = _friendlyGamesService, userId](auto callback) { return service->TransferOwnership(userId, callback); }, {},
        [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([userId, onDone](LobbyPagePanelController& c) { c.TransferOwnership(userId, onDone); }));
}

// The id and the reason are copied into the retry, so a second attempt sends the same text even
// after the dialog that supplied it has closed.
void LobbyPagePanelController::RemoveLobby(const std::string& lobbyId, const std::string& reason, Action onDone) {
    RunOperation<void>(
        "RemoveLobby",
        [service = _friendlyGamesService, lobbyId, reason](auto callback) { return service->RemoveLobby(lobbyId, reason, callback); },
        {.on43 = On43::Retry}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([lobbyId, reason, onDone](LobbyPagePanelController& c) { c.RemoveLobby(lobbyId, reason, onDone); }));
}

// A response without a list opens the dialog with an empty one, and the dialog is shown before
// onDone runs.
void LobbyPagePanelController::GetBannedUsers(Action onDone) {
    using List = std::vector<Services::FriendlyGames::Models::BannedUserServiceOutput>;
    RunOperation<List>(
        "GetBannedUsers", [service = _friendlyGamesService](auto callback) { return service->GetBannedUsers(callback); }, {},
        [weak = weak_from_this(), onDone](const ServiceResponse<List>& response) {
            auto self = weak.lock();
            if (!self) return;
            self->ShowBannedUsersDialogBox(response.output.value_or(List{}));
            if (onDone) onDone();
        },
        Guarded([onDone](LobbyPagePanelController& c) { c.GetBannedUsers(onDone); }));
}

void LobbyPagePanelController::ShowBannedUsersDialogBox(
    const std::vector<Services::FriendlyGames::Models::BannedUserServiceOutput>& list) {
    // The dialog unbans by itself.
    if (auto* dialog = _dialogBoxService->Get<Dialogs::BannedUsersDialogBox>("BannedUsersDialogBox"))
        dialog->CreateBannedUser(list).Show();
}

void LobbyPagePanelController::ShowRemoveLobbyDialogBox() {
    auto* dialog = _dialogBoxService->Get<Dialogs::RemoveLobbyDialogBox>("RemoveLobbyDialogBox");
    if (!dialog) return;
    // The reason as typed when the confirmed dialog closes.
    dialog->onClick = [weak = weak_from_this(), ref = engine::MakeRef(*dialog)] {
        auto self = weak.lock();
        auto* removal = ref.Get();
        // The lobby's id is read at the click, not when the dialog opens, so after SetNullData no
        // removal is sent.
        if (self && removal && self->lobbyDetailsModel) self->RemoveLobby(self->lobbyDetailsModel->id, removal->reason());
    };
    dialog->Show();
}

// Fetches the lobby's levels and shows them in their dialog. A failure offers only a retry,
// without cancel, and a success without output shows empty levels.
void LobbyPagePanelController::GetLobbyLevels(const std::string& lobbyId) {
    using Levels = Services::FriendlyGames::Models::LobbyLevelServiceOutput;
    RunOperation<Levels>(
        "GetLobbyLevels", [service = _friendlyGamesService, lobbyId](auto callback) { return service->GetLobbyLevels(lobbyId, callback); },
        {.on52 = On52::Retry, .on43 = On43::Retry, .prompt = Prompt::Retry},
        [weak = weak_from_this()](const ServiceResponse<Levels>& response) {
            auto self = weak.lock();
            if (!self) return;
            if (auto* dialog = self->_dialogBoxService->Get<Dialogs::LobbyLevelsDialogBox>("LobbyLevelsDialogBox")) {
                self->_lobbyLevelsDialogBox = engine::MakeRef(static_cast<Services::Dialogs::DialogBox&>(*dialog));
                dialog->Show();
                // Shown first, then given the levels.
                auto levels = response.output.value_or(Levels{});
                dialog->SetLevelsInof(levels);
            }
        },
        Guarded([lobbyId](LobbyPagePanelController& c) { c.GetLobbyLevels(lobbyId); }));
}

// Leaves the lobby and calls onDone to close the room. onDone is passed twice, for success and for
// cancel, so a failed leave cannot trap the player in the room. Being out of the lobby already
// counts as success. If the player turns out to be in a game, onDone is not called and the game's
// hub is started instead.
void LobbyPagePanelController::Leave(Action onDone) {
    RunOperation<void>(
        "LeaveLobby", [service = _friendlyGamesService](auto callback) { return service->LeaveLobby(callback); },
        {.on52 = On52::Succeeded, .on43 = On43::EnterGame}, [onDone](const ServiceResponse<>&) { if (onDone) onDone(); },
        Guarded([onDone](LobbyPagePanelController& c) { c.Leave(onDone); }), onDone);
}

// ---- forced back and the hub's messages

void LobbyPagePanelController::Back() {
    // Forces the room shut after a kick, a removal or a lost membership. No leave request is sent
    // from here. The voice session stops first, then the room's dialogs close, and navigation goes
    // back last.
    StopNetwork(nullptr);
    // Dialogs already on their way out are skipped, so they are not hidden a second time.
    for (auto* ref : {&_userDialog, &_lobbyManagerDialog, &_reportDialog, &_lobbyLevelsDialogBox})
        if (auto* dialog = ref->Get(); dialog && !dialog->isHiding()) dialog->Hide();
    // Callers that explain the exit raise their message box after Back; raised before it, the new
    // box could be the last one and be hidden right here.
    if (auto* box = _messageBoxService->lastMessageBox(); box && !box->isHiding()) box->Hide();
    if (!profilePageOpend) {
        // A fresh room holds the back key off for a short time. The block is lifted here so that a
        // kick within that time does not leave navigation blocked after the room has gone.
        _navigationService->set_Blocked(false);
        NabigationServiceBack();
    } else {
        // With the member's profile open over the room, a step back would close the profile
        // instead, so the flag only records that the room still has to go.
        isActiveBack = true;
    }
}

void LobbyPagePanelController::NabigationServiceBack() { _navigationService->Back(); }

// The order matters: Back hides the last message box, so the error is raised after it.
void LobbyPagePanelController::TheUserIsNotInLobbyMessageBox() {
    Back();
    _messageBoxService->Error(NotInLobbyText, ErrorCaption, nullptr);
}

void LobbyPagePanelController::LobbyDeletedMessageBox(const std::string& id, const std::string& message) {
    // The hub's removal message names a lobby, and one for another lobby must not close this room.
    // The test comes before Back, since closing may clear the model.
    if (!lobbyDetailsModel || lobbyDetailsModel->id != id) return;
    Back();
    _messageBoxService->Error(message.empty() ? LobbyRemovedText : message, ErrorCaption, nullptr);
}

// Marks the member's seat when the hub reports a like. The mark goes on the seat and not into the
// model, which is why SetDataAndRefresh collects marks from the seats.
void LobbyPagePanelController::Like(std::int64_t userId) {
    if (auto* seat = GetPlayer(userId)) seat->SetLike(true);
}

void LobbyPagePanelController::Dislike(std::int64_t userId) {
    if (auto* seat = GetPlayer(userId)) seat->SetDislike(true);
}

void LobbyPagePanelController::PlayerIsSpeaking(std::int64_t userId, bool isSpeaking) {
    if (auto* seat = GetPlayer(userId)) seat->SetIsSpeaking(isSpeaking);
}

// Only tells the hub; no seat is marked here. Marks are set by the hub's liked message through
// Like.
void LobbyPagePanelController::SendLike() { _mainHubService->Like(); }

void LobbyPagePanelController::SendDislike() { _mainHubService->Dislike(); }

// The action is passed on without a weak guard, so the caller must make sure it can still run
// after the room has closed.
void LobbyPagePanelController::DelayedRun(std::function<void()> action, float delay) {
    _sceneExecutorService->DelayedRun(std::move(action), delay);
}

engine::ScopedSubscription LobbyPagePanelController::OnVoiceClientConnect(std::function<void()> action) {
    return _voiceSessionService->OnEveryConnect(std::move(action));
}

// Subscribes the room to the main hub and to the voice room. Old subscriptions are dropped first,
// so calling it twice does not handle a message twice. The handlers hold the controller weakly, as
// the hub is shared and can outlive the room.
void LobbyPagePanelController::SetHubActions() {
    RemoveHubActions();
    auto& hub = *_mainHubService;
    auto weak = weak_from_this();
    _hubActions.push_back(hub.kickedFromLobby.SubscribeScoped([weak] {
        if (auto self = weak.lock()) self->Back();
    }));
    _hubActions.push_back(hub.lobbyRemoved.SubscribeScoped([weak](std::string id, std::string message) {
        if (auto self = weak.lock()) self->LobbyDeletedMessageBox(id, message);
    }));
    _hubActions.push_back(hub.lobbyDetailsUpdated.SubscribeScoped([weak](const LobbyDetails& details) {
        if (auto self = weak.lock()) self->LobbyDetailsPushed(details);
    }));
    _hubActions.push_back(hub.gameStarted.SubscribeScoped([weak](Domain::Enums::GameType gameType) {
        if (auto self = weak.lock()) self->StartGameHub(gameType);
    }));
    _hubActions.push_back(hub.usersVoiceDataReceived.SubscribeScoped([weak](const std::vector<VoiceRow>& list) {
        if (auto self = weak.lock()) self->UsersVoiceDataReceived(list);
    }));
    _hubActions.push_back(hub.playerIsSpeaking.SubscribeScoped([weak](std::int64_t id, bool speaking) {
        if (auto self = weak.lock()) self->PlayerIsSpeaking(id, speaking);
    }));
    _hubActions.push_back(hub.liked.SubscribeScoped([weak](std::int64_t id) {
        if (auto self = weak.lock()) self->Like(id);
    }));
    _hubActions.push_back(hub.disliked.SubscribeScoped([weak](std::int64_t id) {
        if (auto self = weak.lock()) self->Dislike(id);
    }));
    // Rows can arrive before a member's voice player does, so each entry to the voice room
    // triggers a new mute check. Without a voice system there is nothing to listen to.
    if (auto* comms = _voiceChatService->comms())
        _playerEnteredRoom = comms->playerEnteredRoom.SubscribeScoped(
            [weak](const engine::voice::VoicePlayerPtr&, const std::string&) {
                if (auto self = weak.lock()) self->OnPlayerEnteredRoom();
            });
}

// Clearing the list ends the hub subscriptions it holds. The voice room's subscription is kept
// apart and needs its own reset.
void LobbyPagePanelController::RemoveHubActions() {
    _hubActions.clear();
    _playerEnteredRoom.Reset();
}

// ---- voice

void LobbyPagePanelController::MuteMySelf() {
    // The room opens before the voice client connects, so there is no local voice player yet:
    // the broadcast itself is muted, so that nobody hears the player before a press.
    if (auto me = _voiceChatService->myUser())
        _voiceChatService->Mute(me);
    else if (auto* broadcast = _voiceChatService->broadcast())
        broadcast->set_mute(true);
}

// Push-to-talk pressed: opens the microphone, then tells the hub. Before the voice client is
// connected it does neither, so the hub is not told of speech that nobody could hear.
void LobbyPagePanelController::ActiveVoice() {
    if (!_voiceSessionService->isConnected()) return;
    _voiceChatService->UnMute(_voiceChatService->myUser());
    _mainHubService->SetSpeaking(true);
}

void LobbyPagePanelController::DectiveVoice() {
    if (!_voiceSessionService->isConnected()) return;
    _voiceChatService->Mute(_voiceChatService->myUser());
    _mainHubService->SetSpeaking(false);
}

void LobbyPagePanelController::MuteAll() { _voiceChatService->MuteAll(); }

// Each message replaces the whole set of voice rows. The rows are kept, because ShowPlayers needs
// them again whenever the seats are rebuilt.
void LobbyPagePanelController::UsersVoiceDataReceived(const std::vector<VoiceRow>& list) {
    _playersVoiceIdModel = list;
    // SetVoiceIdOnPlayers only writes ids that are in the rows, so without this step a member
    // missing from the new list would keep the old id.
    for (auto* seat : players) seat->set_voiceId("");
    SetVoiceIdOnPlayers();
}

void LobbyPagePanelController::SetVoiceIdOnPlayers() {
    for (const auto& row : _playersVoiceIdModel)
        if (auto* seat = GetPlayer(row.userId)) seat->set_voiceId(row.voiceId);
    ReconcileConnectedVoicePlayers();
}

// Decides which remote voices are heard: only those whose voice id belongs to a seated member. If
// the rows give user 7 the id "a" and user 9 the id "b", and only user 7 has a seat, "a" is
// unmuted and "b" muted. With no rows at all, every remote voice is muted.
void LobbyPagePanelController::ReconcileConnectedVoicePlayers() {
    auto* comms = _voiceChatService->comms();
    if (!comms) return;
    std::set<std::string> allowed;
    for (const auto& row : _playersVoiceIdModel)
        if (!row.voiceId.empty() && GetPlayer(row.userId)) allowed.insert(row.voiceId);
    for (const auto& player : comms->players()) {
        // The local player is left out, because push-to-talk decides that mute; touching it here
        // could open the microphone without a press.
        if (!player || player->isLocal()) continue;
        if (allowed.contains(player->name()))
            _voiceChatService->UnMute(player);
        else
            _voiceChatService->Mute(player);
    }
}

void LobbyPagePanelController::OnPlayerEnteredRoom() { ReconcileConnectedVoicePlayers(); }

// The action runs once the client is down, or at once when none runs.
void LobbyPagePanelController::StopNetwork(Action onClientDisconnect) { _voiceSessionService->Stop(std::move(onClientDisconnect)); }

// Finds the hub that serves the lobby's mode, or null when no mode matches the setup type. The
// result is a plain pointer without ownership, meant for use at once and not for keeping.
Services::HubService::IHubService* LobbyPagePanelController::ModeHub(SetupType setupType) const {
    const auto* mode = Game::Table::FindGameMode(setupType);
    return mode ? mode->hub({_rolePlayingGameHubService, _interrogatorGameHubService, _commandoGameHubService}).get() : nullptr;
}

void LobbyPagePanelController::StartGameHub(Domain::Enums::GameType gameType) {
    // A ranked game is entered by the search page's own road.
    if (gameType != Domain::Enums::GameType::Friendly || !lobbyDetailsModel) return;
    // Starts the hub of the lobby's own mode; a setup type without a hub leaves the player in the
    // room. The change to the table is not made here, as it waits for that hub's connection.
    if (auto* hub = ModeHub(lobbyDetailsModel->setupType)) hub->StartHub(nullptr);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
