#pragma once
// The footer's interrogation buttons, in every mode that interrogates: the two votes between
// the interrogated players and the Interrogator's two decision buttons. A mode's footer holds
// one, binds it beside its own parts, shows it from the same flags as the rest of the footer
// and wires it once to its own game hub (every such hub has the three calls and the vote
// receipt).
//
// Parts, named after their fields: "_firstPlayerInVotingButton", "_secondPlayerInVotingButton",
// "_acceptToInterrogatedButton", "_rejectToInterrogatedgButton", from the layout
// "Table/InterrogationButtons" that only those modes' footers add to the shared footer (a
// mode without interrogations has none of them over its other buttons).

#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

struct InterrogationButtons {
    InterrogatorVoteButton* _firstPlayerInVotingButton = nullptr;
    InterrogatorVoteButton* _secondPlayerInVotingButton = nullptr;
    NextButton* _acceptToInterrogatedButton = nullptr;
    NextButton* _rejectToInterrogatedgButton = nullptr;

    void Bind(engine::ui::FieldBinder& binder) {
        binder.Bind("_firstPlayerInVotingButton", _firstPlayerInVotingButton);
        binder.Bind("_secondPlayerInVotingButton", _secondPlayerInVotingButton);
        binder.Bind("_acceptToInterrogatedButton", _acceptToInterrogatedButton);
        binder.Bind("_rejectToInterrogatedgButton", _rejectToInterrogatedgButton);
    }

    // Shown exactly when their flags are on; a hidden vote button is made clickable again.
    void Show(const FooterFlags& f) const {
        auto show = [](auto* widget, bool on) {
            if (widget) widget->SetActive(on);
        };
        show(_firstPlayerInVotingButton, f.firstPlayerInVoting);
        show(_secondPlayerInVotingButton, f.secondPlayerInVoting);
        show(_acceptToInterrogatedButton, f.acceptToInterrogated);
        show(_rejectToInterrogatedgButton, f.rejectToInterrogated);
        if (_firstPlayerInVotingButton && !f.firstPlayerInVoting) _firstPlayerInVotingButton->ResetValues();
        if (_secondPlayerInVotingButton && !f.secondPlayerInVoting) _secondPlayerInVotingButton->ResetValues();
    }

    // The candidates the decision names.
    void Apply(const FooterDecision& d) const {
        if (d.firstVotingPlayer && _firstPlayerInVotingButton)
            _firstPlayerInVotingButton->Init(d.firstVotingPlayer->id, d.firstVotingPlayer->number);
        if (d.secondVotingPlayer && _secondPlayerInVotingButton)
            _secondPlayerInVotingButton->Init(d.secondVotingPlayer->id, d.secondVotingPlayer->number);
    }

    // The clicks call the hub `hub()` gives at the time; the vote receipt greys the button of
    // the candidate voted for.
    template <class THub>
    void Register(std::function<THub*()> hub, std::vector<engine::ScopedSubscription>& events) const {
        for (auto* voting : {_firstPlayerInVotingButton, _secondPlayerInVotingButton})
            if (voting)
                voting->onClick = [hub](std::int64_t id) {
                    if (auto* h = hub()) h->VoteForInterrogatedPlayerToGoOut(id);
                };
        if (_acceptToInterrogatedButton)
            _acceptToInterrogatedButton->onClick = [hub] {
                if (auto* h = hub()) h->AcceptDoingInterrogateVoting();
            };
        if (_rejectToInterrogatedgButton)
            _rejectToInterrogatedgButton->onClick = [hub] {
                if (auto* h = hub()) h->RejectDoingInterrogateVoting();
            };
        if (auto* h = hub())
            events.push_back(h->votedForInterrogatedPlayerToGoOut.SubscribeScoped([this](std::int64_t id) {
                if (_firstPlayerInVotingButton) _firstPlayerInVotingButton->ReceiveVote(id);
                if (_secondPlayerInVotingButton) _secondPlayerInVotingButton->ReceiveVote(id);
            }));
    }
};

}  // namespace Mafia::Presentation::Main::Game::Table
