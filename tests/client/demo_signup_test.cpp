// The demo as a person plays it: the real mafia-client program with --demo and a script of
// terminal commands, read back from what it printed.

#include "program_support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The lines the terminal printed for commands it could not carry out.
std::string Failures(const std::string& out) {
    std::string failures;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("! ", 0) == 0) failures += line + "\n";
    return failures;
}

TEST(DemoSignUp, ANewPlayerSignsUpCompletesTheProfileAndReachesTheHomePage) {
    const auto run = ClientTest::RunDemoScript(
        "wait 1\n"
        "type mobileField 09120000001\n"
        "press mobileSubmitButton\n"
        "wait 1\n"
        "type codeField 12345\n"
        "press codeSubmitButton\n"
        "wait 1\n"
        "type newPasswordField demo1234\n"
        "type repeatPasswordField demo1234\n"
        "press setPasswordSubmitButton\n"
        "# the client restarts and the start-up finds the new sign-in\n"
        "wait 3\n"
        "type displayNameField رستم\n"
        "press womanButton\n"
        "choose dayDropdown 12\n"
        "choose monthDropdown 5\n"
        "choose yearDropdown 26\n"
        "press mainAvatar\n"
        "wait 1\n"
        "press Avatar3\n"
        "wait 1\n"
        "press registerSubmitButton\n"
        "wait 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Failures(run.out), "") << run.out;
    const auto code = run.out.find("=== LoginPage / panel ConfirmPagePanel ===");
    const auto password = run.out.find("=== LoginPage / panel SetPasswordPagePanel ===");
    const auto registration = run.out.find("=== Registration / panel RegisterPagePanel ===");
    const auto home = run.out.find("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n");
    EXPECT_NE(run.out.find("رستم\n", home), std::string::npos) << run.out;
    ASSERT_NE(home, std::string::npos) << run.out;
    EXPECT_LT(code, password) << run.out;
    EXPECT_LT(password, registration) << run.out;
    EXPECT_LT(registration, home) << run.out;
    EXPECT_NE(run.out.find("--- popup AvatarDialogBox ---"), std::string::npos) << run.out;
}

// The README's sign-up commands as they stand, with no waits: each command waits for its
// object, so the script follows the client through its requests and its restart.
TEST(DemoSignUp, TheReadmeSignUpCommandsWithoutWaitsReachTheHomePage) {
    std::ifstream readme(UtilitiesTest::ShippedAssets().parent_path() / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const auto first = all.find("type mobileField 09120000001\n");
    ASSERT_NE(first, std::string::npos) << "the README's sign-up commands are not found";
    const auto end = all.find("```", first);
    const std::string script = all.substr(first, end - first);
    ASSERT_EQ(script.find("wait"), std::string::npos) << script;
    const auto run = ClientTest::RunDemoScript(script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Failures(run.out), "") << run.out;
    const auto home = run.out.find("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n");
    ASSERT_NE(home, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("رستم\n", home), std::string::npos) << run.out;
}

// The demo's server knows 09120000002 as a returning player; any other number signs up.
TEST(DemoSignUp, AReturningPlayerSignsInWithThePasswordAndReachesTheHomePage) {
    const auto run = ClientTest::RunDemoScript(
        "wait 1\n"
        "type mobileField 09120000002\n"
        "press mobileSubmitButton\n"
        "wait 1\n"
        "type passwordField demo1234\n"
        "press passwordSubmitButton\n"
        "wait 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Failures(run.out), "") << run.out;
    const auto password = run.out.find("=== LoginPage / panel LoginByPasswordPagePanel ===");
    const auto home = run.out.find("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n");
    EXPECT_NE(run.out.find("شیرِ شب\n", home), std::string::npos) << run.out;
    ASSERT_NE(home, std::string::npos) << run.out;
    EXPECT_LT(password, home) << run.out;
    EXPECT_EQ(run.out.find("=== Registration"), std::string::npos) << run.out;
}

// With --demo-game the returning player is in a running game: signing in resumes it into the
// table, whose seats, header and footer follow the demo server's scripted game.
TEST(DemoSignUp, TheReturningPlayerOfTheDemoGameSignsInIntoItsRunningTable) {
    PersistenceTest::TemporaryDirectory dir;
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << "type mobileField 09120000002\n"
                           "press mobileSubmitButton\n"
                           "type passwordField demo1234\n"
                           "press passwordSubmitButton\n"
                           "press _rateLaterButton\n"  // the home page asks this player to rate the app
                           "press _nextButton\n"  // the role card's next role: the table is open
                           "wait 5\n"
                           "show\n";
    const auto run = ClientTest::RunClient("--demo --demo-game --demo-seats 12 --script '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Failures(run.out), "") << run.out;
    const auto table = run.out.rfind("=== RolePlayingGame / panel RolePlayingGamePagePanel ===");
    ASSERT_NE(table, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("player 12\n", table), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("_text: روز 1\n", table), std::string::npos) << run.out;

    const auto usage = ClientTest::RunClient("--demo-game");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("--demo-game needs --demo"), std::string::npos) << usage.err;
    EXPECT_EQ(ClientTest::RunClient("--demo --demo-game --demo-seats 17").exitCode, 2);
}

}  // namespace
