#pragma once
// A mode's seat: the shared seat over the mode's data, with its night-mark panel (`TViewer`,
// "_actionView") and role label (`TLabel`, "_role"), its hub (`THub`, for the skip button) and
// the fill every mode does the same way. The mode's seat adds only its own marks.

#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <utility>

namespace Mafia::Presentation::Main::Game::Table {

template <class TData, class THub, class TViewer, class TLabel>
class ModeSeat : public TableSeat<TData> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override {
        TableSeatBase::BindFields(binder);
        binder.Bind("_actionView", _actionView);
        binder.Bind("_role", _role);
    }
    void InjectDependencies(engine::DiContainer& container) override {
        this->InjectServices(container.TryResolve<Services::Account::IAccountService>(),
                             container.TryResolve<Services::SceneExecutor::ISceneExecutorService>(),
                             container.TryResolve<Services::Dialogs::DialogBoxService>(),
                             container.TryResolve<THub>());
    }
    // The marks of one phase cleared, the night-mark panel with them.
    void ResetValues() {
        this->ResetCommon();
        if (_actionView) _actionView->ResetValues();
    }

    TLabel* role() const { return _role; }
    TViewer* actionView() const { return _actionView; }

protected:
    // A game state's row for this seat: the shared marks, then the mode's (`modeMarks` with the
    // data), then the number, the votes and the gift.
    template <class FModeMarks>
    void FillSeat(std::shared_ptr<TData> data, bool activeMyUser, FModeMarks&& modeMarks) {
        if (!data) return;
        this->Fill(std::move(data), activeMyUser);
        const auto& d = *this->_playerData;
        modeMarks(d);
        this->set_number(d.number);
        this->SetVotingStatus(d.votingStatus);
        this->FillGift(d.id, d.giftId);
    }

private:
    TViewer* _actionView = nullptr;
    TLabel* _role = nullptr;
};

}  // namespace Mafia::Presentation::Main::Game::Table
