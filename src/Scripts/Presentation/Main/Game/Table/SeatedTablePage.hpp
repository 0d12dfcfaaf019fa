#pragma once
// The page of a ten-seat mode (Interrogator, Commando), on the mode table page: its seats
// ("_players", optional), header ("_header") and footer ("_footer") bound by name; every state
// handed to the seats and the header first, then to the footer and the centre table in the
// mode's order (`kFooterBeforeTable`); a night notice to the seats, the centre table and the
// footer (whose prompt is only for a seat that can act, and ends when the own seat dies); the
// footer's toggles wired to the seats.

#include "Scripts/Presentation/Main/Game/Table/FooterSeatWiring.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeTablePage.hpp"

#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TTraits, class TController, class TTable, class TResultPanel, class TSeats, class THeader,
          class TFooter, bool kFooterBeforeTable>
class SeatedTablePage : public ModeTablePage<TTraits, TController, TTable, TResultPanel> {
    using Base = ModeTablePage<TTraits, TController, TTable, TResultPanel>;

public:
    using typename Base::Model;
    using typename Base::Night;

    void BindFields(engine::ui::FieldBinder& binder) override;
    TFooter* footer() const { return _footer; }
    THeader* header() const { return _header; }
    TSeats* players() const { return _players; }

    // The seats, then the centre table, then the footer.
    void SetupNight(const Night& night) override;

protected:
    std::vector<ITablePart<Model>*> Parts() override;
    void RegisterOnClick() override;

private:
    TFooter* _footer = nullptr;
    THeader* _header = nullptr;
    TSeats* _players = nullptr;
};

template <class TTraits, class TController, class TTable, class TResultPanel, class TSeats, class THeader,
          class TFooter, bool kFooterBeforeTable>
void SeatedTablePage<TTraits, TController, TTable, TResultPanel, TSeats, THeader, TFooter, kFooterBeforeTable>::BindFields(
    engine::ui::FieldBinder& binder) {
    Base::BindFields(binder);
    binder.Bind("_footer", _footer);
    binder.Bind("_header", _header);
    binder.BindOptional("_players", _players);
}

template <class TTraits, class TController, class TTable, class TResultPanel, class TSeats, class THeader,
          class TFooter, bool kFooterBeforeTable>
auto SeatedTablePage<TTraits, TController, TTable, TResultPanel, TSeats, THeader, TFooter, kFooterBeforeTable>::Parts()
    -> std::vector<ITablePart<Model>*> {
    std::vector<ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_header) parts.push_back(_header);
    if (kFooterBeforeTable && _footer) parts.push_back(_footer);
    if (this->_table) parts.push_back(this->_table);
    if (!kFooterBeforeTable && _footer) parts.push_back(_footer);
    return parts;
}

template <class TTraits, class TController, class TTable, class TResultPanel, class TSeats, class THeader,
          class TFooter, bool kFooterBeforeTable>
void SeatedTablePage<TTraits, TController, TTable, TResultPanel, TSeats, THeader, TFooter, kFooterBeforeTable>::SetupNight(
    const Night& night) {
    if (_players) _players->SetNightDataPlayers(night);
    Base::SetupNight(night);
    if (_footer && (!_players || _players->OwnSeatActs())) _footer->SetNightData(night);
}

template <class TTraits, class TController, class TTable, class TResultPanel, class TSeats, class THeader,
          class TFooter, bool kFooterBeforeTable>
void SeatedTablePage<TTraits, TController, TTable, TResultPanel, TSeats, THeader, TFooter, kFooterBeforeTable>::RegisterOnClick() {
    Base::RegisterOnClick();
    if (_footer && _players) _players->onOwnSeatDied = [this] { _footer->EndNightPrompt(); };
    if (_footer && _players)
        WireFooterToSeats(*_footer, *_players, [this]() -> Services::HubService::IGameHubService* {
            return this->_controller ? this->_controller->gameHubService().get() : nullptr;
        });
}

}  // namespace Mafia::Presentation::Main::Game::Table
