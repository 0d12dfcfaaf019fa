#pragma once
// Where a seat dialog stands: one list of arrows per table size (6 to 16 seats, one arrow per
// seat in seat-number order) and lists of placeholders per group of sizes, each a layout
// object whose children are the list in order. The dialog points the arrow of the chosen seat
// and moves to that seat's placeholder; a size outside 6 to 16 hides every arrow and moves
// nothing.

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

class SeatDialogPlaces {
public:
    static constexpr int kSmallest = 6;
    static constexpr int kLargest = 16;

    // One placeholder list and the table sizes it serves.
    struct PlaceList {
        std::string name;
        int fromSize = 0;
        int toSize = 0;
    };

    explicit SeatDialogPlaces(std::vector<PlaceList> places) : _lists(std::move(places)) {}

    // Binds "_6Arrows" ... "_16Arrows" and the place lists by name.
    void Bind(engine::ui::FieldBinder& binder);
    // Hides every arrow, then shows the one of the seat number for the table size.
    void ShowArrow(int count, int number) const;
    // The placeholder of the seat number for the table size; null when there is none.
    engine::GameObject* Place(int count, int number) const;
    // Moves the dialog vertically to the placeholder of the seat number, keeping its horizontal
    // position and depth. False when nothing moved.
    bool MoveVertically(engine::GameObject& dialog, int count, int number) const;

    engine::GameObject* Arrow(int count, int number) const;

private:
    static std::vector<engine::GameObject*> Children(engine::GameObject* list);

    std::array<std::vector<engine::GameObject*>, kLargest - kSmallest + 1> _arrows{};
    std::vector<PlaceList> _lists;
    std::vector<std::vector<engine::GameObject*>> _places;
};

}  // namespace Mafia::Presentation::Main::Game::Table
