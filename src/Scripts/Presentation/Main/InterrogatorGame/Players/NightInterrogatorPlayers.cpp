/*
 * Runs one night step for the local player. SetData stores the seats, the action and the role,
 * opens a new click step, then asks the click rules whether this role acts. Marks are drawn for
 * actors and onlookers alike; the countdown and the tap handlers are for actors. A later tap reads
 * the stored action and the icons now on the seat, then sends a change to the hub or opens the
 * Nato dialog. The tap itself draws no mark.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/NightInterrogatorPlayers.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNatoChooseDialogBox.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNightClickRules.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

using Rules = InterrogatorNightClickRules;
using Night = Rules::Night;
using Icon = InterrogatorPlayerActionViewer::Icon;

void NightInterrogatorPlayers::BindFields(engine::ui::FieldBinder& binder) {
    // The dialog is optional in the layout, so its users here test the pointer first.
    binder.BindOptional("_natoDialogBox", _natoDialogBox);
}

void NightInterrogatorPlayers::InjectDependencies(engine::DiContainer& container) {
    // A service that does not resolve stays null; the code below tests for that and goes without
    // it.
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _gameHubService = container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

InterrogatorPlayer* NightInterrogatorPlayers::GetPlayer(std::int64_t userId) const {
    // Seats without player data are passed over, and an id that nobody seated holds gives null.
    // Callers must test the result.
    for (auto* seat : _players)
        if (seat->playerData() && seat->playerData()->id == userId) return seat;
    return nullptr;
}

void NightInterrogatorPlayers::HideNatoDialog() {
    if (_natoDialogBox) _natoDialogBox->SetActive(false);
}

// Leaves enlarged seats as they are; ResetAllToDefault shrinks them but does not touch the dialog.
void NightInterrogatorPlayers::ResetValues() {
    HideNatoDialog();
    _clicks.Clear();
}

void NightInterrogatorPlayers::ResetAllToDefault() {
    _clicks.Clear();
    for (auto* seat : _players) seat->Small();
}

void NightInterrogatorPlayers::SetData(const std::vector<InterrogatorPlayer*>& players,
                                       const Models::InterrogatorGameNightActionModel& model,
                                       std::optional<InterrogatorGameRole> myRole) {
    // Kept as copies because taps and delayed calls come after this function has returned, when
    // the arguments may be gone.
    _players = players;
    _nightModel = model;
    _myRole = myRole;
    // A new step: the dialog closed, the clicks of the step before gone, its delays stale.
    HideNatoDialog();
    _clicks.Begin();
    // Scheduled after Begin, so that it belongs to the new step, and before the rules are asked,
    // so that enlarged seats shrink at the end for onlookers too.
    _clicks.Schedule(model.remainingSeconds, [this] { ResetAllToDefault(); });
    // The answer has three cases: none for an invalid action, which is logged and draws nothing;
    // false for a player who sees the marks but may not click; true for one who acts.
    const auto acts = Rules::Acts(model.type, myRole);
    if (!acts) {
        if (_debugger) _debugger->LogError(Rules::kInvalidNightAction);
        return;
    }
    Mark(model);
    // A tap opens the dialog in this action alone, so no other step needs the delayed closing.
    if (model.type == Night::IdentifyTheRole)
        _clicks.ScheduleByServerTime(model.remainingSeconds, [this] { HideNatoDialog(); });
    if (!*acts) return;
    // Without account data the id falls back to 0, and no countdown starts unless a seat holds
    // that id.
    const auto me = _accountService && _accountService->data() ? _accountService->data()->userId : 0;
    if (auto* own = GetPlayer(me)) own->StartTimer(model.remainingSeconds, model.totalSeconds);
    // Living seats are bound whatever the action, the own seat included. Whether a given target is
    // allowed is settled in Tapped.
    for (auto* seat : _players)
        if (seat->playerData() && !seat->playerData()->isDead)
            _clicks.Bind(*seat, [this](const Models::InterrogatorPlayerDataModel& data) { Tapped(data); });
}

// The choices made so far, on their seats; a chosen seat grows (not the researched one).
void NightInterrogatorPlayers::Mark(const Models::InterrogatorGameNightActionModel& model) {
    // An id without a seat, or a seat without an action view, is skipped quietly, so a choice
    // naming such a player does not stop the other marks.
    const auto mark = [this](std::int64_t id, auto&& show, bool grow) {
        auto* seat = GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        show(*seat->actionView());
        if (grow) seat->Big();
    };
    switch (model.type) {
        case Night::Trade:
            if (model.trade)
                for (const auto& p : model.trade->tradedPlayers)
                    mark(p.playerId, [&](auto& v) { v.SetActiveTradeIcon(true, p.isMafia); }, true);
            break;
        case Night::MafiaAim:
            if (model.mafiaAim)
                for (const auto& p : model.mafiaAim->mafiaAimedPlayers)
                    mark(p.playerId, [&](auto& v) { v.SetActiveShootIcon(true, p.rank); }, true);
            break;
        case Night::IdentifyTheRole:
            if (model.identifyRole)
                for (const auto& p : model.identifyRole->identifiedRoles)
                    mark(p.playerId, [&](auto& v) { v.ShowIdentifyTheRole(p.role, p.rank); }, true);
            break;
        case Night::Fraud:
            if (model.fraud && model.fraud->fraudingPlayerId)
                mark(*model.fraud->fraudingPlayerId, [](auto& v) { v.SetIcon(Icon::fraud, true); }, true);
            break;
        case Night::ProtectAgainstMafiaShoot:
            if (model.protectAgainstMafiaShoot)
                for (auto id : model.protectAgainstMafiaShoot->protectedPlayerIds)
                    mark(id, [](auto& v) { v.SetIcon(Icon::doctor, true); }, true);
            break;
        case Night::InvestigateSide:
            // The answer only once the server knows it.
            if (model.investigateSide && model.investigateSide->investigatedPlayerId && model.investigateSide->shownAsMafia)
                mark(*model.investigateSide->investigatedPlayerId,
                     [&](auto& v) {
                         // The condition above tests that an answer exists, not that it is true.
                         // An answer of false therefore still gets here and shows detectiveFalse.
                         v.SetIcon(*model.investigateSide->shownAsMafia ? Icon::detectiveTrue : Icon::detectiveFalse, true);
                     },
                     true);
            break;
        case Night::Interrogate:
            if (model.interrogate)
                for (auto id : model.interrogate->interrogatedPlayerIds)
                    mark(id, [](auto& v) { v.SetIcon(Icon::interrogator, true); }, true);
            break;
        case Night::Research:
            if (model.research && model.research->researchingPlayerId)
                mark(*model.research->researchingPlayerId, [](auto& v) { v.SetIcon(Icon::research, true); }, false);
            break;
        case Night::MafiaIntroduceItself:
        case Night::SelectAction: break;
    }
}

// A click sends true when the seat's mark is not shown and false when it is; the server echoes.
void NightInterrogatorPlayers::Tapped(const Models::InterrogatorPlayerDataModel& data) {
    if (!_nightModel || !_gameHubService) return;
    auto* seat = GetPlayer(data.id);
    auto* view = seat ? seat->actionView() : nullptr;
    // A seat without an action view counts as not marked, so a tap on it sends true.
    const auto shown = [view](Icon icon) { return view && view->isActive(icon); };
    const auto me = _accountService && _accountService->data() ? _accountService->data()->userId : 0;
    const Rules::Target target{.own = data.id == me, .dead = data.isDead};
    // Without a protection record this is false, so the rules are told that saving oneself is not
    // possible.
    const bool saveSelf = _nightModel->protectAgainstMafiaShoot && _nightModel->protectAgainstMafiaShoot->possibleToSaveHimSelf;
    if (!Rules::TapAllowed(_nightModel->type, target, saveSelf)) return;
    auto& hub = *_gameHubService;
    switch (_nightModel->type) {
        // The mark can be either of two icons, so both must be hidden for the tap to send true. If
        // one is shown, the tap takes the trade back.
        case Night::Trade: hub.Trade(data.id, !shown(Icon::tradeTeamate) && !shown(Icon::nextTradeTeamate)); break;
        case Night::MafiaAim:
            // Compares with the icon of the local role's own rank. A mark set by a teammate of
            // another rank does not turn this tap into a withdrawal.
            hub.MafiaAim(data.id, !shown(InterrogatorPlayerActionViewer::ShootIcon(Rules::AimRank(_myRole))));
            break;
        case Night::IdentifyTheRole:
            // Nothing is sent to the hub here: the tap hands the player's id and seat number to
            // the dialog. Without a dialog the tap does nothing.
            if (!_natoDialogBox) break;
            _natoDialogBox->SetActive(true);
            _natoDialogBox->Init(data.id, data.number);
            break;
        case Night::Fraud: hub.Fraud(data.id, !shown(Icon::fraud)); break;
        case Night::ProtectAgainstMafiaShoot: hub.ProtectAgainstMafiaShoot(data.id, !shown(Icon::doctor)); break;
        // The call carries no on or off value, so a second tap sends the same request again and
        // withdraws nothing.
        case Night::InvestigateSide: hub.InvestigateSide(data.id); break;
        case Night::Interrogate: hub.Interrogate(data.id, !shown(Icon::interrogator)); break;
        case Night::Research: hub.Research(data.id, !shown(Icon::research)); break;
        case Night::MafiaIntroduceItself:
        case Night::SelectAction: break;
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
