#pragma once
// The mafia's action dialog of a table's night, the same mechanism in every mode that has one:
// its timer ("_timer") and its buttons below "_buttons" (each a TButton whose `onClick` takes
// the action), a click sent to the mode's hub (SelectAction), the server's
// "MarkedAsSelectAction" handed to the mode's marks (MarkSelected). The steps of the night
// (MafiaActionDialogSteps) open it for the mafia's choice: every night notice begins a new step,
// which closes the dialog of the step before, and a scheduled close of an earlier step no
// longer acts. A mode's night part (NightTablePart) holds the dialog and plays the acting role's
// clip of each night notice from the mode's table of clips.

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Game/Table/StateGeneration.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TButton, class THub, class TAction>
class MafiaActionDialog : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_timer", _timer);
        engine::GameObject* buttons = nullptr;
        binder.Bind("_buttons", buttons);
        _buttons = buttons ? buttons->GetComponentsInChildren<TButton>(true) : std::vector<TButton*>{};
    }
    void InjectDependencies(engine::DiContainer& container) override { _gameHubService = container.TryResolve<THub>(); }

    void SetActive(bool value) { gameObject().SetActive(value); }
    // Every mark of every button hidden.
    virtual void ResetValues() = 0;
    // The server's "MarkedAsSelectAction": the choice of the member of `rank` marked.
    virtual void MarkSelected(TAction action, std::int32_t rank) = 0;

    Components::Timer* timer() const { return _timer; }
    const std::vector<TButton*>& buttons() const { return _buttons; }

    Components::Timer* _timer = nullptr;

protected:
    void Awake() override {
        for (auto* button : _buttons)
            button->onClick = [this](TAction action) {
                if (_gameHubService) _gameHubService->SelectAction(action);
            };
        if (_gameHubService)
            _marked = _gameHubService->markedAsSelectAction.SubscribeScoped(
                [this](TAction action, std::int32_t rank) { MarkSelected(action, rank); });
    }

    std::vector<TButton*> _buttons;

private:
    std::shared_ptr<THub> _gameHubService;
    engine::ScopedSubscription _marked;
};

template <class TDialog>
class MafiaActionDialogSteps {
public:
    // A night notice: with `open` the dialog shown with its marks reset, counting the step's
    // time and hidden once it has passed on server time; otherwise hidden.
    void Begin(engine::Component& owner, TDialog* dialog, bool open, float remainingSeconds, float totalSeconds) {
        const auto stamp = _generation.Advance();
        if (!dialog) return;
        dialog->SetActive(open);
        if (!open) return;
        dialog->ResetValues();
        if (auto* timer = dialog->timer()) timer->StartTimer(remainingSeconds, totalSeconds);
        Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
            owner,
            [this, dialog = engine::MakeRef(*dialog), stamp] {
                if (auto* shown = dialog.Get(); shown && _generation.IsCurrent(stamp)) shown->SetActive(false);
            },
            remainingSeconds);
    }
    // The dialog hidden and its pending close forgotten.
    void Reset(TDialog* dialog) {
        _generation.Advance();
        if (dialog) dialog->SetActive(false);
    }

private:
    StateGeneration _generation;
};

// One row of a mode's night clips: the clip the table plays when the night's step is that
// action's (none: a step without a clip of its own).
template <class TAction>
struct NightClip {
    TAction action;
    const char* clip = nullptr;
};

// The night part of a mode's centre table ("_mafiaActionDialogBox").
template <class TDialog, class TAction>
class NightTablePart : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_mafiaActionDialogBox", _mafiaActionDialogBox);
    }
    // The dialog hidden and its pending close forgotten.
    void ResetValues() { _steps.Reset(_mafiaActionDialogBox); }

    // Where the role's clip goes (the table's player); an unknown action's text goes to error.
    std::function<void(const std::string&)> play;
    std::function<void(const std::string&)> error;

    TDialog* _mafiaActionDialogBox = nullptr;

protected:
    // One night notice: its step begun (the dialog open for the mafia's choice `selectAction`),
    // then the clip of its action from `clips`; an action the table does not list is an error
    // with `unknownText`.
    template <class TNight, class TClips>
    void BeginNight(const TNight& model, TAction selectAction, const TClips& clips, const char* unknownText) {
        _steps.Begin(*this, _mafiaActionDialogBox, model.type == selectAction, model.remainingSeconds, model.totalSeconds);
        for (const auto& row : clips)
            if (row.action == model.type) {
                if (row.clip && play) play(row.clip);
                return;
            }
        if (error) error(unknownText);
    }

private:
    MafiaActionDialogSteps<TDialog> _steps;
};

}  // namespace Mafia::Presentation::Main::Game::Table
