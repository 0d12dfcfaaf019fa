/*
 * Each of the three public functions turns one mode's wire snapshot into a newly allocated model
 * of that mode. ConvertCommon runs first and creates the phase record when the snapshot has one;
 * the mode's function then adds the players and copies the phase details into that same record.
 * The helpers are templates that bind to fields by name, so one body serves wire and model types
 * that are otherwise unrelated. A field renamed on one side therefore stops the build instead of
 * being skipped.
 */
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"

#include "Scripts/Services/Game/ServerNumbers.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Mafia::Services::Game {

namespace {

// Each gift is built by position, in the order GiftModel declares its fields: id, coins, gems. The
// two prices have the same type there, so reordering those fields would still compile and would
// silently swap the prices.
template <class TWireGift>
std::vector<Models::GiftModel> ToGifts(const std::vector<TWireGift>& gifts) {
    std::vector<Models::GiftModel> out;
    out.reserve(gifts.size());
    for (const auto& gift : gifts) out.push_back({gift.id, gift.requiredCoins, gift.requiredGems});
    return out;
}

template <class TWirePlayer>
std::int32_t LivingPlayers(const std::vector<TWirePlayer>& players) {
    // Only isDead counts, so a player who is disconnected but not marked dead is still counted as
    // living. Ten players with three dead give 7, and an empty list gives 0. The cast narrows
    // count_if's wider signed result to the type of voteNeededCount.
    return static_cast<std::int32_t>(
        std::count_if(players.begin(), players.end(), [](const TWirePlayer& p) { return !p.isDead; }));
}

// A new value in the optional, made first and moved in: clang takes a nested model with default
// member initialisers for not default-constructible while its enclosing model is open, so
// emplace() without arguments does not compile there.
template <class T>
T& Fresh(std::optional<T>& slot) {
    // emplace destroys any value already in the slot and returns a reference to the new one, which
    // stays valid only while the slot keeps that value.
    return slot.emplace(T{});
}

// What every mode fills alike: the table's counters and id, the own seat and the moderator's
// view, the moderators and gifts, the timer of the phase (bounded), and the three values of the form.
template <class TModel, class TSnapshot>
void ConvertCommon(const TSnapshot& s, const SnapshotConversionForm& form, const TModel* held, TModel& m) {
    // The model passed in must be newly made. The optional parts below are written when present
    // but never cleared when absent, so a reused model would keep its old player, moderator or
    // phase.
    const auto& game = s.game;
    m.dayNumber = game.dayNumber;
    m.viewerCount = game.viewerCount;
    m.trustedViewerCount = game.trustedViewerCount;
    m.id = game.id;
    if (s.player) m.player = *s.player;
    // The model's moderator view is a struct of its own, not the wire's type, so it is created
    // here and given the roles instead of being assigned whole.
    if (s.moderator) Fresh(m.moderator).playerRoles = s.moderator->playerRoles;
    m.moderators.assign(game.moderators.begin(), game.moderators.end());
    m.gifts = ToGifts(game.gifts);
    // Without this flag both fields keep their defaults; they are not taken from the held model
    // either, so a pushed model has no voice endpoint.
    if (form.copyVoiceEndpoint) {
        m.hostAddress = s.hostAddress;
        m.port = s.port;
    }
    m.isAudioOn = form.isAudioOn;
    // A model held for another game says nothing of this one's type.
    if (form.carryGameType && held != nullptr && held->id == game.id) m.gameType = held->gameType;
    if (game.event) {
        auto& e = Fresh(m.events);
        e.type = game.event->type;
        e.remainingSeconds = game.event->remainingSeconds;
        e.totalSeconds = game.event->totalSeconds;
        // The bounding works on the model's own copy, because the snapshot is const, and comes
        // last so that both times are already in place.
        BoundTimerOf(e);
    }
}

// The phase records every mode has under the same field names.
template <class TEvent, class TWireEvent>
void CopySharedPhases(const TWireEvent& w, TEvent& e, std::int32_t livingPlayers) {
    // Most records here are the wire's own types under the model's names, so assigning the
    // optional copies a present record and leaves an absent one absent. The phase's type is not
    // consulted: whatever records the snapshot carries are copied.
    e.challengeFinishedEvent = w.challengeFinishedEvent;
    e.challengeStartedEvent = w.challengeStartedEvent;
    e.defendingFinishedEvent = w.defendingFinishedEvent;
    e.defendingStartedEvent = w.defendingStartedEvent;
    e.defenseVotingFinishedEvent = w.defenseVotingFinishedEvent;
    e.defenseVotingStartedEvent = w.defenseVotingStartedEvent;
    e.lastNightResultStartedEvent = w.lastNightResultStartedEvent;
    e.playerExitResultStartedEvent = w.playerExitResultStartedEvent;
    e.playerIntroductionTurnFinishedEvent = w.playerIntroductionTurnFinishedEvent;
    e.playerIntroductionTurnStartedEvent = w.playerIntroductionTurnStartedEvent;
    e.playerTurnFinishedEvent = w.playerTurnFinishedEvent;
    e.playerTurnStartedEvent = w.playerTurnStartedEvent;
    e.showingTurnsEvent = w.showingTurnsEvent;
    // This record cannot be assigned whole like its neighbours, because the model's version has a
    // field the wire lacks.
    if (w.statusQueryRequestStartedEvent) {
        auto& request = Fresh(e.statusQueryRequestStartedEvent);
        request.playerIds = w.statusQueryRequestStartedEvent->playerIds;
        // The count comes from the caller's player list, not from those who asked: with 12
        // players, 4 of them dead, and 3 ids in playerIds, it is 8.
        request.voteNeededCount = livingPlayers;
    }
    e.statusQueryResultStartedEvent = w.statusQueryResultStartedEvent;
    e.votingFinishedEvent = w.votingFinishedEvent;
    e.votingStartedEvent = w.votingStartedEvent;
    e.willFinishedEvent = w.willFinishedEvent;
    e.willStartedEvent = w.willStartedEvent;
}

// The interrogation phases of the RolePlaying and Interrogator modes; the vote's keys are
// capitalised on the wire.
template <class TEvent, class TWireEvent>
void CopyInterrogationPhases(const TWireEvent& w, TEvent& e) {
    // The braces fill the record by position, the voter first and the chosen player second, so
    // this order must match the declaration in DayPhaseModels.
    if (w.interrogateVotingStartedEvent)
        e.interrogateVotingStartedEvent.emplace(typename TEvent::InterrogeVotingStartedEventModel{
            w.interrogateVotingStartedEvent->PlayerId, w.interrogateVotingStartedEvent->VotedPlayerId});
    if (w.interrogateVotingFinishedEvent)
        e.interrogateVotingFinishedEvent.emplace(
            typename TEvent::InterrogeVotingFinishedEventModel{w.interrogateVotingFinishedEvent->PlayerId});
    e.interrogatedPlayerTurnStartedEvent = w.interrogatedPlayerTurnStartedEvent;
    e.interrogatedPlayerTurnFinishedEvent = w.interrogatedPlayerTurnFinishedEvent;
    e.interrogatorDecisionFinishedEvent = w.interrogatorDecisionFinishedEvent;
}

// Only the RolePlaying model has a player type that needs copying field by field; the other two
// modes assign the whole list. A field added to both player types must also be added here, or it
// silently keeps its default.
Models::RolePlayingGameModelService::PlayerModel ToSeat(
    const HubService::Models::RolePlayingGameSignalrModel::GameModel::PlayerModel& w) {
    Models::RolePlayingGameModelService::PlayerModel p;
    p.avatarDetails = w.avatarDetails;
    p.displayName = w.displayName;
    p.id = w.id;
    p.isConnected = w.isConnected;
    p.hasLeftTheGame = w.hasLeftTheGame;
    p.readyToShoot = w.readyToShoot;
    p.innocenceRevealed = w.innocenceRevealed;
    // The wire spells this name differently from the model, so the pair is easy to miss in a
    // search.
    p.readyAsSamurai = w.readyAsASamurai;
    p.readyAsExploder = w.readyAsExploder;
    p.silenced = w.silenced;
    p.isDead = w.isDead;
    p.isNextTurn = w.isNextTurn;
    p.talkative = w.talkative;
    p.number = w.number;
    p.voteCount = w.voteCount;
    p.votingStatus = w.votingStatus;
    p.giftId = w.giftId;
    p.interrogated = w.interrogated;
    return p;
}

}  // namespace

