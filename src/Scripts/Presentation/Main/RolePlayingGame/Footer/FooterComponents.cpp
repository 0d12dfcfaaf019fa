/*
 * Registers the role-playing footer's three component types under the names that layouts use. Only
 * GovernorButton also gets properties, one for each background sprite.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/FooterComponents.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Footer/GovernorButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

void RegisterRolePlayingFooterComponents(engine::ui::ComponentRegistry& registry) {
    auto governor = registry.Register<GovernorButton>("GovernorButton");
    // The lambda is wrapped in a std::function that spells out the component and value types. The
    // string arrives by value and is moved into the public field. The property name repeats the
    // field's name, but nothing ties the two together, so renaming the field does not rename the
    // property.
    governor.Property<std::string>("_activeBackgroundSprite", std::function<void(GovernorButton&, std::string)>(
                                                                  [](GovernorButton& b, std::string s) { b._activeBackgroundSprite = std::move(s); }));
    governor.Property<std::string>("_deactiveBackgroundSprite", std::function<void(GovernorButton&, std::string)>(
                                                                    [](GovernorButton& b, std::string s) { b._deactiveBackgroundSprite = std::move(s); }));
    registry.Register<RolePlayingFooter>("RolePlayingFooter");
    registry.Register<NightRolePlayingFooter>("NightRolePlayingFooter");
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
