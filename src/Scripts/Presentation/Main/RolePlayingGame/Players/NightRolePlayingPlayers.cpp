/*
 * Runs the local player's night turn on the seats. SetData stores the seats and the model, clears
 * the previous turn, schedules the reset and lets RunType choose the row for the action type. A
 * row starts the player's timer, binds taps to seats, draws choices already known to the server
 * and may schedule the removal of its icons. Most taps just send a call to the hub or open a
 * dialog, while picks of two or three players first collect marks on the seats. The seats' icons
 * thus double as the state that later taps read.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoChooseDialogBox.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

namespace {

using Hub = Services::HubService::IRolePlayingGameHubService;
using Mark = Services::HubService::HubCall<std::int64_t, bool> Hub::*;
using Send = Services::HubService::HubCall<std::int64_t> Hub::*;
using Icon = RolePlayingPlayerActionViewer::Icon;

// Some records have no blocked flag, the jailkeeper's for one. The check is made at compile time,
// so the same row code serves them and treats them as not blocked.
template <class R>
bool BlockedOf(const std::optional<R>& r) {
    if constexpr (requires { r->blocked; })
        return r && r->blocked;
    else
        return false;
}

// Gives none both for an absent record and for a record type without this field, so Draw can take
// the result directly.
template <class R>
std::optional<std::int64_t> TargetOf(const std::optional<R>& r) {
    if constexpr (requires { r->targetPlayerId; })
        return r ? r->targetPlayerId : std::nullopt;
    else
        return std::nullopt;
}

// Unlike the two helpers above, this one has no fallback for record types: it compiles only for
// records that have the list.
template <class R>
std::vector<std::int64_t> TargetsOf(const std::optional<R>& r) {
    return r ? r->targetPlayerIds : std::vector<std::int64_t>{};
}

// Ranks 1 to 5 map to consecutive icons, so rank 3 gives firstShoot + 2. The five shoot icons must
// stay together and in order in the enum. Any other rank has no icon and its shot is not drawn.
std::optional<Icon> ShotIcon(std::int32_t rank) {
    if (rank < 1 || rank > 5) return std::nullopt;
    return static_cast<Icon>(Icon::firstShoot + (rank - 1));
}

}  // namespace

NightRolePlayingPlayers::NightRolePlayingPlayers() : _clicks(*this) {}

// Both dialogs are looked up under the page, beside this object. A page without one leaves the
// pointer null, and the code that uses a dialog checks for that.
void NightRolePlayingPlayers::Awake() {
    auto* page = gameObject().parent();
    auto* gun = page ? page->FindChild("_gunDialogBox") : nullptr;
    auto* nato = page ? page->FindChild("_natoDialogBox") : nullptr;
    _gunDialogBox = gun ? gun->GetComponent<RolePlayingGunDialogBox>() : nullptr;
    _natoDialogBox = nato ? nato->GetComponent<RolePlayingNatoChooseDialogBox>() : nullptr;
}

void NightRolePlayingPlayers::InjectDependencies(engine::DiContainer& container) {
    // TryResolve lets a service be absent: the log and account lookups below check for it before
    // use.
    InjectServices(container.TryResolve<Hub>(), container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::Debugger::IDebuggerService>());
}

void NightRolePlayingPlayers::InjectServices(std::shared_ptr<Hub> gameHubService,
                                             std::shared_ptr<Services::Account::IAccountService> accountService,
                                             std::shared_ptr<Services::Debugger::IDebuggerService> debugger) {
    _gameHubService = std::move(gameHubService);
    _accountService = std::move(accountService);
    _debugger = std::move(debugger);
}

void NightRolePlayingPlayers::Log(const std::string& text) const {
    if (_debugger) _debugger->LogError(text);
}

// Seats with no player data count as neither living nor dead and are left out, so callers may read
// playerData() of the result unchecked.
std::vector<RolePlayingPlayer*> NightRolePlayingPlayers::GetAlivePlayers() const {
    std::vector<RolePlayingPlayer*> out;
    for (auto* seat : _players)
        if (seat->playerData() && !seat->playerData()->isDead) out.push_back(seat);
    return out;
}

// Returns null for an id that has no seat. Empty seats are skipped before their id is read.
RolePlayingPlayer* NightRolePlayingPlayers::GetPlayer(std::int64_t userId) const {
    for (auto* seat : _players)
        if (seat->playerData() && seat->playerData()->id == userId) return seat;
    return nullptr;
}

// Without account data no seat counts as the player's own, so the checks that exclude oneself do
// not apply then.
bool NightRolePlayingPlayers::IsMine(const DataModel& data) const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account && account->userId == data.id;
}

// Removes the taps and closes both dialogs, since an open dialog would still offer a choice from
// the turn before. Seat sizes and icons are not touched here.
void NightRolePlayingPlayers::ResetValues() {
    _clicks.Clear();
    if (_natoDialogBox) _natoDialogBox->SetActive(false);
    if (_gunDialogBox) _gunDialogBox->SetActive(false);
}

// The end of the turn: no more taps, and the seats enlarged by Draw go back to small. Icons are
// left to the cleanups that individual rows schedule.
void NightRolePlayingPlayers::ResetAllToDefault() {
    _clicks.Clear();
    for (auto* seat : _players) seat->Small();
}

void NightRolePlayingPlayers::SetData(std::vector<RolePlayingPlayer*> players, std::shared_ptr<const NightModel> model,
                                      std::optional<Domain::Enums::RolePlayingGameRole>) {
    _players = std::move(players);
    _nightModel = std::move(model);
    // The old turn is dropped before anything new is scheduled or bound. With the order reversed,
    // the Clear in ResetValues would also hit the new turn's taps.
    _clicks.Begin();
    ResetValues();
    // A null model ends here with taps cleared and dialogs closed. Begin, CleanUp and RunType
    // dereference the model without a check and rely on this return.
    if (!_nightModel) return;
    _clicks.Schedule(_nightModel->remainingSeconds, [this] { ResetAllToDefault(); });
    RunType();
}

// Starts the timer on the player's own seat even when the action is blocked, so a blocked player
// still sees the turn pass. The result tells the row whether to go on to taps and drawing.
bool NightRolePlayingPlayers::Begin(bool blocked) {
    if (const auto account = _accountService ? _accountService->data() : nullptr)
        if (auto* own = GetPlayer(account->userId)) own->StartTurn(_nightModel->remainingSeconds, _nightModel->totalSeconds);
    return !blocked;
}

// Each seat gets the same handler, which learns the seat from the data passed to it. Living leaves
// out the dead; Every includes them, as the mortician's and necromancer's rows need.
void NightRolePlayingPlayers::BindTaps(Clickable clickable, const Tap& tap) {
    for (auto* seat : _players) {
        if (!seat->playerData()) continue;
        if (clickable == Clickable::Living && seat->playerData()->isDead) continue;
        _clicks.Bind(*seat, tap);
    }
}

// Ids come from the server and may be absent or match no seat; such a draw is skipped and the
// remaining ones continue. Enlarged seats stay big until ResetAllToDefault.
void NightRolePlayingPlayers::Draw(std::optional<std::int64_t> id, Icon icon, bool enlarge) {
    if (!id) return;
    auto* seat = GetPlayer(*id);
    if (!seat || !seat->actionView()) return;
    seat->actionView()->SetIcon(icon, true);
    if (enlarge) seat->Big();
}

void NightRolePlayingPlayers::Draws(const std::vector<std::int64_t>& ids, Icon icon, bool enlarge) {
    for (auto id : ids) Draw(id, icon, enlarge);
}

// The icons are moved into the callback because it runs after the row has returned. It goes
// through the seats held at that moment and turns the icons off on all of them, whoever was
// chosen.
void NightRolePlayingPlayers::CleanUp(std::vector<Icon> icons) {
    _clicks.Schedule(_nightModel->remainingSeconds, [this, icons = std::move(icons)] {
        for (auto* seat : _players)
            if (seat->actionView())
                for (auto icon : icons) seat->actionView()->SetIcon(icon, false);
    });
}

// The drawn icon is the record of the current choice, so a seat without a view counts as not
// chosen.
bool NightRolePlayingPlayers::Shows(const DataModel& data, Icon icon) const {
    auto* seat = GetPlayer(data.id);
    return seat && seat->actionView() && seat->actionView()->isActive(icon);
}

std::size_t NightRolePlayingPlayers::CountMarked(Icon icon) const {
    std::size_t n = 0;
    for (auto* seat : GetAlivePlayers())
        if (seat->actionView() && seat->actionView()->isActive(icon)) ++n;
    return n;
}

// The icon is read when the tap comes, not when it is bound. A tap on an unmarked seat sends true,
// on a marked one false. The tap itself draws nothing.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::Toggle(std::function<void(std::int64_t, bool)> send,
                                                             Icon icon) const {
    return [this, send = std::move(send), icon](const DataModel& data) { send(data.id, !Shows(data, icon)); };
}

// Only the icon of the player's own rank counts. For a player of rank 1, a seat showing just the
// rank 2 icon is not yet his target, so a tap sends true. With no rank, or one outside 1 to 5,
// each tap sends true.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::ShotToggle(std::function<void(std::int64_t, bool)> send,
                                                                 std::optional<std::int32_t> rank) const {
    return [this, send = std::move(send), rank](const DataModel& data) {
        const auto icon = rank ? ShotIcon(*rank) : std::nullopt;
        send(data.id, !(icon && Shows(data, *icon)));
    };
}

// A gunsmith hands out at most two guns a night, at most one with a real bullet and never a real
// bullet to himself; a seat that holds a gun may be changed or emptied.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::GunDialog() {
    return [this](const DataModel& data) {
        if (data.isDead || !_gunDialogBox) return;
        const auto holds = [](RolePlayingPlayer* seat) {
            return seat && seat->actionView() &&
                   (seat->actionView()->isActive(Icon::fakeBullet) || seat->actionView()->isActive(Icon::realBullet));
        };
        // The hand-out so far is counted from the icons over all seats. The tapped seat is
        // included, so a real bullet it already holds also sets realGiven.
        std::size_t holding = 0;
        bool realGiven = false;
        for (auto* seat : _players) {
            if (holds(seat)) ++holding;
            if (seat->actionView() && seat->actionView()->isActive(Icon::realBullet)) realGiven = true;
        }
        const bool tappedHolds = holds(GetPlayer(data.id));
        const bool cancel = tappedHolds;
        // With two guns out, just their holders can still be changed. For example, with one real
        // and one blank given, a tap on the blank's holder offers cancel and blank but no real
        // bullet.
        const bool blank = tappedHolds || holding < 2;
        const bool real = !IsMine(data) && !realGiven && (holding < 2 || tappedHolds);
        _gunDialogBox->Init(static_cast<int>(_players.size()), data.id, data.number, cancel, real, blank);
        _gunDialogBox->SetActive(true);
    };
}

// Opens the dialog for another living player; the guess itself is made there. The seat count goes
// along with the target's id and number.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::GuessRoleDialog() {
    return [this](const DataModel& data) {
        if (IsMine(data) || data.isDead || !_natoDialogBox) return;
        _natoDialogBox->Init(data.id, data.number, static_cast<int>(_players.size()));
        _natoDialogBox->SetActive(true);
    };
}

// The first tap marks a seat locally and sends nothing; a second tap on that seat unmarks it. A
// tap on another seat sends both ids, first marked seat first, and leaves the new seat undrawn.
// With two seats marked, a tap on either calls withdraw if the row gave one; other taps do
// nothing.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::PairPick(Icon icon,
                                                               std::function<void(std::int64_t, std::int64_t)> send,
                                                               std::function<void()> withdraw) {
    return [this, icon, send = std::move(send), withdraw = std::move(withdraw)](const DataModel& data) {
        if (IsMine(data)) return;
        auto* tapped = GetPlayer(data.id);
        if (!tapped || !tapped->actionView()) return;
        // Marks are gathered again at each tap, so no separate list of picks has to be kept in
        // step with the icons.
        std::vector<RolePlayingPlayer*> marked;
        for (auto* seat : GetAlivePlayers())
            if (seat->actionView() && seat->actionView()->isActive(icon)) marked.push_back(seat);
        const bool onMarked = std::find(marked.begin(), marked.end(), tapped) != marked.end();
        if (marked.empty()) {
            tapped->actionView()->SetIcon(icon, true);
        } else if (marked.size() == 1) {
            if (onMarked)
                tapped->actionView()->SetIcon(icon, false);
            else
                send(marked.front()->playerData()->id, data.id);
        } else if (marked.size() == 2 && withdraw && onMarked) {
            withdraw();
        }
    };
}

// Like PairPick with one more pick: the first two are local marks that can be taken back, and a
// tap on a third seat sends all three ids. Once three seats are marked, taps have no effect.
NightRolePlayingPlayers::Tap NightRolePlayingPlayers::TriplePick() {
    return [this](const DataModel& data) {
        if (IsMine(data)) return;
        auto* tapped = GetPlayer(data.id);
        if (!tapped || !tapped->actionView()) return;
        std::vector<RolePlayingPlayer*> marked;
        for (auto* seat : GetAlivePlayers())
            if (seat->actionView() && seat->actionView()->isActive(Icon::nostradamus)) marked.push_back(seat);
        const bool onMarked = std::find(marked.begin(), marked.end(), tapped) != marked.end();
        if (marked.size() < 2) {
            // With none or one marked, a tap simply flips the seat: a new seat becomes marked and
            // the marked one is cleared.
            tapped->actionView()->SetIcon(Icon::nostradamus, !onMarked);
        } else if (marked.size() == 2) {
            if (onMarked)
                tapped->actionView()->SetIcon(Icon::nostradamus, false);
            else
                _gameHubService->SelectPlayersByNostradamus(marked[0]->playerData()->id, marked[1]->playerData()->id,
                                                            data.id);
        }
    };
}

// The row helpers below capture by reference and run before this method returns. The taps outlive
// it, so those take the hub pointer and the call by value.
void NightRolePlayingPlayers::RunType() {
    using T = Models::RolePlayingGameNightActionType;
    const auto& m = *_nightModel;
    auto* hub = _gameHubService.get();
    // Two adapters turn a hub member function into a handler: `send` for calls taking an id alone,
    // `mark` for calls that also take the new on or off state.
    const auto send = [hub](Send call) -> Tap { return [hub, call](const DataModel& d) { (hub->*call)(d.id); }; };
    const auto mark = [hub](Mark call) { return [hub, call](std::int64_t id, bool v) { (hub->*call)(id, v); }; };

    // One target toggled by its icon: the choice drawn, the icons cleaned up when the row asks.
    const auto toggleRow = [&](const auto& r, Mark call, Icon icon, bool enlarge, bool cleanUp,
                               Clickable clickable = Clickable::Living) {
        // A blocked player leaves here with the timer running, no taps bound and no earlier choice
        // drawn.
        if (!Begin(BlockedOf(r))) return;
        BindTaps(clickable, Toggle(mark(call), icon));
        Draw(TargetOf(r), icon, enlarge);
        if (cleanUp) CleanUp({icon});
    };
    // An investigation sent at once; the answer drawn when it came with its target.
    const auto investigation = [&](const auto& r, Send call, std::optional<bool> answer) {
        if (!Begin(BlockedOf(r))) return;
        BindTaps(Clickable::Living, send(call));
        // Both parts are needed: a target without an answer would have no icon to choose. The icon
        // shows the answer's true or false, whatever question the role asked.
        if (TargetOf(r) && answer) Draw(TargetOf(r), *answer ? Icon::detectiveTrue : Icon::detectiveFalse, true);
        CleanUp({Icon::detectiveTrue, Icon::detectiveFalse});
    };
    // Two kinds of seats are drawn: the chosen one keeps its size, and those the server reveals
    // are enlarged.
    const auto seen = [&](const auto& r, Send call, Icon targetIcon, Icon shownIcon) {
        if (!Begin(BlockedOf(r))) return;
        BindTaps(Clickable::Living, send(call));
        Draw(TargetOf(r), targetIcon, false);
        if (r) Draws(r->shownPlayerIds, shownIcon, true);
        CleanUp({shownIcon});
    };
    // Team shots have no blocked flag, so the turn starts in any case. Each member's shot is drawn
    // with the icon of that member's rank, letting the team see who aims where.
    const auto shots = [&](const auto& r, Mark call) {
        Begin(false);
        BindTaps(Clickable::Living, ShotToggle(mark(call), r ? std::optional<std::int32_t>(r->rank) : std::nullopt));
        if (r)
            for (const auto& shot : r->shots)
                if (auto icon = ShotIcon(shot.rank)) Draw(shot.targetPlayerId, *icon, true);
    };
    // Seats the server already has are drawn as marked, so PairPick continues from them: with two
    // drawn, the next useful tap is a withdrawal.
    const auto pair = [&](const auto& r, Icon icon, std::function<void(std::int64_t, std::int64_t)> pairCall,
                          std::function<void()> withdraw, bool cleanUp) {
        if (!Begin(BlockedOf(r))) return;
        BindTaps(Clickable::Living, PairPick(icon, std::move(pairCall), std::move(withdraw)));
        Draws(TargetsOf(r), icon, true);
        if (cleanUp) CleanUp({icon});
    };
    // The field is a pointer to member, so one helper reads the differently named answers. An
    // absent record gives none, the same as an answer still to come.
    const auto answerOf = [](const auto& r, auto field) -> std::optional<bool> { return r ? (*r).*field : std::nullopt; };

    switch (m.type) {
        case T::InvestigateByCop:
            return investigation(m.cop, &Hub::InvestigateByCop, answerOf(m.cop, &Models::CopActionResponse::shownAsMafia));
        case T::InvestigateByMentalist:
            return pair(m.mentalist, Icon::mentalist,
                        [hub](std::int64_t a, std::int64_t b) { hub->InvestigateByMentalist(a, b); }, nullptr, true);
        case T::InvestigateByMortician:
            if (!Begin(BlockedOf(m.mortician))) return;
            // Dead seats are bound as well, since the default Living choice would leave them out.
            BindTaps(Clickable::Every, send(&Hub::InvestigateByMortician));
            Draw(TargetOf(m.mortician), Icon::mortician, true);
            return CleanUp({Icon::mortician});
        case T::InvestigateByNeapolitan:
            return investigation(m.neapolitan, &Hub::InvestigateByNeapolitan,
                                 answerOf(m.neapolitan, &Models::NeapolitanActionResponse::shownAsVanillaCitizen));
        case T::InvestigateByVanillaCop:
            return investigation(m.vanillaCop, &Hub::InvestigateByVanillaCop,
                                 answerOf(m.vanillaCop, &Models::VanillaCopActionResponse::shownAsVanilla));
        // The two flags in these rows are enlarge and cleanUp: here the chosen seat is enlarged
        // and its icon is not scheduled for removal.
        case T::BlockRole: return toggleRow(m.roleblocker, &Hub::MarkAsBlockRole, Icon::blockRole, true, false);
        case T::CorruptGun: return toggleRow(m.saboteur, &Hub::MarkAsCorruptGun, Icon::corruptGun, true, false);
        case T::GiveArmor: return toggleRow(m.armorsmith, &Hub::MarkAsGiveArmor, Icon::armor, true, true);
        case T::GiveGun:
            if (!Begin(BlockedOf(m.gunsmith))) return;
            BindTaps(Clickable::Living, GunDialog());
            if (m.gunsmith)
                for (const auto& given : m.gunsmith->givedGunPlayers)
                    Draw(given.playerId, given.hasBullet ? Icon::realBullet : Icon::fakeBullet, false);
            // The dialog is closed along with the icons, so it cannot stay open past the turn.
            // Both bullet icons are cleared on each seat because either may have been given.
            return _clicks.ScheduleByServerTime(m.remainingSeconds, [this] {
                if (_gunDialogBox) _gunDialogBox->SetActive(false);
                for (auto* seat : _players)
                    if (seat->actionView()) {
                        seat->actionView()->SetIcon(Icon::realBullet, false);
                        seat->actionView()->SetIcon(Icon::fakeBullet, false);
                    }
            });
        case T::Hypnotize: return toggleRow(m.hypnotist, &Hub::MarkAsHypnotize, Icon::hypnotize, true, true);
        case T::Imprison: return toggleRow(m.jailkeeper, &Hub::MarkAsImprison, Icon::imprison, true, true);
        case T::LinkByCupid:
            return pair(m.cupid, Icon::cupid, [hub](std::int64_t a, std::int64_t b) { hub->MarkAsLinkByCupid(a, b); },
                        [hub] { hub->UnMarkAsLinkByCupid(); }, true);
        case T::Masonize: return toggleRow(m.masonizer, &Hub::MarkAsMasonize, Icon::masonize, true, false);
        case T::ProtectAgainstShot:
            if (!Begin(BlockedOf(m.doctor))) return;
            // One tap toggles one player, yet several may be protected, so the list is drawn
            // instead of a single target.
            BindTaps(Clickable::Living, Toggle(mark(&Hub::MarkAsProtectAgainstShot), Icon::doctor));
            return Draws(TargetsOf(m.doctor), Icon::doctor, true);
        case T::Revive:
            return toggleRow(m.necromancer, &Hub::MarkAsRevive, Icon::revive, true, true, Clickable::Every);
        case T::SelectPlayersByNostradamus:
            Begin(false);
            BindTaps(Clickable::Living, TriplePick());
            return Draws(TargetsOf(m.nostradamus), Icon::nostradamus, true);
        case T::Sew: return toggleRow(m.tailor, &Hub::MarkAsSew, Icon::sew, true, false);
        case T::ShotByMafia: return shots(m.mafiaShot, &Hub::MarkAsShotByMafia);
        case T::ShotBySerialKiller: return shots(m.serialKillerShot, &Hub::MarkAsShotBySerialKiller);
        case T::ShotByStrongman: return toggleRow(m.strongman, &Hub::MarkAsShotByStrongman, Icon::strongman, true, true);
        case T::ShotByVigilante: return toggleRow(m.vigilante, &Hub::MarkAsShotByVigilante, Icon::vigilante, true, true);
        case T::Silence: return toggleRow(m.silencer, &Hub::MarkAsSilence, Icon::silence, true, true);
        case T::Trade: return toggleRow(m.yakuza, &Hub::MarkAsTrade, Icon::trade, true, false);
        case T::Track: return seen(m.tracker, &Hub::Track, Icon::tracked, Icon::trackerTargeted);
        case T::Watch: return seen(m.watcher, &Hub::Watch, Icon::watched, Icon::watcherTargeted);
        // The talking phases have no seat action: they return before Begin, so no timer starts and
        // no tap is bound.
        case T::MafiaCommunication:
        case T::SerialKillerCommunication:
        case T::MasonCommunication: return;
        case T::ShotByMafiaStrongman:
            return toggleRow(m.mafiaStrongman, &Hub::MarkAsShotByMafiaStrongman, Icon::mafiaStrongman, true, false);
        case T::ProtectAgainShotByMafiaDoctor:
            return toggleRow(m.mafiaDoctor, &Hub::MarkAsProtectAgainstShotByMafiaDoctor, Icon::mafiaDoctor, true, true);
        case T::Convert: return toggleRow(m.converter, &Hub::MarkAsConvert, Icon::converter, true, false);
        case T::Priest: return toggleRow(m.priest, &Hub::MarkAsPriest, Icon::priest, true, true);
        case T::GuessRole:
            if (!Begin(BlockedOf(m.roleGuesser))) return;
            BindTaps(Clickable::Living, GuessRoleDialog());
            // A guess is drawn when both its player and its role are known; the seat then shows
            // the guessed role in place of an icon.
            if (m.roleGuesser && m.roleGuesser->targetPlayerId && m.roleGuesser->guessedRole)
                if (auto* seat = GetPlayer(*m.roleGuesser->targetPlayerId); seat && seat->actionView())
                    seat->actionView()->ShowIdentifyTheRole(*m.roleGuesser->guessedRole);
            // The list is passed even without a record, as an empty one, so the call is made on
            // each unblocked guess turn.
            if (_natoDialogBox)
                _natoDialogBox->SetAvailableRoles(m.roleGuesser ? m.roleGuesser->availableRoles
                                                                : std::vector<Domain::Enums::RolePlayingGameRole>{});
            return _clicks.ScheduleByServerTime(m.remainingSeconds, [this] {
                if (_natoDialogBox) _natoDialogBox->SetActive(false);
            });
        // Drawn without enlarging the seat, and no icon removal is scheduled.
        case T::ShotByCommando: return toggleRow(m.commando, &Hub::MarkAsShotByCommando, Icon::commando, false, false);
        case T::ProtectAgainstRoleblocker:
            Begin(false);
            BindTaps(Clickable::Living, Toggle(mark(&Hub::MarkAsProtectAgainstRoleblocker), Icon::guard));
            return Draws(TargetsOf(m.guard), Icon::guard, true);
        case T::Fraud:
            if (!Begin(BlockedOf(m.fraudster))) return;
            BindTaps(Clickable::Living, Toggle(mark(&Hub::MarkAsFraud), Icon::fraud));
            // Read by name because TargetOf looks for targetPlayerId, which this record does not
            // have; it would compile and give none.
            return Draw(m.fraudster ? m.fraudster->fraudingPlayerId : std::nullopt, Icon::fraud, true);
        case T::InvestigateByJournalist:
            return investigation(m.journalist, &Hub::InvestigateByJournalist,
                                 answerOf(m.journalist, &Models::JournalistActionResponse::shownAsMafia));
        case T::Interrogate:
            return pair(m.interrogator, Icon::interrogator,
                        [hub](std::int64_t a, std::int64_t b) { hub->MarkAsInterrogate(a, b); },
                        [hub] { hub->UnMarkAsInterrogate(); }, true);
        case T::Research: return toggleRow(m.researcher, &Hub::MarkAsResearch, Icon::research, false, false);
    }
    // Every case above returns, so this is reached just for a type value with no case. The switch
    // has no default, which lets a compiler warn when a new enum member is not handled.
    Log(kUnknownType);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
