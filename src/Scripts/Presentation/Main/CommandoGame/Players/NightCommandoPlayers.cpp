/*
 * Runs one night step on the seats. SetData clears the step before, stores the new one, starts the
 * actor's countdown, draws the choices already made and binds a tap to the living seats. A tap
 * goes through Tapped, which checks it against the click rules and then either sends a hub call or
 * opens a dialog. Neither path changes a mark: marks are drawn from the model in Mark, and Tapped
 * reads what the seats show to tell a choice from its withdrawal. The stored seats, model and role
 * must therefore belong to the same step.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoNightClickRules.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Rules = CommandoNightClickRules;
using N = Services::HubService::Models::CommandoNightActionType;
using Icon = CommandoPlayerActionViewer::Icon;

void NatoChooseDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void NatoChooseDialogBox::SendIdentifyTheRole(std::int64_t playerId, CommandoGameRole role) {
    // Without a resolved hub service the guess is dropped without a message.
    if (_gameHubService) _gameHubService->IdentifyTheRole(playerId, role);
}

void NightCommandoPlayers::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_natoDialogBox", _natoDialogBox);
    binder.BindOptional("_gunDialogBox", _gunDialogBox);
}

void NightCommandoPlayers::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

// A linear search by user id that skips seats holding no data. It returns null when nobody at the
// table has the id, and the callers test for that.
CommandoPlayer* NightCommandoPlayers::GetPlayer(std::int64_t userId) const {
    for (auto* seat : _players)
        if (seat->playerData() && seat->playerData()->id == userId) return seat;
    return nullptr;
}

std::int64_t NightCommandoPlayers::me() const {
    // Gives 0 while the account service or its data is missing.
    return _accountService && _accountService->data() ? _accountService->data()->userId : 0;
}

void NightCommandoPlayers::HideDialogs() {
    if (_natoDialogBox) _natoDialogBox->SetActive(false);
    if (_gunDialogBox) _gunDialogBox->SetActive(false);
}

// Hides the dialogs and removes the taps, but keeps the stored seats, model and role. SetData
// replaces those at the next step.
void NightCommandoPlayers::ResetValues() {
    HideDialogs();
    _clicks.Clear();
}

void NightCommandoPlayers::SetData(const std::vector<CommandoPlayer*>& players,
                                   const Models::CommandoGameNightActionModel& model,
                                   std::optional<CommandoGameRole> myRole) {
    // Stored because a tap arrives after this call has returned: Tapped and OpenGunDialog read the
    // seats, the step and the role from these members.
    _players = players;
    _nightModel = model;
    _myRole = myRole;
    // A new step: both dialogs closed, the taps of the step before gone, its delays stale.
    HideDialogs();
    _clicks.Begin();
    // When the step's seconds run out the taps come off. This does not close an open dialog, which
    // is why the two dialog steps below schedule their own closing.
    _clicks.Schedule(model.remainingSeconds, [this] { ResetAllOnClicks(); });
    // The answer has three values: empty for an action the rules reject, which is logged and ends
    // the step here; false for a step with a countdown but nobody to choose; true for a step with
    // taps.
    const auto taps = Rules::Taps(model);
    if (!taps) {
        if (_debugger) _debugger->LogError(Rules::kInvalidNightAction);
        return;
    }
    // These two steps use no seat taps and no seat countdown. Returning here rather than at the
    // top still lets them close the dialogs and drop the taps of the step before.
    if (model.type == N::MafiaIntroduce || model.type == N::SelectAction) return;
    // Every actor's countdown, the hostage's too.
    if (auto* own = GetPlayer(me())) own->StartTimer(model.remainingSeconds, model.totalSeconds);
    // A hostage's step ends here, with the timer running but no marks and no taps.
    if (!*taps) return;
    Mark(model);
    // A role guess still open when the time is up is closed, so that it cannot be sent from a step
    // that has ended.
    if (model.type == N::IdentifyTheRole)
        _clicks.ScheduleByServerTime(model.remainingSeconds, [this] {
            if (_natoDialogBox) _natoDialogBox->SetActive(false);
        });
    if (model.type == N::GiveGuns)
        _clicks.ScheduleByServerTime(model.remainingSeconds, [this] {
            if (_gunDialogBox) _gunDialogBox->SetActive(false);
        });
    // Dead seats and seats without data get no tap. The dead flag is read here once for the
    // binding, and Tapped passes it to the rules again from the data the tap brings.
    for (auto* seat : _players)
        if (seat->playerData() && !seat->playerData()->isDead)
            _clicks.Bind(*seat, [this](const Models::CommandoPlayerDataModel& data) { Tapped(data); });
}

// The choices made so far, on their seats; no seat grows.
void NightCommandoPlayers::Mark(const Models::CommandoGameNightActionModel& model) {
    // An id with no seat, or a seat without an action view, is passed over without an error.
    const auto mark = [this](std::int64_t id, Icon icon) {
        if (auto* seat = GetPlayer(id); seat && seat->actionView()) seat->actionView()->SetIcon(icon, true);
    };
    switch (model.type) {
        case N::TakeHostage:
            if (model.takeHostage && model.takeHostage->takingHostagePlayerId)
                mark(*model.takeHostage->takingHostagePlayerId, Icon::hostageTaker);
            break;
        case N::MafiaAim:
            if (model.mafiaAim)
                for (const auto& p : model.mafiaAim->mafiaAimedPlayers)
                    mark(p.playerId, CommandoPlayerActionViewer::ShootIcon(p.rank));
            break;
        case N::IdentifyTheRole:
            // The error is logged only when the seat and its view exist and the view reports that
            // it cannot show the role. A missing seat stays silent here too.
            if (model.identifyRole)
                for (const auto& p : model.identifyRole->identifiedRoles)
                    if (auto* seat = GetPlayer(p.playerId); seat && seat->actionView() &&
                                                            !seat->actionView()->ShowIdentifyTheRole(p.role, p.rank) &&
                                                            _debugger)
                        _debugger->LogError(NatoActionView::kRoleNotFound);
            break;
        case N::ProtectAgainstHostageTaker:
            if (model.protectAgainstHostageTaker)
                for (auto id : model.protectAgainstHostageTaker->protectedPlayerIds) mark(id, Icon::gaurd);
            break;
        case N::ProtectAgainstMafiaShoot:
            if (model.protectAgainstMafiaShoot)
                for (auto id : model.protectAgainstMafiaShoot->protectedPlayerIds) mark(id, Icon::doctor);
            break;
        case N::CitizenAim:
            if (model.citizenAim && model.citizenAim->citizenAimingPlayerId)
                mark(*model.citizenAim->citizenAimingPlayerId, Icon::commando);
            break;
        case N::GiveGuns:
            if (model.giveGun)
                for (const auto& g : model.giveGun->givedGunPlayers)
                    mark(g.playerId, g.hasBullet ? Icon::realBullet : Icon::fakeBullet);
            // Each gun handed out marks its seat as real or blank. OpenGunDialog later reads these
            // marks back to work out what is left to give.
            break;
        case N::InvestigateSide:
            // The answer only once the server knows it.
            if (model.investigateSide && model.investigateSide->investigatedPlayerId && model.investigateSide->shownAsMafia)
                mark(*model.investigateSide->investigatedPlayerId,
                     *model.investigateSide->shownAsMafia ? Icon::detectiveTrue : Icon::detectiveFalse);
            break;
        case N::MafiaIntroduce:
        case N::SelectAction: break;
    }
}

// A tap sends true when the seat's mark is not shown and false when it is; the server echoes.
void NightCommandoPlayers::Tapped(const Models::CommandoPlayerDataModel& data) {
    // Nothing is sent before the first SetData or without a hub.
    if (!_nightModel || !_gameHubService) return;
    auto* seat = GetPlayer(data.id);
    auto* view = seat ? seat->actionView() : nullptr;
    // A seat without a view counts as unmarked, so its tap sends true.
    const auto shown = [view](Icon icon) { return view && view->isActive(icon); };
    const Rules::Target target{.own = data.id == me(), .dead = data.isDead};
    // False whenever the step carries no mafia-shot protection record, so saving oneself needs
    // both the record and its flag.
    const bool saveSelf = _nightModel->protectAgainstMafiaShoot && _nightModel->protectAgainstMafiaShoot->possibleToSaveHimSelf;
    if (!Rules::TapAllowed(_nightModel->type, target, saveSelf)) return;
    auto& hub = *_gameHubService;
    switch (_nightModel->type) {
        // For example, on an unmarked seat shown gives false and the call sends true. Once the
        // mark is on the seat, the next tap sends false and withdraws the choice.
        case N::TakeHostage: hub.TakeHostage(data.id, !shown(Icon::hostageTaker)); break;
        case N::MafiaAim:
            // The tap compares against the icon of my own role's rank, not against any aim on the
            // seat. A role without a rank sends nothing.
            if (const auto rank = Rules::AimRank(_myRole))
                hub.MafiaAim(data.id, !shown(CommandoPlayerActionViewer::ShootIcon(*rank)));
            break;
        case N::IdentifyTheRole:
            // Nothing goes to the hub yet: the dialog receives the player's id and seat number and
            // sends the guess later through SendIdentifyTheRole.
            if (!_natoDialogBox) break;
            _natoDialogBox->SetActive(true);
            _natoDialogBox->Init(data.id, data.number);
            break;
        case N::ProtectAgainstHostageTaker: hub.ProtectAgainstHostageTaker(data.id, !shown(Icon::gaurd)); break;
        case N::ProtectAgainstMafiaShoot: hub.ProtectAgainstMafiaShoot(data.id, !shown(Icon::doctor)); break;
        case N::CitizenAim: hub.CitizenAim(data.id, !shown(Icon::commando)); break;
        case N::GiveGuns: OpenGunDialog(data); break;
        // An investigation has no on or off value, so it cannot be withdrawn by a second tap.
        case N::InvestigateSide: hub.InvestigateSide(data.id); break;
        case N::MafiaIntroduce:
        case N::SelectAction: break;
    }
}

// The choices follow the guns the seats' marks show at the moment of the tap.
void NightCommandoPlayers::OpenGunDialog(const Models::CommandoPlayerDataModel& data) {
    if (!_gunDialogBox) return;
    std::vector<Rules::Gun> guns;
    // Rebuilds the list of handed out guns from the marks. With a real bullet on player 7 and a
    // blank on player 9 it holds {7, true} and {9, false}. Unmarked seats add nothing.
    for (auto* seat : _players) {
        auto* view = seat->actionView();
        if (!seat->playerData() || !view) continue;
        const bool real = view->isActive(Icon::realBullet);
        // A seat showing both marks would be listed once, as real.
        if (real || view->isActive(Icon::fakeBullet)) guns.push_back({.playerId = seat->playerData()->id, .real = real});
    }
    // The rules get the tapped player, whether that is me, and the guns already out. They return
    // which of cancel, real and blank the dialog may offer.
    const auto choices = Rules::GunChoicesFor(data.id, data.id == me(), guns);
    _gunDialogBox->SetActive(true);
    _gunDialogBox->Init(data.id, data.number, choices.cancel, choices.real, choices.blank);
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
