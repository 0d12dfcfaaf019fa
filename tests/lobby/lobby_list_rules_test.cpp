// How the lobby list filters and where a pushed lobby lands.

#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyListRules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Mafia::Domain::Enums::SetupType;
using Mafia::Presentation::Main::LobbyPage::ApplyUpdate;
using Mafia::Presentation::Main::LobbyPage::FilterLobbies;
using Mafia::Presentation::Main::LobbyPage::InsertPosition;
using Mafia::Presentation::Main::LobbyPage::LobbyModel;
using Mafia::Presentation::Main::LobbyPage::ReloadsOnOrdinaryInsert;

// Fields without a parameter, such as the counts, the deleted mark and the custom roles, keep the
// defaults of LobbyModel. A test that needs them sets them on the returned value.
LobbyModel Lobby(std::string id, std::string title, std::string creator, SetupType mode, bool vip = false) {
    LobbyModel lobby;
    lobby.id = std::move(id);
    lobby.title = std::move(title);
    lobby.creatorDisplayName = std::move(creator);
    lobby.setupType = mode;
    lobby.isVip = vip;
    return lobby;
}

// Joins the ids with commas in list order, so one string comparison checks which lobbies are
// present and in what order. An empty list gives an empty string.
std::string Ids(const std::vector<LobbyModel>& lobbies) {
    std::string ids;
    for (const auto& l : lobbies) ids += (ids.empty() ? "" : ",") + l.id;
    return ids;
}

TEST(LobbyListRules, FiltersByModeAndTextInListOrder) {
    // "Owl" is in the titles of a and d but only in the creator name of b, so a search that
    // skipped creators would lose b. In c, "night" is a creator name in lower case.
    const std::vector<LobbyModel> all = {
        Lobby("a", "Night Owls", "sara", SetupType::Commando),
        Lobby("b", "شب‌گردها", "Owlman", SetupType::RolePlaying),
        Lobby("c", "Day", "night", SetupType::RolePlaying),
        Lobby("d", "Owls again", "reza", SetupType::Interrogator),
    };
    struct Case {
        const char* name;
        std::optional<SetupType> mode;
        std::string text;
        std::string ids;
    };
    // With RolePlaying and "Owl", b and c pass the mode but only b has the text, while a and d
    // have the text and fail the mode. In the last case a has the mode and c has the text, so
    // neither passes both.
    const Case cases[] = {
        {"neither: every lobby", std::nullopt, "", "a,b,c,d"},
        {"text in a title or a creator name", std::nullopt, "Owl", "a,b,d"},
        {"text differing only in letter case does not match", std::nullopt, "owl", ""},
        {"Persian text", std::nullopt, "گرد", "b"},
        {"mode only", SetupType::RolePlaying, "", "b,c"},
        {"mode and text together", SetupType::RolePlaying, "Owl", "b"},
        {"a filter that matches nothing", SetupType::Commando, "Day", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(FilterLobbies(all, c.mode, c.text)), c.ids);
    }
    EXPECT_TRUE(FilterLobbies({}, std::nullopt, "").empty());
}

TEST(LobbyListRules, AVipLobbyGoesAfterTheLastVipAndAnOrdinaryOneToTheEnd) {
    // The two new lobbies differ only in the VIP flag, so that flag alone explains the different
    // positions.
    const auto vip = Lobby("new", "", "", SetupType::Commando, true);
    const auto ordinary = Lobby("new", "", "", SetupType::Commando, false);
    const auto A = Lobby("A", "", "", SetupType::Commando, true);
    const auto B = Lobby("B", "", "", SetupType::Commando, true);
    const auto x = Lobby("x", "", "", SetupType::Commando);
    const auto y = Lobby("y", "", "", SetupType::Commando);
    struct Case {
        const char* name;
        std::vector<LobbyModel> all;
        LobbyModel lobby;
        std::size_t position;
    };
    // Positions are zero-based indexes into the list before the insert, and a position equal to
    // the size means append. In {x, A, y} the last VIP is at index 1, so the new one goes to 2,
    // ahead of y.
    const Case cases[] = {
        {"VIP after VIP lobbies A and B: third", {A, B, x, y}, vip, 2},
        {"VIP with no VIP lobby: first", {x, y}, vip, 0},
        {"VIP into an empty list", {}, vip, 0},
        {"VIP after a VIP lobby that is not at the top", {x, A, y}, vip, 2},
        {"ordinary: last", {A, B, x, y}, ordinary, 4},
        {"ordinary into an empty list", {}, ordinary, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InsertPosition(c.all, c.lobby), c.position);
    }
}

