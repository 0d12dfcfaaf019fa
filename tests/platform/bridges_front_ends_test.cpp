// The platform's stand-ins where they meet a front end: the URL opener and the clipboard with
// and without the desktop's side, the share sheet's copy, and the rewarded-video network
// telling its player of what it shows.

#include "engine/TestEngine.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "engine/platform/bridges/ShareSheet.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Clipboard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::platform::RewardedVideoNetwork;
using engine::platform::UrlOpener;
using engine::ui::Clipboard;

// The opener, clipboard, share sheet and ad network are process-wide, so their state is cleared
// both before and after each test; otherwise one test's callbacks and records would show up in the
// next.
class FrontEnds : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // The clipboard's system side is detached before its text is emptied. A test's callbacks
    // capture that test's local variables, which are gone by TearDown, so set_text must not reach
    // them.
    static void Clean() {
        UrlOpener::Instance().set_systemOpener(nullptr);
        UrlOpener::Instance().Reset();
        Clipboard::set_system({});
        Clipboard::set_text("");
        engine::platform::ShareSheet::Instance().Reset();
        RewardedVideoNetwork::Instance().Reset();
    }
    // The tests read this engine's log to see what the opener reported.
    enginetest::TestEngine t;
};

TEST_F(FrontEnds, OnlyWebLinksReachTheSystemsOpener) {
    struct Case {
        const char* url;
        bool web;
    };
    // The accepted pair shows that the scheme may be in capitals and that a query and fragment are
    // allowed. The refused ones cover other schemes, a missing scheme, a missing host, and a
    // space, quote or line feed inside an otherwise good link.
    const Case cases[] = {
        {"https://t.me/example_channel", true},
        {"HTTP://example.com/a?b=c#d", true},
        {"javascript:alert(1)", false},
        {"file:///data/data/app/secret.db", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"myket://details?id=app.mafia", false},
        {"/relative/path", false},
        {"example.com", false},
        {"https:///no-host", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/\n", false},
    };
    std::vector<std::string> system;
    UrlOpener::Instance().set_systemOpener([&](const std::string& url, std::string&) {
        system.push_back(url);
        return true;
    });
    // Grows along with the accepted cases. Comparing the whole list after each case shows that a
    // refused link never reached the callback and that an accepted one reached it once, unchanged.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlOpener::IsWebLink(c.url), c.web);
        EXPECT_EQ(UrlOpener::Instance().OpenURL(c.url), c.web);
        if (c.web) expected.push_back(c.url);
        EXPECT_EQ(system, expected);
    }
    // 13 cases less 2 web links leaves 11 refusals. IsWebLink was also called for each case, so
    // the count shows that only OpenURL records a refusal.
    EXPECT_EQ(UrlOpener::Instance().refused().size(), std::size(cases) - expected.size());
    EXPECT_TRUE(t.engine->log().Contains("UrlOpener: refused to open \"javascript:alert(1)\""));
    EXPECT_TRUE(t.engine->log().Contains("opened https://t.me/example_channel"));
}

TEST_F(FrontEnds, ASystemThatCannotOpenSaysWhyAndWithoutOneTheLinkIsOnlyLogged) {
    // The callback returns false and fills in the reason; OpenURL passes the false on and puts the
    // reason in the log.
    UrlOpener::Instance().set_systemOpener([](const std::string&, std::string& error) {
        error = "no browser";
        return false;
    });
    EXPECT_FALSE(UrlOpener::Instance().OpenURL("https://example.com"));
    EXPECT_TRUE(t.engine->log().Contains("\"https://example.com\" could not be opened: no browser"));
    EXPECT_FALSE(t.engine->log().Contains("opened https://example.com"));

    // Headless: nothing leaves the process; the line says what would have opened.
    UrlOpener::Instance().set_systemOpener(nullptr);
    EXPECT_TRUE(UrlOpener::Instance().OpenURL("https://example.com/league"));
    EXPECT_TRUE(t.engine->log().Contains("opened https://example.com/league"));
    // The list holds the link that the callback failed to open as well as the one that was only
    // logged, so it records links let through, not successes.
    EXPECT_EQ(UrlOpener::Instance().opened(), (std::vector<std::string>{"https://example.com", "https://example.com/league"}));
}

