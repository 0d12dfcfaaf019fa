// The shipped sign-in and registration layouts: they load and bind with the component types
// they use, and every object the tests and the terminal front end address by name is unique.

#include "app/persistence_support.hpp"
#include "app/utilities_support.hpp"
#include "engine/TestEngine.hpp"

#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInComponents.hpp"
#include "Scripts/Presentation/Main/User/UserComponents.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a new registry on each call, starting from the engine's own components and adding the
// dialog, user and sign-in sets, so the tests share no registry.
std::shared_ptr<engine::ui::ComponentRegistry> SignInRegistry() {
    auto registry = engine::ui::MakeEngineComponentRegistry();
    Mafia::Presentation::Main::Dialogs::RegisterDialogComponents(*registry);
    Mafia::Presentation::Main::User::RegisterUserComponents(*registry);
    Mafia::Presentation::Main::LoginPage::RegisterSignInComponents(*registry);
    return registry;
}

// File names relative to layouts/pages; the field template's path is relative to layouts itself.
const char* const kLayouts[] = {"LoginPage.json", "Registration.json"};
// The template of their input fields.
const char* const kFieldTemplate = "signin/InputField.json";

// Counts the object itself and then its whole subtree. The map is never cleared, so counts add up
// over several calls: a name used once on each of two pages ends at 2.
void CollectNames(const engine::GameObject& object, std::map<std::string, int>& names) {
    ++names[object.name()];
    for (auto* child : object.children()) CollectNames(*child, names);
}

}  // namespace

TEST(SignInLayouts, LoadAndBindWithTheirComponentTypes) {
    const auto assets = UtilitiesTest::ShippedAssets();
    ASSERT_FALSE(assets.empty());
    // Only these two files: the check loads a whole folder.
    PersistenceTest::TemporaryDirectory folder;
    // This overload of copy_file throws when a file is missing, which fails the test. The template
    // loses its signin folder, so all three files lie side by side.
    for (const char* file : kLayouts) fs::copy_file(assets / "layouts" / "pages" / file, folder.path() / file);
    fs::copy_file(assets / "layouts" / kFieldTemplate, folder.path() / "InputField.json");
    enginetest::TestEngine t;
    const auto problems = engine::ui::CheckLayoutFolder(folder.path(), SignInRegistry(), t.scene());
    // Joins the problems into one text, so a failure shows them all at once.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(SignInLayouts, EveryObjectNameIsUniqueAcrossBothPages) {
    const auto assets = UtilitiesTest::ShippedAssets();
    ASSERT_FALSE(assets.empty());
    engine::ui::LayoutLibrary library(SignInRegistry());
    // The template goes in before the pages whose input fields use it.
    ASSERT_TRUE(library.AddFromFile(assets / "layouts" / kFieldTemplate).empty());
    for (const char* file : kLayouts) {
        const auto problems = library.AddFromFile(assets / "layouts" / "pages" / file);
        // The message is evaluated only on failure, so front() is never called on an empty list.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    enginetest::TestEngine t;
    // One map for both pages, which makes a name shared between them count as a duplicate.
    std::map<std::string, int> names;
    for (const char* layout : {"Pages/LoginPage", "Pages/Registration"})
        CollectNames(library.Instantiate(layout, t.scene()), names);
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << "'" << name << "' is not unique";
    // The loop above sees only names that exist, so a renamed or removed object would pass it. In
    // a map count() is 0 or 1, so this loop proves presence, not uniqueness.
    for (const char* addressed :
         {"mobileField", "mobileSubmitButton", "passwordField", "passwordSubmitButton", "forgetPasswordButton",
          "mobileNotCorrectButton", "codeField", "codeSubmitButton", "codeBackButton", "confirmMobileText",
          "newPasswordField", "repeatPasswordField", "setPasswordSubmitButton", "displayNameField", "manButton",
          "womanButton", "yearDropdown", "monthDropdown", "dayDropdown", "mainAvatar", "registerSubmitButton"})
        EXPECT_EQ(names.count(addressed), 1u) << addressed;
}