TEST(LobbyListRules, AnOrdinaryInsertShowsAtOnceOnlyInAShortListOrAtItsEnd) {
    struct Case {
        std::size_t count;
        float position;
        bool reloads;
    };
    // Seven entries reload even at position 0, while eight do not. In longer lists the position
    // decides: 0.5 is too far from the end, and 0.97 already counts as being there.
    const Case cases[] = {{7, 0.0f, true}, {8, 0.0f, false}, {20, 0.5f, false}, {20, 0.97f, true}, {20, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries at " << c.position);
        EXPECT_EQ(ReloadsOnOrdinaryInsert(c.count, c.position), c.reloads);
    }
}

TEST(LobbyListRules, AnUpdateChangesTitleAndCountsButKeepsDeletedMarkAndRoles) {
    auto known = Lobby("a", "old", "sara", SetupType::RolePlaying);
    known.isDeleted = true;
    known.customGameTitle = "setup";
    known.customGameRoles = {Mafia::Domain::Enums::RolePlayingGameRole{}};
    // The update is VIP while the known lobby is not, and it sets no deleted mark, custom title or
    // roles. Overwriting the whole model would therefore fail the last three checks.
    auto update = Lobby("a", "new", "sara", SetupType::RolePlaying, true);
    update.userCount = 5;
    update.level = 3;
    ApplyUpdate(known, update);
    EXPECT_EQ(known.title, "new");
    EXPECT_EQ(known.userCount, 5);
    EXPECT_EQ(known.level, 3);
    EXPECT_TRUE(known.isVip);
    EXPECT_TRUE(known.isDeleted);
    EXPECT_EQ(known.customGameTitle, "setup");
    EXPECT_EQ(known.customGameRoles.size(), 1u);
}

}  // namespace

TEST(LobbyLevels, EachBarFillsWithTheHoursPlayedWithinItsLevel) {
    using Mafia::Presentation::Main::Dialogs::LevelFills;
    using Mafia::Services::FriendlyGames::Models::LobbyLevelServiceOutput;
    struct Case {
        std::int32_t played;
        // Four bars, the fourth beyond the three levels (editor fill 0.25): emptied with the
        // others after the level reached, kept when every level is reached.
        std::vector<float> fills;
    };
    // Required hours are cumulative: 10, 30 and 60. A bar's fill is the hours past the previous
    // level divided by the width of its own, so 20 hours fill the first bar and give the second
    // (20 - 10) / (30 - 10) = 0.5. At 59 hours the third holds (59 - 30) / 30.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {5, {0.5f, 0, 0, 0}},
        {20, {1, 0.5f, 0, 0}},
        {59, {1, 1, 29.0f / 30.0f, 0}},
        {75, {1, 1, 1, 0.25f}},
    };
    for (const auto& c : cases) {
        // The levels are listed as 3, 1, 2 so that the fills come out right only after sorting.
        // The object is built anew for each case because the call reorders it.
        LobbyLevelServiceOutput levels{.playedHours = c.played, .levels = {{3, 60}, {1, 10}, {2, 30}}};
        EXPECT_EQ(LevelFills(levels, {0.25f, 0.25f, 0.25f, 0.25f}), c.fills) << c.played;
        EXPECT_EQ(levels.levels.front().level, 1) << "the levels are sorted in place";
    }
}
