/*
 * Supplies the part of a game hub test that doesn't depend on the game, written against the
 * IGameHubService interface. A fixture first has WatchGameHub subscribe its journal to the shared
 * events, before it connects. The message test then feeds in GameHubMessageCases, whose expected
 * texts use the labels given to the journal there, while the call test runs the lambdas from
 * GameHubCallCases against the same service. Joined puts a hub's own cases after the shared ones,
 * so one expectation covers both.
 */
#pragma once
// What every game hub shares, checked on each of the three: the shared messages with what they
// raise and the shared calls with what the server receives.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/IGameHubService.hpp"

namespace hubtest {

// A label and the expected text in GameHubMessageCases must agree letter for letter, so an event
// added here needs a case there, and the other way round.
inline void WatchGameHub(Journal& journal, Mafia::Services::HubService::IGameHubService& h) {
    journal.Watch("challengeAccepted", h.challengeAccepted);
    journal.Watch("gameRemoved", h.gameRemoved);
    journal.Watch("challengeRequested", h.challengeRequested);
    journal.Watch("connected", h.connected);
    journal.Watch("covered", h.covered);
    journal.Watch("disconnected", h.disconnected);
    journal.Watch("disliked", h.disliked);
    journal.Watch("liked", h.liked);
    journal.Watch("statusQueryRequested", h.statusQueryRequested);
    journal.Watch("targeted", h.targeted);
    journal.Watch("votedToGoOut", h.votedToGoOut);
    journal.Watch("votedToGoToDefense", h.votedToGoToDefense);
    journal.Watch("playerKilled", h.playerKilled);
    journal.Watch("playerRestored", h.playerRestored);
    journal.Watch("gamePauseRequested", h.gamePauseRequested);
    journal.Watch("viewerCountChanged", h.viewerCountChanged);
    journal.Watch("stickerReceived", h.stickerReceived);
    journal.Watch("giftReceived", h.giftReceived);
}

inline std::vector<MessageCase> GameHubMessageCases() {
    // The first id is 2^53 + 1, the smallest positive whole number a double can't hold, so it
    // shows that ids keep their full 64-bit value. The Persian text in GameRemoved checks that
    // non-ASCII characters come through unchanged, and its record keeps the quotes around a
    // string. GiftReceived uses three different numbers, so arguments in the wrong order would be
    // noticed.
    return {
        {"ChallengeAccepted", R"([9007199254740993])", R"(challengeAccepted(9007199254740993))"},
        {"ChallengeRequested", R"([110])", R"(challengeRequested(110))"},
        {"Connected", R"([120])", R"(connected(120))"},
        {"Covered", R"([130])", R"(covered(130))"},
        {"Disconnected", R"([140])", R"(disconnected(140))"},
        {"Disliked", R"([150])", R"(disliked(150))"},
        {"Liked", R"([160])", R"(liked(160))"},
        {"StickerReceived", R"([170,4])", R"(stickerReceived(170,4))"},
        {"ViewerCountChanged", R"([3])", R"(viewerCountChanged(3))"},
        {"Targeted", R"([190])", R"(targeted(190))"},
        {"PlayerKilled", R"([200])", R"(playerKilled(200))"},
        {"PlayerRestored", R"([210])", R"(playerRestored(210))"},
        {"GamePauseRequested", R"([220])", R"(gamePauseRequested(220))"},
        {"VotedToGoOut", R"([230])", R"(votedToGoOut(230))"},
        {"VotedToGoToDefense", R"([240])", R"(votedToGoToDefense(240))"},
        {"StatusQueryRequested", R"([250])", R"(statusQueryRequested(250))"},
        {"GameRemoved", R"(["بازی حذف شد"])", R"(gameRemoved("بازی حذف شد"))"},
        {"GiftReceived", R"([270,271,5])", R"(giftReceived(270,271,5))"},
    };
}

// The lambdas capture the service by reference and nothing is called while the list is built. The
// service must therefore outlive the returned vector and each copy of it.
inline std::vector<CallCase> GameHubCallCases(Mafia::Services::HubService::IGameHubService& hub) {
    // SendGift is also the one call here that the game hub tests expect to find in the log, as
    // "SendGift: 12 3"; changing these arguments means changing that text in them.
    return {
        {"SendGift", [&hub] { hub.SendGift(12, 3); }, "SendGift", "[12,3]"},
        {"AcceptChallenge", [&hub] { hub.AcceptChallenge(11); }, "AcceptChallenge", "[11]"},
        {"Cover", [&hub] { hub.Cover(11); }, "Cover", "[11]"},
        {"RestorePlayer", [&hub] { hub.RestorePlayer(11); }, "RestorePlayer", "[11]"},
        {"KillPlayer", [&hub] { hub.KillPlayer(11); }, "KillPlayer", "[11]"},
        {"Dislike", [&hub] { hub.Dislike(); }, "Dislike", "[]"},
        {"GoNext", [&hub] { hub.GoNext(); }, "GoNext", "[]"},
        {"Like", [&hub] { hub.Like(); }, "Like", "[]"},
        {"RequestChallenge", [&hub] { hub.RequestChallenge(11); }, "RequestChallenge", "[11]"},
        {"RequestStatusQuery", [&hub] { hub.RequestStatusQuery(); }, "RequestStatusQuery", "[]"},
        {"GetNightAction", [&hub] { hub.GetNightAction(); }, "GetNightAction", "[]"},
        {"Target", [&hub] { hub.Target(11); }, "Target", "[11]"},
        {"VoteToGoOut", [&hub] { hub.VoteToGoOut(11); }, "VoteToGoOut", "[11]"},
        {"VoteToGoToDefense", [&hub] { hub.VoteToGoToDefense(11); }, "VoteToGoToDefense", "[11]"},
        {"ResumeTheGame", [&hub] { hub.ResumeTheGame(); }, "ResumeTheGame", "[]"},
        {"RequestToPauseTheGame", [&hub] { hub.RequestToPauseTheGame(); }, "RequestToPauseTheGame", "[]"},
        {"SendSticker", [&hub] { hub.SendSticker(21); }, "SendSticker", "[21]"},
    };
}

// Each list followed by the other.
template <class T>
std::vector<T> Joined(std::vector<T> first, std::vector<T> second) {
    // T is deduced from the first argument alone, because a braced list takes no part in
    // deduction. That is why callers can write their own cases as bare braces in second place.
    first.insert(first.end(), second.begin(), second.end());
    // Returning a by-value parameter moves it, so the joined elements aren't copied once more.
    return first;
}

}  // namespace hubtest
