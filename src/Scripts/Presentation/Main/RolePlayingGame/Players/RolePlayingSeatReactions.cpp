/*
 * Draws night choices and their results as icons on the seats' action views. The constructor
 * subscribes a handler to each hub message, and all of them work through a small Marks helper.
 * They differ in what they clear first: the icon on every seat, one rank of it, or nothing, which
 * decides whether a new mark replaces the old or joins it. No marks are stored here; the seats
 * themselves are the state, so the order of clearing and showing matters. The seat manager must
 * outlive this object, as the handlers refer to it.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatReactions.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

namespace {

using Hub = Services::HubService::IRolePlayingGameHubService;
using Icon = RolePlayingPlayerActionViewer::Icon;
using Id = std::int64_t;

// The marks on one seat each: the newest choice moves the icon.
constexpr std::array<std::pair<engine::Event<Id, bool> Hub::*, Icon>, 18> kOneTarget = {{
    {&Hub::markedAsTrade, Icon::trade},
    {&Hub::markedAsRevive, Icon::revive},
    {&Hub::markedAsSew, Icon::sew},
    {&Hub::markedAsShotByStrongman, Icon::strongman},
    {&Hub::markedAsShotByVigilante, Icon::vigilante},
    {&Hub::markedAsSilence, Icon::silence},
    {&Hub::markedAsBlockRole, Icon::blockRole},
    {&Hub::markedAsCorruptGun, Icon::corruptGun},
    {&Hub::markedAsGiveArmor, Icon::armor},
    {&Hub::markedAsHypnotize, Icon::hypnotize},
    {&Hub::markedAsImprison, Icon::imprison},
    {&Hub::markedAsMasonize, Icon::masonize},
    {&Hub::markedAsConvert, Icon::converter},
    {&Hub::markedAsShotByMafiaStrongman, Icon::mafiaStrongman},
    {&Hub::markedAsProtectAgainstShotByMafiaDoctor, Icon::mafiaDoctor},
    {&Hub::markedAsPriest, Icon::priest},
    {&Hub::markedAsResearch, Icon::research},
    {&Hub::markedAsFraud, Icon::fraud},
}};

// These share one handler because their answer is the same yes or no, drawn with the same two
// icons.
constexpr std::array<engine::Event<Id, bool> Hub::*, 4> kAnswers = {
    &Hub::investigatedByCop, &Hub::investigatedByVanillaCop, &Hub::investigatedByNeapolitan,
    &Hub::investigatedByJournalist};

// Cheap to copy into each handler: it holds only a reference, so all copies act on the same seats.
class Marks {
public:
    explicit Marks(RolePlayingPlayers& seats) : _seats(seats) {}

    // Every handler asks this first, so a moderator's seats get none of these marks. It is asked
    // per message, not once at subscription, so a change of moderator counts from the next
    // message.
    bool Hidden() const { return _seats.AmIModerator(); }
    RolePlayingPlayerActionViewer* View(Id id) const {
        auto* seat = _seats.GetPlayer(id);
        return seat ? seat->actionView() : nullptr;
    }
    // An id without a seat, or a seat without an action view, is skipped quietly. This can enlarge
    // a seat but never shrinks one; shrinking is left to Clear.
    void Show(Id id, Icon icon, bool value, bool enlarge) const {
        auto* seat = _seats.GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        seat->actionView()->SetIcon(icon, value);
        if (enlarge) seat->Big();
    }
    // Hides the icon on every seat in use and returns each to its normal size.
    void Clear(Icon icon) const {
        // Every seat shrinks, whichever icon had enlarged it, so a target must be enlarged after
        // this call and not before.
        for (auto* seat : _seats.GetAllPlayers()) {
            if (seat->actionView()) seat->actionView()->SetIcon(icon, false);
            seat->Small();
        }
    }
    // Empty when there are no night seats, no night model, or no part for that role in it. An
    // empty result is not equal to 1, so the caller then leaves the existing icons alone.
    std::optional<std::int32_t> MaxProtect(bool doctor) const {
        const auto* night = _seats.nightPlayers();
        const auto& model = night ? night->nightModel() : nullptr;
        if (!model) return std::nullopt;
        if (doctor) return model->doctor ? std::optional(model->doctor->maxProtectCount) : std::nullopt;
        return model->guard ? std::optional(model->guard->maxProtectCount) : std::nullopt;
    }

private:
    RolePlayingPlayers& _seats;
};

// Relies on the five shot icons being consecutive enumerators that start at firstShoot: rank 1
// adds 0 and rank 5 adds 4. Ranks such as 0 or 6 give nothing, which keeps the cast inside that
// run.
std::optional<Icon> ShotIcon(std::int32_t rank) {
    if (rank < 1 || rank > 5) return std::nullopt;
    return static_cast<Icon>(Icon::firstShoot + (rank - 1));
}

}  // namespace

RolePlayingSeatReactions::RolePlayingSeatReactions(RolePlayingPlayers& seats, Hub& hub) {
    const Marks marks(seats);
    auto& subs = _subscriptions;

    // The icon is copied by an init-capture because a C++17 lambda cannot capture a structured
    // binding by name.
    for (const auto& [event, icon] : kOneTarget)
        subs.push_back((hub.*event).SubscribeScoped([marks, icon = icon](Id id, bool active) {
            if (marks.Hidden()) return;
            // Clearing first is what moves the mark: true for player 4 and then for player 7
            // leaves only 7 with the icon. An inactive message clears it from every seat, whatever
            // id it names.
            marks.Clear(icon);
            marks.Show(id, icon, active, active);
        }));

    // Protections that may cover several players: the icon moves only when one is allowed.
    const auto protection = [marks](Icon icon, bool doctor) {
        return [marks, icon, doctor](Id id, bool protecting) {
            if (marks.Hidden()) return;
            // The limit is read on each message, since the night model can change. With a limit of
            // 2, protecting 3 and then 5 shows both icons, and a later false for 3 removes only
            // the icon on 3.
            if (marks.MaxProtect(doctor) == 1) marks.Clear(icon);
            marks.Show(id, icon, protecting, doctor ? protecting : true);
        };
    };
    subs.push_back(hub.markedAsProtectAgainstShot.SubscribeScoped(protection(Icon::doctor, true)));
    subs.push_back(hub.markedAsProtectAgainstRoleblocker.SubscribeScoped(protection(Icon::guard, false)));

    // Ranked aims: only the icon of the message's rank moves.
    const auto aim = [marks, &seats](Id target, std::int32_t rank, bool aiming) {
        if (marks.Hidden()) return;
        // Only seats bearing this rank's icon are touched. When rank 2 moves from seat 3 to seat
        // 8, a rank 1 aim on seat 5 keeps its icon and size.
        if (const auto icon = ShotIcon(rank))
            for (auto* seat : seats.GetAllPlayers())
                if (seat->actionView() && seat->actionView()->isActive(*icon)) {
                    seat->actionView()->SetActiveShootIcon(false, rank);
                    seat->Small();
                }
        // A withdrawn aim is finished by the clearing above, which goes by rank and does not need
        // the target id.
        if (!aiming) return;
        if (auto* seat = seats.GetPlayer(target); seat && seat->actionView()) {
            seat->actionView()->SetActiveShootIcon(true, rank);
            seat->Big();
        }
    };
    subs.push_back(hub.markedAsShotByMafia.SubscribeScoped(aim));
    subs.push_back(hub.markedAsShotBySerialKiller.SubscribeScoped(aim));
    // This message carries no rank, so a single icon moves and the ranked handler does not fit.
    subs.push_back(hub.markedAsShotByCommando.SubscribeScoped([marks](Id target, bool aiming) {
        if (marks.Hidden()) return;
        marks.Clear(Icon::commando);
        if (aiming) marks.Show(target, Icon::commando, true, true);
    }));

    // Marks on two or three seats, all shown.
    const auto several = [marks](Icon icon, std::vector<Id> ids) {
        if (marks.Hidden()) return;
        // Cleared once, before the loop: clearing per id would wipe the seats just marked. After
        // {2, 3}, a message with {2, 5} leaves 2 and 5. An id without a seat does not stop the
        // others.
        marks.Clear(icon);
        for (auto id : ids) marks.Show(id, icon, true, true);
    };
    subs.push_back(hub.markedAsLinkByCupid.SubscribeScoped([several](Id a, Id b) { several(Icon::cupid, {a, b}); }));
    subs.push_back(hub.investigatedByMentalist.SubscribeScoped(
        [several](Id a, Id b, bool) { several(Icon::mentalist, {a, b}); }));
    subs.push_back(
        hub.markedAsInterrogate.SubscribeScoped([several](Id a, Id b) { several(Icon::interrogator, {a, b}); }));
    subs.push_back(hub.playersSelectedByNostradamus.SubscribeScoped(
        [several](Id a, Id b, Id c, bool) { several(Icon::nostradamus, {a, b, c}); }));
    // One seat only, but the same replace-and-enlarge steps fit. The role and side in the message
    // are not drawn here.
    subs.push_back(hub.investigatedByMortician.SubscribeScoped(
        [several](Id id, Domain::Enums::RolePlayingGameRole, Domain::Enums::RolePlayingSide) {
            several(Icon::mortician, {id});
        }));
    // These messages name no player, so the icon is taken off all seats.
    const auto removal = [marks](Icon icon) {
        return [marks, icon] {
            if (!marks.Hidden()) marks.Clear(icon);
        };
    };
    subs.push_back(hub.unmarkedAsLinkByCupid.SubscribeScoped(removal(Icon::cupid)));
    subs.push_back(hub.unmarkedAsLinkByInterroagtor.SubscribeScoped(removal(Icon::interrogator)));

    // The tracker and the watcher: their own target unenlarged, what they saw enlarged; only
    // the target icon moves.
    const auto seen = [marks](Icon targetIcon, Icon shownIcon) {
        return [marks, targetIcon, shownIcon](Id id, const std::vector<Id>& shown) {
            if (marks.Hidden()) return;
            // Must come before both Show steps because it shrinks every seat. For target 4 with 7
            // seen, 4 ends at normal size and 7 enlarged; a target that is also in the list ends
            // enlarged.
            marks.Clear(targetIcon);
            marks.Show(id, targetIcon, true, false);
            for (auto s : shown) marks.Show(s, shownIcon, true, true);
        };
    };
    subs.push_back(hub.tracked.SubscribeScoped(seen(Icon::tracked, Icon::trackerTargeted)));
    subs.push_back(hub.watched.SubscribeScoped(seen(Icon::watched, Icon::watcherTargeted)));

    // Nothing is cleared here, so an answer about one player stays on show when the next one
    // arrives.
    for (auto event : kAnswers)
        subs.push_back((hub.*event).SubscribeScoped([marks](Id target, bool shownAsMafia) {
            if (marks.Hidden()) return;
            marks.Show(target, shownAsMafia ? Icon::detectiveTrue : Icon::detectiveFalse, true, true);
        }));

    subs.push_back(hub.markedAsGuessRole.SubscribeScoped([marks, &seats](Id target, Domain::Enums::RolePlayingGameRole role) {
        if (marks.Hidden()) return;
        marks.Clear(Icon::natoActionView);
        // The seat is looked up directly because this view needs the guessed role, which Show has
        // no way to pass.
        if (auto* seat = seats.GetPlayer(target); seat && seat->actionView()) {
            seat->actionView()->ShowIdentifyTheRole(role);
            seat->Big();
        }
    }));
    subs.push_back(hub.unmarkedAsGuessRole.SubscribeScoped(removal(Icon::natoActionView)));

    subs.push_back(hub.markedAsGiveGun.SubscribeScoped([marks](Id id, bool hasBullet) {
        if (marks.Hidden()) return;
        // The other bullet's icon goes first, so a gun changed from real to fake does not leave
        // both on the seat. Other seats are not cleared, so several players can show a gun at
        // once.
        marks.Show(id, hasBullet ? Icon::fakeBullet : Icon::realBullet, false, false);
        marks.Show(id, hasBullet ? Icon::realBullet : Icon::fakeBullet, true, false);
    }));
    subs.push_back(hub.unmarkedAsGiveGun.SubscribeScoped([marks](Id id) {
        if (marks.Hidden()) return;
        // The message does not say which bullet it was, so both icons are hidden, on this seat
        // alone.
        marks.Show(id, Icon::realBullet, false, false);
        marks.Show(id, Icon::fakeBullet, false, false);
    }));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
