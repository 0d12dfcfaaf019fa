// The mafia-client program itself: the demo server in-process, commands from a script or
// from standard input, the screen on standard output.

#include "program_support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using ClientTest::RunClient;

TEST(ClientProgram, RunsAScriptAgainstTheDemoServerAndPrintsTheScreen) {
    PersistenceTest::TemporaryDirectory dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "# look around\nshow\npress Nothing\nwait 0.2\nback\n";
    const auto run = RunClient("--demo --pages Pages/HomePage --script '" + script.string() + "'");
    EXPECT_EQ(run.exitCode, 1) << "a command of the script failed\n" << run.err;
    EXPECT_NE(run.err.find("demo game server on http://127.0.0.1:"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("> show\n=== HomePage / panel MainMenuPage ==="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("> press Nothing\n! Click: no object named 'Nothing'"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("> back\n"), std::string::npos) << run.out;
}

// Every page, as shipped: a fresh demo run walks the start-up chain to the login page. The
// screen is printed whenever it changes, so the wait only bounds how long the road may take.
TEST(ClientProgram, ADemoRunWithEveryPageReachesTheLoginPage) {
    PersistenceTest::TemporaryDirectory dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "wait 3\n";
    const auto run = RunClient("--demo --script '" + script.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto start = run.out.find("=== StartPage ===\n  text    versionText: 1.0.0\n");
    const auto login = run.out.find(
        "=== LoginPage / panel LoginByCodePagePanel ===\n"
        "  text    mobileTitle: ورود یا ثبت نام\n"
        "  text    mobileHint: شماره موبایل خود را وارد کن\n"
        "  input   mobileField: \"\" (placeholder: شماره موبایل)\n"
        "  button  mobileSubmitButton: ادامه\n");
    ASSERT_NE(login, std::string::npos) << run.out << run.err;
    EXPECT_LT(start, login) << run.out;
    EXPECT_EQ(run.out.find("--- popup"), std::string::npos) << "no box on the way:\n" << run.out;
}

TEST(ClientProgram, ReadsCommandsFromStandardInputUntilQuit) {
    const auto run = RunClient("--demo --pages Pages/HomePage", "show\nquit\nshow\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("> show\n=== HomePage / panel MainMenuPage ==="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("> quit\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("> quit\n> show"), std::string::npos) << "nothing runs after quit:\n" << run.out;
}

// The help names every command the terminal takes and the numbered names of list cells; a
// failed command fails the run even when a later line quits.
TEST(ClientProgram, TheHelpListsEveryCommandAndAFailureOutlivesAQuit) {
    const auto help = RunClient("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"press NAME", "hold NAME", "release NAME", "type NAME TEXT", "choose NAME INDEX", "back",
                                "wait SECONDS", "show", "expect TEXT", "quit", "NAME#K", "--wait-timeout"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command << " is missing from:\n" << help.out;

    const auto failed = RunClient("--demo --pages Pages/HomePage --wait-timeout 0.2", "press nothingOfThatName\nquit\n");
    EXPECT_EQ(failed.exitCode, 1) << failed.out;
    EXPECT_NE(failed.out.find("! Click: no object named 'nothingOfThatName'\n> quit\n"), std::string::npos) << failed.out;
}

TEST(ClientProgram, RefusesBadArgumentsAndReportsCompositionFailures) {
    const auto unknown = RunClient("--frobnicate");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown argument --frobnicate"), std::string::npos) << unknown.err;
    const auto both = RunClient("--demo --host http://127.0.0.1:1");
    EXPECT_EQ(both.exitCode, 2);
    const auto noScript = RunClient("--script /nonexistent/script.txt");
    EXPECT_EQ(noScript.exitCode, 2);
    EXPECT_NE(noScript.err.find("cannot read the script"), std::string::npos) << noScript.err;
    PersistenceTest::TemporaryDirectory data;
    const auto noPage = RunClient("--demo --pages Pages/NoSuchPage --data-dir '" + data.path().string() + "'", "quit\n");
    EXPECT_EQ(noPage.exitCode, 1);
    EXPECT_NE(noPage.err.find("The client could not be composed"), std::string::npos) << noPage.err;
}

}  // namespace

namespace {

// The screen alone on standard output; log lines on standard error or in the given file.
TEST(ClientProgram, LogLinesNeverMixIntoTheScreen) {
    PersistenceTest::TemporaryDirectory dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "wait 2\n";
    const auto plain = RunClient("--demo --script '" + script.string() + "'");
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    // Every line of standard output is a screen line, a command or its failure.
    std::istringstream lines(plain.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("===", 0) == 0 || line.rfind("---", 0) == 0 || line.rfind("  ", 0) == 0 ||
                    line.rfind("> ", 0) == 0 || line.rfind("! ", 0) == 0)
            << "not a screen line: " << line;
    EXPECT_FALSE(plain.err.empty());

    const auto logPath = dir.path() / "client.log";
    const auto logged = RunClient("--demo --log '" + logPath.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(logged.exitCode, 0) << logged.err;
    std::ifstream file(logPath);
    std::stringstream log;
    log << file.rdbuf();
    EXPECT_FALSE(log.str().empty());
    // The log that went to standard error before goes to the file now.
    std::istringstream plainErr(plain.err);
    for (std::string line; std::getline(plainErr, line);) {
        if (line.rfind("  ", 0) == 0 || line.rfind("W ", 0) == 0 || line.rfind("E ", 0) == 0) {
            EXPECT_EQ(logged.err.find(line), std::string::npos) << line;
        }
    }
    EXPECT_NE(logged.out.find("=== LoginPage"), std::string::npos) << logged.out;

    const auto badLog = RunClient("--log /nonexistent/dir/client.log", "quit\n");
    EXPECT_EQ(badLog.exitCode, 2);
}

}  // namespace

namespace {

// The width and height in a PNG file's header, or zeros when it is not one.
std::pair<unsigned, unsigned> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    auto big = [&](int at) {
        return (unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) | (unsigned(header[at + 2]) << 8) |
               unsigned(header[at + 3]);
    };
    return {big(16), big(20)};
}

// The screenshot needs no display: the canvas is drawn in memory after the last command.
TEST(ClientProgram, WritesAScreenshotWithoutADisplay) {
    PersistenceTest::TemporaryDirectory dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "wait 1\n";
    const auto png = dir.path() / "login.png";
    const auto run = RunClient("--demo --script '" + script.string() + "' --screenshot '" + png.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize(png), (std::pair<unsigned, unsigned>{1080, 1920})) << run.err;

    const auto unwritable = RunClient("--demo --script '" + script.string() + "' --screenshot /nonexistent/dir/x.png");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("the screenshot failed"), std::string::npos) << unwritable.err;
}

}  // namespace
