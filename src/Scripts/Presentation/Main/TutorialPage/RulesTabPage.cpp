/*
 * Shows the rule content of one game mode at a time. OnOpen wires the selector, initializes it and
 * passes its selection to SetSenarioRules, which later clicks reach directly.
 */
#include "Scripts/Presentation/Main/TutorialPage/RulesTabPage.hpp"

#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"

namespace Mafia::Presentation::Main::TutorialPage {

using Domain::Enums::SetupType;

void RulesTabPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_setupTypesSelector", _setupTypesSelector);
    binder.Bind("_rolePlayingContainer", _rolePlayingContainer);
    binder.Bind("_interrogatorContainer", _interrogatorContainer);
    binder.Bind("_commandoContainer", _commandoContainer);
}

void RulesTabPage::OnOpen() {
    if (!_setupTypesSelector) return;
    // Assigned on each opening; it replaces the former handler, so reopening the tab does not
    // stack calls.
    _setupTypesSelector->onClickSetupType = [this](SetupType type) { SetSenarioRules(type); };
    // Initializing raises no selection: the tab applies the selected mode itself.
    _setupTypesSelector->Initialize();
    if (auto* selected = _setupTypesSelector->selectedSetupType()) SetSenarioRules(selected->setupType());
}

// Each container is compared on its own, so a value that matches none of the three modes hides
// them all, and nothing is logged.
void RulesTabPage::SetSenarioRules(SetupType type) {
    if (_rolePlayingContainer) _rolePlayingContainer->SetActive(type == SetupType::RolePlaying);
    if (_interrogatorContainer) _interrogatorContainer->SetActive(type == SetupType::Interrogator);
    if (_commandoContainer) _commandoContainer->SetActive(type == SetupType::Commando);
}

}  // namespace Mafia::Presentation::Main::TutorialPage
