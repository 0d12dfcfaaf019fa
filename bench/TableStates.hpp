#pragma once
// The game states the table frame benchmarks push: one second of a day on a table whose seats
// are users firstId, firstId + 1, ... in seat order, with the speaker's turn (challenge
// requests open to the others) or a vote on the speaker, as the game hub's "GameUpdated"
// arguments (a JSON array holding one state).
//
//   const bench::TableStates table{.seats = 16, .firstId = 1001};
//   table.Day(R"({"role":127})", table.Turn(speaker, table.Requester(speaker + 2)), table.Seats(speaker, talkative));

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

struct TableStates {
    int seats = 10;
    std::int64_t firstId = 1001;

    // The user id of a seat from 0.
    std::string Id(int seat) const { return std::to_string(firstId + seat % seats); }

    // Every seat but the speaker's.
    std::string Others(int speaker) const {
        std::string out = "[";
        for (int i = 0; i < seats; ++i)
            if (i != speaker) out += std::string(out.size() > 1 ? "," : "") + Id(i);
        return out + "]";
    }

    // The seats' records; the one after the speaker has the next turn, and `own` adds a mode's
    // fields (ending with a comma) after the connection flag.
    std::string Seats(int speaker, const std::function<std::string(int seat)>& own) const {
        std::string players;
        for (int i = 0; i < seats; ++i)
            players += std::string(i ? "," : "") + R"({"id":)" + Id(i) + R"(,"number":)" + std::to_string(i + 1) +
                       R"(,"displayName":"player )" + std::to_string(i + 1) + R"(","isConnected":true,)" + own(i) +
                       R"("isNextTurn":)" + (i == (speaker + 1) % seats ? "true" : "false") + R"(,"voteCount":)" +
                       std::to_string(i % 3) + R"(,"avatarDetails":{"avatar":1,"crown":0,"frame":0}})";
        return players;
    }

    // The speaker's turn; `requesters` is the challenge requesters' list.
    std::string Turn(int speaker, const std::string& requesters = "[]") const {
        return R"("type":10,"playerTurnStartedEvent":{"playerId":)" + Id(speaker) + R"(,"challengeAvailableForPlayerIds":)" +
               Others(speaker) + R"(,"challengeRequesters":)" + requesters + "}";
    }
    // One requester, not accepted yet.
    std::string Requester(int seat) const { return R"([{"accepted":false,"playerId":)" + Id(seat) + "}]"; }

    // The vote on the speaker.
    std::string Vote(int speaker, int quorum) const {
        return R"("type":16,"votingStartedEvent":{"playerId":)" + Id(speaker) + R"(,"isFirstPlayer":true,"quorum":)" +
               std::to_string(quorum) + R"(,"voteAvailableForPlayerIds":)" + Others(speaker) + R"(,"voterPlayerIds":[]})";
    }

    // The state of day 1 with the event's members; `extra` adds the mode's game fields (each
    // starting with a comma) after the seats.
    std::string Day(const std::string& player, const std::string& event, const std::string& players,
                    const std::string& extra = "") const {
        return R"([{"player":)" + player +
               R"(,"game":{"id":"bench-game","dayNumber":1,"viewerCount":3,"trustedViewerCount":1,)"
               R"("event":{"remainingSeconds":30,"totalSeconds":30,)" +
               event + R"(},"moderators":[],"players":[)" + players + "]" + extra + R"(,"gifts":[]}}])";
    }
};

}  // namespace bench
