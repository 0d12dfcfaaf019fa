#pragma once
// Footer decisions whose shape is the same in every mode that has the phase: a speaking turn,
// the two votes, the interrogation vote, the night's start, the pause and the game's end. A
// mode's rules table calls them with its state's records; what differs stays in the mode.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table::FooterPhases {

inline bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class TRecord>
std::int64_t PlayerOf(const std::optional<TRecord>& record) {
    return record ? record->playerId : 0;
}

// A speaking turn: the speaker gets next, target and cover; with reactions, the listeners get
// like, dislike and sticker. In a mode that silences players, a silenced speaker keeps only
// next and a silenced listener does not react.
inline FooterDecision SpeakingTurn(const FooterViewer& viewer, std::int64_t speaker, bool reactions,
                                   bool silenceMatters = false) {
    const bool speaks = !silenceMatters || !viewer.silenced;
    return DayPhaseDecision(viewer, speaker, [&](FooterDecision& d) {
        if (speaker == viewer.myUserId) {
            d.flags.next = true;
            d.flags.target = d.flags.cover = speaks;
        } else if (reactions) {
            d.flags.like = d.flags.dislike = d.flags.sticker = speaks;
        }
    });
}

// A vote about `subject`: the subject sees no button; a voter the server did not list sees it
// greyed.
template <class TRecord>
FooterDecision Vote(const FooterViewer& viewer, const std::optional<TRecord>& record, bool defense) {
    const auto subject = PlayerOf(record);
    return DayPhaseDecision(viewer, subject, [&](FooterDecision& d) {
        (defense ? d.flags.defenseVote : d.flags.vote) = subject != viewer.myUserId;
        d.voteClickable = record && Contains(record->voteAvailableForPlayerIds, viewer.myUserId);
    });
}

// The interrogation vote between the first two interrogated players; both buttons for the
// voter whose turn it is. With fewer than two interrogated players neither is shown.
template <class TPlayers>
FooterDecision InterrogationVote(const FooterViewer& viewer, const TPlayers& players, std::optional<std::int64_t> voter) {
    return DayPhaseDecision(viewer, std::nullopt, [&](FooterDecision& d) {
        std::vector<FooterVotingPlayer> interrogated;
        for (const auto& p : players)
            if (p.interrogated && interrogated.size() < 2) interrogated.push_back({p.id, p.number});
        if (interrogated.size() < 2) return;
        d.firstVotingPlayer = interrogated[0];
        d.secondVotingPlayer = interrogated[1];
        d.flags.firstPlayerInVoting = d.flags.secondPlayerInVoting = voter == viewer.myUserId;
    });
}

// The night begins: a moderator keeps show-roles, everyone else reads `text`.
inline FooterDecision NightStarted(const FooterViewer& viewer, const char* text) {
    FooterDecision d;
    d.hideNightProtectionCounter = true;
    if (viewer.moderator) {
        d.flags.showingRoles = true;
    } else {
        d.flags.footerText = true;
        d.footerText = text;
    }
    return d;
}

inline FooterDecision TextOnly(const char* text) {
    FooterDecision d;
    d.flags.footerText = true;
    d.footerText = text;
    return d;
}

// The pause: a moderator resumes, shows roles and talks; a living player may still react.
inline FooterDecision PauseStarted(const FooterViewer& viewer) {
    FooterDecision d;
    d.microphoneOff = true;
    if (viewer.moderator) {
        d.flags.continueGame = d.flags.showingRoles = d.flags.microphone = true;
    } else if (viewer.alive) {
        d.flags.like = d.flags.dislike = d.flags.sticker = true;
    }
    return d;
}

inline FooterDecision PauseFinished() {
    FooterDecision d;
    d.clearPauseRequested = true;
    return d;
}

}  // namespace Mafia::Presentation::Main::Game::Table::FooterPhases
