#pragma once
// What a game footer shows for one state, decided apart from its widgets so that the three
// modes share the mechanics: the twenty flags (one per widget), the text and the values the
// shown buttons carry, and the shape every day phase has (an active moderator gets pause and
// show-roles, a player who is not alive gets nothing, a living player gets the phase's own).
// A mode's rules fill a FooterDecision from its state; the footer applies it in one place.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

struct FooterFlags {
    bool challenge = false;
    bool target = false;
    bool cover = false;
    bool like = false;
    bool dislike = false;
    bool next = false;
    bool vote = false;
    bool defenseVote = false;
    bool statusQueryVote = false;
    bool footerText = false;
    bool stopGame = false;
    bool continueGame = false;
    bool showingRoles = false;
    bool microphone = false;
    bool sticker = false;
    bool governor = false;
    bool firstPlayerInVoting = false;
    bool secondPlayerInVoting = false;
    bool acceptToInterrogated = false;
    bool rejectToInterrogated = false;

    bool operator==(const FooterFlags&) const = default;
    // The names of the flags that are on, in declaration order (for logs and test tables).
    std::vector<std::string> Names() const;
};

// One interrogation-vote button's player.
struct FooterVotingPlayer {
    std::int64_t id = 0;
    std::int32_t number = 0;
};

struct FooterDecision {
    FooterFlags flags{};
    std::string footerText{};                     // shown when flags.footerText
    std::optional<std::int64_t> preparedPlayerId;  // written into the player-bound buttons
    bool voteClickable = false;                   // vote and defence-vote buttons
    std::optional<bool> governorCanVote;          // set on the governor button when it has a value
    std::optional<FooterVotingPlayer> firstVotingPlayer, secondVotingPlayer;
    bool hideNightProtectionCounter = false;
    bool hideNightChoiceIcons = false;
    bool microphoneOff = false;       // the moderator's microphone button set off (state only)
    bool clearPauseRequested = false;  // the pause has finished
};

// Who the local user is in the state being decided.
struct FooterViewer {
    std::int64_t myUserId = 0;
    bool moderator = false;       // moderates this game
    bool pauseRequested = false;  // the hub reported a pause request not yet finished
    bool alive = false;           // has a seat, not dead, not gone
    bool silenced = false;

    bool activeModerator() const { return moderator && !pauseRequested; }
};

// The flags of a phase the mode's table does not name: pause for an active moderator and
// show-roles for any moderator.
FooterDecision DefaultFooterDecision(const FooterViewer& viewer);

// The shape of a day phase: an active moderator gets pause and show-roles; a viewer who is
// not alive gets nothing; a living player gets `living` (with the prepared player id, when
// the phase prepares the buttons).
template <class TLiving>
FooterDecision DayPhaseDecision(const FooterViewer& viewer, std::optional<std::int64_t> preparedPlayerId,
                                TLiving living) {
    FooterDecision decision;
    if (viewer.activeModerator()) {
        decision.flags.stopGame = true;
        decision.flags.showingRoles = true;
        return decision;
    }
    if (!viewer.alive) return decision;
    decision.preparedPlayerId = preparedPlayerId;
    living(decision);
    return decision;
}

}  // namespace Mafia::Presentation::Main::Game::Table
