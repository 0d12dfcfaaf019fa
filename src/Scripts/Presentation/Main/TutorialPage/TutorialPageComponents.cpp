/*
 * Registers the tutorial's components under the names by which layout data refers to them.
 */
#include "Scripts/Presentation/Main/TutorialPage/TutorialPageComponents.hpp"

#include "Scripts/Presentation/Main/TutorialPage/RoleTabPage.hpp"
#include "Scripts/Presentation/Main/TutorialPage/RulesTabPage.hpp"
#include "Scripts/Presentation/Main/TutorialPage/TutorialPage.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::TutorialPage {

void RegisterTutorialComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<TutorialPage>("TutorialPage");
    registry.Register<RulesTabPage>("RulesTabPage");
    // The three properties carry the names of the card layouts, which RoleTabPage passes to the
    // layout library on a tap. A property left out leaves its name empty, and the tap then asks
    // for a layout with an empty name.
    registry.Register<RoleTabPage>("RoleTabPage")
        .Property("commandoRoleDetails", &RoleTabPage::set_commandoRoleDetails)
        .Property("interrogatorRoleDetails", &RoleTabPage::set_interrogatorRoleDetails)
        .Property("rolePlayingRoleDetails", &RoleTabPage::set_rolePlayingRoleDetails);
}

}  // namespace Mafia::Presentation::Main::TutorialPage