std::shared_ptr<Models::RolePlayingGameModelService> ConvertToRolePlayingGameModel(
    const HubService::Models::RolePlayingGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::RolePlayingGameModelService* held) {
    auto m = std::make_shared<Models::RolePlayingGameModelService>();
    ConvertCommon(snapshot, form, held, *m);
    const auto& game = snapshot.game;
    m->players.reserve(game.players.size());
    for (const auto& player : game.players) m->players.push_back(ToSeat(player));
    m->roles = game.roles;
    if (game.event) {
        const auto& w = *game.event;
        // Dereferencing is valid because ConvertCommon, called above, fills events under the same
        // condition, game.event being set. Moving that call below this block would dereference an
        // empty optional.
        auto& e = *m->events;
        CopySharedPhases(w, e, LivingPlayers(game.players));
        CopyInterrogationPhases(w, e);
        e.shootTurnStartedEvent = w.shootTurnStartedEvent;
        e.shootTurnFinishedEvent = w.shootTurnFinishedEvent;
        e.exploderTurnStartedEvent = w.exploderTurnStartedEvent;
        e.exploderTurnFinishedEvent = w.exploderTurnFinishedEvent;
        e.samuraiTurnStartedEvent = w.samuraiTurnStartedEvent;
        e.samuraiTurnFinishedEvent = w.samuraiTurnFinishedEvent;
        e.governorDecisionFinishedEvent = w.governorDecisionFinishedEvent;
        e.governorDecisionStartedEvent = w.governorDecisionStartedEvent;
        e.nightStartedEvent = w.nightStartedEvent;
    }
    return m;
}

