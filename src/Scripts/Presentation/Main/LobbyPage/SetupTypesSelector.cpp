/*
 * Keeps one choice among several mode views and an optional all-modes button. BindFields builds
 * the views and their modes from a list of names, Awake gives each view its mode and click
 * handler, and every selection clears all highlights before setting one. A null _selectedSetupType
 * means that no single mode is chosen. Initialize sets the starting choice without calling a
 * handler, whereas clicks do call one.
 */
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"

#include "Scripts/Core/Extensions/EnumMember.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"

#include <optional>

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::SetupType;

namespace {

// The match is exact, including case; an unknown name gives no mode.
std::optional<SetupType> ModeNamed(const std::string& name) {
    for (const auto& member : Core::Extensions::EnumMembersOf<SetupType>)
        if (member.name == name) return member.value;
    return std::nullopt;
}

}  // namespace

void SetupTypesSelector::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_allButton", _allButton);
    // Clearing first keeps a second binding from adding the views twice.
    _views.clear();
    _modes.clear();
    for (const auto& name : _setupTypeNames) {
        SetupTypeItemView* view = nullptr;
        // The name "Commando" looks for the part "setupTypeCommando".
        binder.Bind("setupType" + name, view);
        const auto mode = ModeNamed(name);
        // A name lacking either its view or its mode is skipped in both lists, so _views[i] and
        // _modes[i] stay a pair, as Awake relies on.
        if (!view || !mode) continue;
        _views.push_back(view);
        _modes.push_back(*mode);
    }
}

void SetupTypesSelector::Awake() {
    for (std::size_t i = 0; i < _views.size(); ++i) {
        _views[i]->SetSetupType(_modes[i], std::nullopt);
        _views[i]->onClick = [this](SetupTypeItemView& view) { Select(view); };
    }
    if (_allButton) _allButton->onClick = [this] { SetAllButtonClick(); };
    if (_autoIntialize) Initialize();
}

void SetupTypesSelector::UnHighlightAll() {
    for (auto* view : _views) view->SetActiveHighLight(false);
}

void SetupTypesSelector::Initialize() {
    UnHighlightAll();
    _selectedSetupType = nullptr;
    if (_allButton) {
        // The all-modes button wins as the starting choice; the first view is chosen only where
        // that button is absent.
        _allButton->SetActiveHighLight(true);
        return;
    }
    if (_views.empty()) return;
    _views.front()->SetActiveHighLight(true);
    _selectedSetupType = _views.front();
}

void SetupTypesSelector::Select(SetupTypeItemView& view) {
    UnHighlightAll();
    if (_allButton) _allButton->SetActiveHighLight(false);
    view.SetActiveHighLight(true);
    _selectedSetupType = &view;
    // Called last, so the handler already sees the new highlight and selection.
    if (onClickSetupType) onClickSetupType(view.setupType());
}

void SetupTypesSelector::SetAllButtonClick() {
    if (_allButton) _allButton->SetActiveHighLight(true);
    UnHighlightAll();
    // Dropping the selected view marks the choice as all modes before the handler runs.
    _selectedSetupType = nullptr;
    if (onClickAllButton) onClickAllButton();
}

}  // namespace Mafia::Presentation::Main::LobbyPage
