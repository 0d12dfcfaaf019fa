#pragma once
// Runs the real mafia-client program with the shipped assets, as a person would, and keeps
// what it printed.

#include "app/persistence_support.hpp"
#include "app/utilities_support.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ClientTest {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program with the arguments (shell words) and the text on its standard input.
inline ProgramRun RunClient(const std::string& arguments, const std::string& input = {}) {
    PersistenceTest::TemporaryDirectory dir;
    const auto in = dir.path() / "in.txt";
    const auto out = dir.path() / "out.txt";
    const auto err = dir.path() / "err.txt";
    std::ofstream(in) << input;
    const std::string command = std::string("'") + MAFIA_CLIENT_PROGRAM + "' --assets '" +
                                UtilitiesTest::ShippedAssets().string() + "' " + arguments + " < '" + in.string() +
                                "' > '" + out.string() + "' 2> '" + err.string() + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto read = [](const std::filesystem::path& p) {
        std::ifstream file(p);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    run.out = read(out);
    run.err = read(err);
    return run;
}

// The demo with a script of terminal commands.
inline ProgramRun RunDemoScript(const std::string& script) {
    PersistenceTest::TemporaryDirectory dir;
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return RunClient("--demo --script '" + file.string() + "'");
}

}  // namespace ClientTest
