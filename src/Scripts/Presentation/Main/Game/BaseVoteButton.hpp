#pragma once
// The vote buttons of a seat: the first vote (VoteButton) and the vote after the defence
// (DefenseVoteButton). A click sends the seat's user id through SendInvoke while the button is
// clickable; the server's confirmation of the own vote (ReceiveVote with the signed-in user's
// id) makes it unclickable until the owner resets it.

#include "Scripts/Presentation/Main/Game/VoteStyleButton.hpp"

#include <functional>

namespace Mafia::Presentation::Main::Game {

class BaseVoteButton : public VoteStyleButton {
public:
    std::function<void(std::int64_t)> onClick;

    void Init(std::int64_t userId) { _userId = userId; }
    void ReceiveVote(std::int64_t userId) { ReceiveOwn(userId); }
    void Vote(std::int64_t userId) {
        if (_clickable) SendInvoke(userId);
    }
    virtual void SendInvoke(std::int64_t userId) = 0;

protected:
    void Clicked() override { Vote(_userId); }
};

class VoteButton final : public BaseVoteButton {
public:
    void SendInvoke(std::int64_t userId) override {
        if (onClick) onClick(userId);
    }
};

class DefenseVoteButton final : public BaseVoteButton {
public:
    void SendInvoke(std::int64_t userId) override {
        if (onClick) onClick(userId);
    }
};

// Asks the speaker for a challenge turn with the seat's user id.
class ChallengeButton final : public VoteStyleButton {
public:
    std::function<void(std::int64_t)> onClickRequestChallenge;

    void Init(std::int64_t userId) { _userId = userId; }
    void ReceiveChallengeRequested(std::int64_t userId) { ReceiveOwn(userId); }
    void RequestChallenge(std::int64_t userId) {
        if (_clickable && onClickRequestChallenge) onClickRequestChallenge(userId);
    }

protected:
    void Clicked() override { RequestChallenge(_userId); }
};

// Asks for a status query; no user id travels.
class StatusQueryRequestVoteButton final : public VoteStyleButton {
public:
    std::function<void()> onClick;

    void ReceiveStatusQueryRequested(std::int64_t userId) { ReceiveOwn(userId); }
    void Vote() {
        if (_clickable && onClick) onClick();
    }

protected:
    void Clicked() override { Vote(); }
};

}  // namespace Mafia::Presentation::Main::Game
