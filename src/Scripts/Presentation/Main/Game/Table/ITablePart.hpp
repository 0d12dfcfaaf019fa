#pragma once
#include <memory>
// One part of a game table (seats, header, footer, centre table): it redraws itself from each
// game state and empties itself on a reset. The page hands a state to its parts in the mode's
// order; a part that meets a phase it does not know logs that and leaves its drawing as it was,
// and the page goes on with the next part.

namespace Mafia::Presentation::Main::Game::Table {

template <class TModel>
class ITablePart {
public:
    virtual ~ITablePart() = default;
    virtual void SetData(const std::shared_ptr<TModel>& model) = 0;
    virtual void ResetValues() = 0;
};

}  // namespace Mafia::Presentation::Main::Game::Table