// This mode has no phases beyond the shared and the interrogation ones, so the two helpers cover
// its whole event. Its players are the wire's type and are copied as one list.
std::shared_ptr<Models::InterrogatorGameModelService> ConvertToInterrogatorGameModel(
    const HubService::Models::InterrogatorGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::InterrogatorGameModelService* held) {
    auto m = std::make_shared<Models::InterrogatorGameModelService>();
    ConvertCommon(snapshot, form, held, *m);
    const auto& game = snapshot.game;
    m->players = game.players;
    if (game.event) {
        CopySharedPhases(*game.event, *m->events, LivingPlayers(game.players));
        CopyInterrogationPhases(*game.event, *m->events);
    }
    return m;
}

// CopyInterrogationPhases is not called here, since the Commando event model has no interrogation
// fields and the call would not compile. The shoot turns are the only phases added to the shared
// ones.
std::shared_ptr<Models::CommandoGameModelService> ConverToCommandoGameModel(
    const HubService::Models::CommandoGameSignalrModel& snapshot, const SnapshotConversionForm& form,
    const Models::CommandoGameModelService* held) {
    auto m = std::make_shared<Models::CommandoGameModelService>();
    ConvertCommon(snapshot, form, held, *m);
    const auto& game = snapshot.game;
    m->players = game.players;
    if (game.event) {
        const auto& w = *game.event;
        auto& e = *m->events;
        CopySharedPhases(w, e, LivingPlayers(game.players));
        e.shootTurnStartedEvent = w.shootTurnStartedEvent;
        e.shootTurnFinishedEvent = w.shootTurnFinishedEvent;
    }
    return m;
}

}  // namespace Mafia::Services::Game