TEST_F(FrontEnds, TheClipboardReachesTheSystemsAndReadsItBack) {
    std::optional<std::string> desktop;
    // The first callback takes text copied in the game, the second gives the text to paste.
    Clipboard::set_system({[&](const std::string& text) { desktop = text; }, [&] { return desktop; }});
    Clipboard::set_text("MF-2B8X1");
    EXPECT_EQ(desktop, "MF-2B8X1");
    desktop = "copied elsewhere";
    EXPECT_EQ(Clipboard::text(), "copied elsewhere");
    // The desktop's side gone (the window closed): the process's own copy.
    Clipboard::set_system({});
    // Reading "copied elsewhere" did not overwrite the process's own copy, which still holds the
    // last text given to set_text.
    EXPECT_EQ(Clipboard::text(), "MF-2B8X1");
}

TEST_F(FrontEnds, AShareCopiesItsTextForThePlayerToPaste) {
    // The call is given a file too, but the outcome names only the text as copied. The share is
    // still recorded once.
    const auto outcome = engine::platform::ShareSheet::Instance().ShareTextWithFile("بیاید مافیا بازی", "/tmp/poster.jpg", "image/jpg");
    EXPECT_EQ(outcome, engine::platform::ShareSheet::Outcome::TextCopied);
    EXPECT_EQ(Clipboard::text(), "بیاید مافیا بازی");
    ASSERT_EQ(engine::platform::ShareSheet::Instance().shared().size(), 1u);
}

// The ad's screen hears of each request and show; the listener hears "opened" once, and the
// screen hears a show end before the listener does, however it ended.
class RecordingPlayer final : public engine::platform::RewardedVideoPlayer {
public:
    // The journal is the same vector the listener's callbacks write to, which is what makes the
    // order between player and listener visible. It must outlive the player.
    explicit RecordingPlayer(std::vector<std::string>& journal) : _journal(journal) {}
    void AdRequested() override { _journal.push_back("player: requested"); }
    void AdShowStarted(const std::string& zone) override { _journal.push_back("player: show " + zone); }
    void AdShowEnded() override { _journal.push_back("player: ended"); }

private:
    std::vector<std::string>& _journal;
};

TEST_F(FrontEnds, TheNetworkTellsItsPlayerOfEachShowAndTheListenerHearsOpenedOnce) {
    struct Case {
        const char* name;
        std::function<void(RewardedVideoNetwork&)> end;
        std::vector<std::string> journal;
    };
    const std::vector<std::string> start = {"player: requested", "player: show zone", "listener: opened"};
    // Builds a case's full journal from the three lines that all endings share and the lines of
    // its own ending.
    auto with = [&](std::vector<std::string> tail) {
        auto all = start;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Only a show played to its end gives a reward. A skipped one closes without it, and a failed
    // one reports the error and is not followed by "closed".
    const Case cases[] = {
        {"played", [](RewardedVideoNetwork& n) { n.Complete(); }, with({"player: ended", "listener: rewarded", "listener: closed"})},
        {"skipped", [](RewardedVideoNetwork& n) { n.Skip(); }, with({"player: ended", "listener: closed"})},
        {"failed", [](RewardedVideoNetwork& n) { n.FailShow("broken"); }, with({"player: ended", "listener: error broken"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        RecordingPlayer player(journal);
        auto& network = RewardedVideoNetwork::Instance();
        // The network outlives this local player and holds a pointer to it, so the player has to
        // be removed before the loop body ends.
        network.set_player(&player);
        engine::platform::AdShowListener show{
            [&](const std::string&) { journal.push_back("listener: opened"); },
            [&](const std::string&) { journal.push_back("listener: rewarded"); },
            [&](const std::string&) { journal.push_back("listener: closed"); },
            [&](const std::string& m) { journal.push_back("listener: error " + m); }};
        // The loaded callback starts the show itself, so Load leads straight into ShowAd. The
        // listener hears nothing until Open is called, which is why "player: show zone" comes
        // before "listener: opened".
        network.RequestAd("zone", {[&](const std::string& id) { network.ShowAd(id, show); }, nullptr});
        ASSERT_TRUE(network.Load());
        EXPECT_TRUE(network.Open());
        EXPECT_FALSE(network.Open()) << "opened is said once";
        c.end(network);
        EXPECT_EQ(journal, c.journal);
        EXPECT_FALSE(network.showing());
        // Another player's leaving does not take this one away.
        RecordingPlayer other(journal);
        // Removal takes effect only when the given player is the current one, so a late goodbye
        // from an old player cannot detach its successor.
        network.RemovePlayer(&other);
        EXPECT_EQ(network.player(), &player);
        network.RemovePlayer(&player);
        EXPECT_EQ(network.player(), nullptr);
    }
}

}  // namespace
