#pragma once
// A table's moderator seats, the same in every mode: filled in display order from each state's
// moderator rows (the first that fit; the local user's own name when the user moderates), the
// seats beyond the rows emptied and hidden so that none keeps showing, or answering to the id
// of, a moderator who is gone; found by the moderator's user id; a voice player's talking shown
// on the one seat of its voice id.

#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

// Fills moderator seats from a state's moderator rows: seat i shows row i; the seats past the
// rows are emptied and hidden, so a moderator who left the state is neither heard nor marked.
// `TSeat` has SetActive(bool), SetData(row, bool) and SetNull().
template <class TSeat, class TRow>
void FillModeratorSeats(const std::vector<TSeat*>& seats, const std::vector<TRow>& rows, bool iAmModerator) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        auto* seat = seats[i];
        if (!seat) continue;
        if (i < rows.size()) {
            seat->SetActive(true);
            seat->SetData(rows[i], iAmModerator);
        } else {
            seat->SetNull();
            seat->SetActive(false);
        }
    }
}

class ModeratorSeats {
public:
    std::vector<TableModerator*>& seats() { return _seats; }
    const std::vector<TableModerator*>& seats() const { return _seats; }

    template <class TRow>
    void Fill(const std::vector<TRow>& rows, bool isActiveMyModerator) {
        FillModeratorSeats(_seats, rows, isActiveMyModerator);
    }
    // The seats from `first` on emptied and hidden.
    void EmptyFrom(std::size_t first) {
        for (std::size_t i = first; i < _seats.size(); ++i) {
            _seats[i]->SetNull();
            _seats[i]->SetActive(false);
        }
    }
    TableModerator* Find(std::int64_t userId) const {
        for (auto* seat : _seats)
            if (seat->data() && seat->data()->id == userId) return seat;
        return nullptr;
    }
    void Talking(const std::string& voiceId, bool talking) {
        for (auto* seat : _seats)
            if (seat->voiceId() == voiceId) {
                seat->Talking(talking);
                return;
            }
    }

private:
    std::vector<TableModerator*> _seats;
};

}  // namespace Mafia::Presentation::Main::Game::Table
