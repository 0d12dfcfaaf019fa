/*
 * Makes the sign-in and registration classes known to the component registry by name, so that
 * layouts can create them and fill in their properties. The local helpers turn small lambdas into
 * typed property setters. Panel references go through the panels' own setter methods, while the
 * pages and the gender selector have their fields written directly. The names are the contract
 * with the layouts, so renaming one here means renaming it there too.
 */
#include "Scripts/Presentation/Main/LoginPage/SignInComponents.hpp"

#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodePagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordPagePanel.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginPage.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordPagePanel.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/BirthdaySelector.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/GenderSelector.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanel.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegistrationPage.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::LoginPage {

namespace {

using Services::Navigation::PagePanel;

// V cannot be deduced from a lambda, so callers name both T and V, and the lambda then converts to
// the std::function.
template <class T, class V>
void Setter(engine::ui::ComponentType<T>& type, std::string name, std::function<void(T&, V)> set) {
    type.template Property<V>(std::move(name), std::move(set));
}

template <class T>
void PageType(engine::ui::ComponentRegistry& registry, const char* name) {
    // Kept in a named variable because Setter takes a non-const reference.
    auto type = registry.Register<T>(name);
    Setter<T, PagePanel*>(type, "activePagePanel", [](T& page, PagePanel* panel) { page.activePagePanel = panel; });
}

}  // namespace

void RegisterSignInComponents(engine::ui::ComponentRegistry& registry) {
    using namespace RegistrationPage;
    // One name stands for the whole shared set: if it is found, the others are taken as registered
    // too, and the set is not registered twice.
    if (!registry.Find("ErrorableInputField")) Components::RegisterUiComponents(registry);

    PageType<LoginPage>(registry, "LoginPage");
    // Main:: is needed because the using directive also brings in the class named
    // RegistrationPage, which would make the bare name ambiguous with the namespace.
    PageType<Main::RegistrationPage::RegistrationPage>(registry, "RegistrationPage");

    {
        auto type = registry.Register<LoginByCodePagePanel>("LoginByCodePagePanel");
        type.Property("_confirmPagePanel", &LoginByCodePagePanel::set_confirmPagePanel);
        type.Property("_loginByPasswordPagePanel", &LoginByCodePagePanel::set_loginByPasswordPagePanel);
    }
    {
        auto type = registry.Register<LoginByPasswordPagePanel>("LoginByPasswordPagePanel");
        type.Property("_loginByCodePagePanel", &LoginByPasswordPagePanel::set_loginByCodePagePanel);
        type.Property("_confirmPagePanel", &LoginByPasswordPagePanel::set_confirmPagePanel);
    }
    registry.Register<ConfirmPagePanel>("ConfirmPagePanel")
        .Property("_setPasswordPagePanel", &ConfirmPagePanel::set_setPasswordPagePanel);
    // No properties here: this panel gets its input fields and button through BindFields.
    registry.Register<SetPasswordPagePanel>("SetPasswordPagePanel");

    registry.Register<RegisterPagePanel>("RegisterPagePanel");
    {
        auto type = registry.Register<GenderSelector>("GenderSelector");
        Setter<GenderSelector, std::string>(type, "_activeSprite",
                                            [](GenderSelector& g, std::string v) { g._activeSprite = std::move(v); });
        Setter<GenderSelector, std::string>(type, "_deactiveSprite",
                                            [](GenderSelector& g, std::string v) { g._deactiveSprite = std::move(v); });
        // Lets a layout set the selector's starting flag as plain data; no other code runs on the
        // assignment.
        Setter<GenderSelector, bool>(type, "_initialized", [](GenderSelector& g, bool v) { g._initialized = v; });
    }
    registry.Register<BirthdaySelector>("BirthdaySelector");
}

}  // namespace Mafia::Presentation::Main::LoginPage
