/*
 * Rebuilds the hub's night action message as the table's own model. The entry function copies the
 * timer and type, then passes each optional role record through Take, which picks a Convert
 * overload by the record's type and leaves absent records unset. Templates cover the shapes
 * several roles share, and plain overloads cover the records with fields of their own. Nothing is
 * kept between calls, so the result depends on the message alone.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"

#include "Scripts/Services/Game/ServerNumbers.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players::Models {

namespace {

namespace HubShapes = Hub::NightActionShapes;
namespace Shapes = NightActionShapes;

// The hub can tell a missing list from an empty one; the table cannot, so readers may loop without
// a check.
template <class T>
std::vector<T> ListOf(const std::optional<std::vector<T>>& list) {
    return list ? *list : std::vector<T>{};
}

// The hub's tag is carried over to the result. It keeps records of equal shape as distinct types,
// so one role's record cannot land in another role's field.
template <class Tag>
Shapes::TargetActionResponse<Tag> Convert(const HubShapes::TargetActionResponse<Tag>& r) {
    return {r.targetPlayerId};
}
template <class Tag>
Shapes::BlockedTargetActionResponse<Tag> Convert(const HubShapes::BlockedTargetActionResponse<Tag>& r) {
    return {r.blocked, r.targetPlayerId};
}
template <class Tag>
Shapes::BlockedTargetsActionResponse<Tag> Convert(const HubShapes::BlockedTargetsActionResponse<Tag>& r) {
    return {r.blocked, ListOf(r.targetPlayerIds)};
}
template <class Tag>
Shapes::MafiaInvestigationActionResponse<Tag> Convert(const HubShapes::MafiaInvestigationActionResponse<Tag>& r) {
    // Values are matched to fields by position, here and in the other braced returns, so
    // reordering a struct's fields means reordering these lists too.
    return {r.blocked, r.shownAsMafia, r.targetPlayerId};
}
template <class Tag>
Shapes::SeenPlayersActionResponse<Tag> Convert(const HubShapes::SeenPlayersActionResponse<Tag>& r) {
    // The shown ids are a plain list on both sides and need no ListOf.
    return {r.blocked, r.shownPlayerIds, r.targetPlayerId};
}
template <class Tag>
Shapes::TeamShotActionResponse<Tag> Convert(const HubShapes::TeamShotActionResponse<Tag>& r) {
    // Starts with no shots and fills them one by one, because the hub's shot is a different type
    // from SharedShotAction. A missing list leaves it empty.
    Shapes::TeamShotActionResponse<Tag> out{r.rank, {}};
    if (r.shots) {
        out.shots.reserve(r.shots->size());
        for (const auto& shot : *r.shots) out.shots.push_back({shot.rank, shot.targetPlayerId});
    }
    return out;
}
VanillaCopActionResponse Convert(const Hub::VanillaCopActionResponse& r) {
    return {r.blocked, r.shownAsVanilla, r.targetPlayerId};
}
NeapolitanActionResponse Convert(const Hub::NeapolitanActionResponse& r) {
    return {r.blocked, r.shownAsVanillaCitizen, r.targetPlayerId};
}
DoctorActionResponse Convert(const Hub::DoctorActionResponse& r) {
    return {r.blocked, r.maxProtectCount, ListOf(r.targetPlayerIds)};
}
// There is no blocked flag in this record, and its list is not optional in the message, unlike the
// doctor's.
GuardActionResponse Convert(const Hub::GuardActionResponse& r) { return {r.maxProtectCount, r.targetPlayerIds}; }
MentalistActionResponse Convert(const Hub::MentalistActionResponse& r) {
    return {r.blocked, r.shownAsSameSide, ListOf(r.targetPlayerIds)};
}
MorticianActionResponse Convert(const Hub::MorticianActionResponse& r) {
    return {r.blocked, r.targetPlayerId, r.targetPlayerRole};
}
NostradamusActionResponse Convert(const Hub::NostradamusActionResponse& r) {
    return {r.isMafia, ListOf(r.targetPlayerIds)};
}
GunsmithActionResponse Convert(const Hub::GunsmithActionResponse& r) {
    // Same pattern as the team shots: each gun is rebuilt as the table's nested type, and a
    // missing list gives no guns.
    GunsmithActionResponse out{r.blocked, {}};
    if (r.givedGunPlayers) {
        out.givedGunPlayers.reserve(r.givedGunPlayers->size());
        for (const auto& gun : *r.givedGunPlayers) out.givedGunPlayers.push_back({gun.hasBullet, gun.playerId});
    }
    return out;
}
RoleGuesserActionResponse Convert(const Hub::RoleGuesserActionResponse& r) {
    return {r.blocked, r.guessedRole, r.availableRoles, r.targetPlayerId};
}

// The target is left untouched when the source is absent. Each Convert overload must be declared
// above this template: argument-dependent lookup searches the hub's namespaces, not this one, so
// an overload added below would not be found.
template <class To, class From>
void Take(std::optional<To>& to, const std::optional<From>& from) {
    if (from) to = Convert(*from);
}

}  // namespace

RolePlayingGameNightActionModel ConverToRolePlayingGameModel(const Hub::RolePlayingGameNightEventSignalrActionModel& m) {
    RolePlayingGameNightActionModel out;
    out.remainingSeconds = m.remainingSeconds;
    out.totalSeconds = m.totalSeconds;
    // Runs after both seconds are set because it works on the new model, not on the message.
    Services::Game::BoundTimerOf(out);
    out.type = m.type;
    Take(out.armorsmith, m.armorsmith);
    Take(out.cop, m.cop);
    Take(out.cupid, m.cupid);
    Take(out.doctor, m.doctor);
    Take(out.gunsmith, m.gunsmith);
    Take(out.hypnotist, m.hypnotist);
    Take(out.jailkeeper, m.jailkeeper);
    Take(out.masonizer, m.masonizer);
    Take(out.mentalist, m.mentalist);
    Take(out.mortician, m.mortician);
    Take(out.neapolitan, m.neapolitan);
    Take(out.necromancer, m.necromancer);
    Take(out.nostradamus, m.nostradamus);
    Take(out.roleblocker, m.roleblocker);
    Take(out.saboteur, m.saboteur);
    Take(out.serialKillerShot, m.serialKillerShot);
    Take(out.mafiaShot, m.mafiaShot);
    Take(out.silencer, m.silencer);
    Take(out.strongman, m.strongman);
    Take(out.tailor, m.tailor);
    Take(out.tracker, m.tracker);
    Take(out.vanillaCop, m.vanillaCop);
    Take(out.vigilante, m.vigilante);
    Take(out.watcher, m.watcher);
    Take(out.yakuza, m.yakuza);
    // The two sides spell this field differently: mafiaStrongman here, mafiaStrongMan in the
    // message.
    Take(out.mafiaStrongman, m.mafiaStrongMan);
    Take(out.mafiaDoctor, m.mafiaDoctor);
    Take(out.converter, m.converter);
    Take(out.priest, m.priest);
    Take(out.roleGuesser, m.roleGuesser);
    Take(out.commando, m.commando);
    Take(out.guard, m.guard);
    Take(out.interrogator, m.interrogator);
    // Built by hand because the field keeps the hub's type, while the Convert overloads return the
    // table's types.
    if (m.researcher) out.researcher = Hub::ResearchActionResponse{m.researcher->blocked, m.researcher->targetPlayerId};
    Take(out.journalist, m.journalist);
    // Also built by hand, since the table's record is no tagged shape and stores the target under
    // another field name.
    if (m.fraudster) out.fraudster = FraudActionResponse{m.fraudster->blocked, m.fraudster->targetPlayerId};
    return out;
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players::Models
