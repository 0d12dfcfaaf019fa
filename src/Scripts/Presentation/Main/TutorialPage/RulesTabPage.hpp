#pragma once
// The rules tab of the tutorial: a game-mode selector and one container of rule content per
// mode, only the chosen mode's shown. Each opening shows the selector's first mode.
// Parts: "_setupTypesSelector", "_rolePlayingContainer", "_interrogatorContainer",
// "_commandoContainer".

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "engine/ui/FieldBinder.hpp"

namespace Mafia::Presentation::Main::LobbyPage {
class SetupTypesSelector;
}

namespace Mafia::Presentation::Main::TutorialPage {

class RulesTabPage : public Components::TabPage, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    void OnOpen() override;
    void SetSenarioRules(Domain::Enums::SetupType type);

    LobbyPage::SetupTypesSelector* setupTypesSelector() const { return _setupTypesSelector; }

private:
    LobbyPage::SetupTypesSelector* _setupTypesSelector = nullptr;
    engine::GameObject* _rolePlayingContainer = nullptr;
    engine::GameObject* _interrogatorContainer = nullptr;
    engine::GameObject* _commandoContainer = nullptr;
};

}  // namespace Mafia::Presentation::Main::TutorialPage
