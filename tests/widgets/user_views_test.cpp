// The display name, the user line, the level, rank and background views, and the page header.

#include "widgets_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Main/Header/Header.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Presentation/Main/User/LevelView.hpp"
#include "Scripts/Presentation/Main/User/RankView.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <stdexcept>

using namespace WidgetsTest;
using Mafia::Core::Utilities::AvatarDetailsModel;
using Mafia::Presentation::Main::Header::Header;
using Mafia::Presentation::Main::User::DisplayName;
using Mafia::Presentation::Main::User::LevelView;
using Mafia::Presentation::Main::User::RankView;
using Mafia::Presentation::Main::User::UserBackgroundView;
using Mafia::Presentation::Main::User::UserBackgroundView2;
using Mafia::Presentation::Main::User::UserItemView;
using Plugins::PersianSupport::PersianText;

namespace {

// The colour expected for the signed-in player's own name. The tests compare its channels exactly,
// without a tolerance, so the digits must match the view's.
const engine::ui::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The two sprite names stand for the two values of SetLevel's second argument: true gives "mine",
// false gives "theirs".
constexpr const char* kLevelView = R"({
  "root": { "name": "Level", "components": { "LevelView": {} }, "children": [
    { "name": "level", "components": { "PersianText": {} } },
    { "name": "background", "components": { "Image": {},
      "UserBackgroundView": { "firstTypeSprite": "mine", "secondTypeSprite": "theirs" } } } ] } })";

// One sprite for each of the first three ranks; the picture is hidden for the others tested.
constexpr const char* kRankView = R"({
  "root": { "name": "Rank", "components": { "RankView": { "firstSprite": "gold", "secondSprite": "silver",
                                                          "thirdSprite": "bronze" } }, "children": [
    { "name": "rank", "components": { "PersianText": {} } },
    { "name": "icon", "components": { "Image": {} } } ] } })";

// Two sprites make 0 and 1 the valid indexes, which the range checks on 2 and -1 rely on.
constexpr const char* kBackground2 = R"({
  "root": { "name": "Background", "components": { "Image": {},
            "UserBackgroundView2": { "sprites": ["plain", "vip"] } } } })";

}  // namespace

TEST_F(WidgetScene, TheDisplayNameShowsTheIdToTrustedViewersAndColoursTheOwnPlayer) {
    struct Case {
        bool trusted;
        std::int64_t userId;
        bool isMyUser;
        std::string shown;
    };
    // The id appears only for a trusted viewer and only when it is not 0, with five spaces before
    // the name. Being the own player changes the colour, not whether the id shows.
    const std::vector<Case> cases = {
        {true, 901, false, "901     علی"}, {true, 0, false, "علی"},   {false, 901, false, "علی"},
        {true, 42, true, "42     علی"},    {false, 42, true, "علی"},
    };
    AddLayout("Test/DisplayName", R"({ "root": { "name": "Name", "components": { "PersianText": {}, "DisplayName": {} } } })");
    auto& view = Make<DisplayName>("Test/DisplayName");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown + (c.trusted ? " trusted" : " untrusted"));
        // Trust must be set before the name: the view composes its line when SetDisplayName is
        // called, and one view serves all the cases.
        account->isTrusted = c.trusted;
        view.SetDisplayName("علی", c.isMyUser, c.userId);
        EXPECT_EQ(view.isAdmin(), c.trusted);
        EXPECT_EQ(view.text()->persianText(), c.shown);
        const auto colour = view.text()->color();
        const auto expected = c.isMyUser ? kYellow : engine::ui::Color::white();
        EXPECT_EQ(colour.r, expected.r);
        EXPECT_EQ(colour.g, expected.g);
        EXPECT_EQ(colour.b, expected.b);
    }

    // Without game data, or without the start-up service at all, nobody is trusted.
    account->isTrusted = true;
    // Drops the game data that the start-up service keeps. The account object still says trusted,
    // so the missing id shows that the view asks through the service and holds no earlier answer.
    startup->kept.reset();
    view.SetDisplayName("علی", false, 901);
    EXPECT_EQ(view.text()->persianText(), "علی");
    // With no service the answer must be a plain false and not a crash.
    view.InjectServices(nullptr);
    EXPECT_FALSE(view.isAdmin());

    // The setter still writes its text as given after the service is gone.
    view.set_displayName("Plain text");
    EXPECT_EQ(view.text()->persianText(), "Plain text");
}

// A line too narrow for the id beside the name (a table's seat) gives the id a text of its
// own: the name keeps its size in its text, whose box holds it at the largest size, while
// the view's shown line stays the whole "{id}     {name}".
TEST_F(WidgetScene, AnIdTextOfItsOwnLeavesTheNameItsFullSize) {
    // The seat is 214 wide. The name's box stretches over that width and is 32 high, with
    // automatic sizes from 16 to 26. The added idText is anchored to the top edge of that box and
    // grows upwards from it, so the two texts do not share a line.
    AddLayout("Test/SeatLine", R"({ "root": { "template": "User/UserItemView", "name": "Seat", "overrides": {
        ".": { "components": { "RectTransform": { "sizeDelta": [214, 172] } } },
        "displayName": {
          "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 32] },
                          "PersianText": { "enableAutoSizing": true, "fontSizeMin": 16, "fontSizeMax": 26 } },
          "addChildren": [ { "name": "idText", "components": {
            "RectTransform": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "sizeDelta": [0, 26] },
            "PersianText": { "fontSize": 22 } } } ] } } } })");
    auto& seat = Make<UserItemView>("Test/SeatLine");
    auto* name = seat.displayNameText();
    // An assert and not an expect, because the loop below dereferences the id text.
    ASSERT_NE(name->idText(), nullptr);
    struct Case {
        bool trusted;
        bool isMyUser;
        std::string id;
    };
    // The untrusted case comes last on purpose of order: the id text is filled by then, so the
    // empty string shows that it is cleared.
    for (const Case& c : {Case{true, false, "4815162342"}, Case{true, true, "4815162342"}, Case{false, false, ""}}) {
        SCOPED_TRACE(c.trusted ? "trusted" : "untrusted");
        account->isTrusted = c.trusted;
        // The id 4815162342 is above 4294967295, the largest 32-bit unsigned number, so it would
        // come out changed if any step narrowed it.
        seat.Set(4815162342, {}, "player 16", c.isMyUser);
        EXPECT_EQ(name->text()->persianText(), "player 16");
        EXPECT_EQ(name->idText()->persianText(), c.id);
        EXPECT_EQ(name->displayName(), c.trusted ? "4815162342     player 16" : "player 16");
        // 26 is the layout's fontSizeMax, so automatic sizing has taken nothing off the name.
        EXPECT_EQ(name->text()->effectiveFontSize(), 26) << "the name is not shrunk to make room for the id";
        // Green is enough to tell the colours apart: about 0.92 in the yellow and 1 in white,
        // while red is 1 in both.
        EXPECT_EQ(name->idText()->color().g, name->text()->color().g) << "the id in the name's colour";
    }
    // Trust returns first so that the id text is filled again; otherwise the empty string after
    // the plain text would prove nothing.
    account->isTrusted = true;
    seat.Set(4815162342, {}, "player 16", false);
    name->set_displayName("Plain text");
    EXPECT_EQ(name->text()->persianText(), "Plain text");
    EXPECT_EQ(name->idText()->persianText(), "") << "a plain text shows no id";
}

TEST_F(WidgetScene, AUserLineShowsTheLookAndNameAndAnEmptyNameKeepsThePreviousOne) {
    // An untrusted viewer keeps the id out of the text, so the shown text can be compared with the
    // bare name.
    account->isTrusted = false;
    auto& line = Make<UserItemView>("User/UserItemView");
    line.Set(901, AvatarDetailsModel{.avatar = 7, .crown = 2, .frame = 3}, "مریم", false);
    EXPECT_EQ(line.userId(), 901);
    EXPECT_EQ(line.displayName(), "مریم");
    EXPECT_EQ(line.displayNameText()->text()->persianText(), "مریم");
    EXPECT_EQ(line.avatarItemView()->avatarImage()->sprite(), "avatar-7");
    EXPECT_EQ(line.avatarItemView()->crownImage()->sprite(), "crown-2");

    // An empty name leaves only the name alone: the avatar in the same call still changes from 7
    // to 1.
    line.Set(901, AvatarDetailsModel{.avatar = 1, .crown = 0, .frame = 0}, "", true);
    EXPECT_EQ(line.displayName(), "مریم");
    EXPECT_EQ(line.displayNameText()->text()->persianText(), "مریم");
    EXPECT_EQ(line.avatarItemView()->avatarImage()->sprite(), "avatar-1");

    // The setter keeps the stored id and flag.
    account->isTrusted = true;
    // Only a name is passed, so the 901 in the shown text comes from the last Set. Trust was
    // switched on just before, and the setter picks that up.
    line.set_displayName("سارا");
    EXPECT_EQ(line.displayNameText()->text()->persianText(), "901     سارا");
}

TEST_F(WidgetScene, TheSignedInPlayersNameChangeReachesOnlyTheLinesOfTheirId) {
    account->set_displayName("من");
    auto& mine = Make<UserItemView>("User/UserItemView");
    auto& also = Make<UserItemView>("User/UserItemView");
    auto& other = Make<UserItemView>("User/UserItemView");
    mine.Set(42, {}, "من", true);
    // This line has the account's id but not the own-player flag. It must follow the change too,
    // so the match is by id and not by flag.
    also.Set(42, {}, "من", false);
    other.Set(7, {}, "دیگری", false);

    account->set_displayName("نام تازه");
    EXPECT_EQ(mine.displayName(), "نام تازه");
    EXPECT_EQ(also.displayName(), "نام تازه");
    EXPECT_EQ(mine.displayNameText()->text()->persianText(), "نام تازه");
    EXPECT_EQ(other.displayName(), "دیگری");
}

TEST_F(WidgetScene, ViewsStopFollowingTheAccountWhenDestroyed) {
    // The counts before any view exists are the baseline, since the fixture may have handlers of
    // its own.
    const auto nameHandlers = account->onDisplayNameChanged.count();
    const auto coinHandlers = account->onCoinsChanged.count();
    const auto gemHandlers = account->onGemsChanged.count();
    auto& line = Make<UserItemView>("User/UserItemView");
    line.Set(42, {}, "من", true);
    auto& header = Make<Header>("User/Header");
    t.Step();  // the header follows the account from its first frame
    // The line and the header together add one name handler, and one each for coins and gems. A
    // second subscription from either view would break these sums.
    EXPECT_EQ(account->onDisplayNameChanged.count(), nameHandlers + 1);
    EXPECT_EQ(account->onCoinsChanged.count(), coinHandlers + 1);
    EXPECT_EQ(account->onGemsChanged.count(), gemHandlers + 1);

    // Both views must give back exactly what they added. A handler left behind would be called on
    // a destroyed view by the changes below.
    Destroy(line);
    Destroy(header);
    EXPECT_EQ(account->onDisplayNameChanged.count(), nameHandlers);
    EXPECT_EQ(account->onCoinsChanged.count(), coinHandlers);
    EXPECT_EQ(account->onGemsChanged.count(), gemHandlers);
    // Changes after the views went reach nothing that is gone (the sanitizer run checks).
    account->set_displayName("بعد");
    account->set_coins(5);
    account->set_gems(6);
}

TEST_F(WidgetScene, ALineMadeBeforeTheGameDataFollowsTheAccountOnceItExists) {
    // Empties only the place where views look the account up. The fixture's own pointer keeps the
    // object alive, so it can be put back later.
    accounts->account.reset();
    auto& line = Make<UserItemView>("User/UserItemView");
    line.Set(42, {}, "قبل", true);
    accounts->account = account;
    // This Set finds the account and starts to follow it. The empty name keeps the earlier one, so
    // the next change can only arrive through the event.
    line.Set(42, {}, "", true);
    account->set_displayName("بعد");
    EXPECT_EQ(line.displayName(), "بعد");
    // A further Set on a line that already follows must not subscribe again, or each name change
    // would be handled twice.
    line.Set(42, {}, "", true);
    EXPECT_EQ(account->onDisplayNameChanged.count(), 1u) << "followed once";
}

TEST_F(WidgetScene, LevelRankAndBackgroundViewsShowTheirNumbersAndPictures) {
    AddLayout("Test/Level", kLevelView);
    auto& level = Make<LevelView>("Test/Level");
    level.SetLevel(12);
    EXPECT_EQ(level.level(), 12);
    EXPECT_EQ(level.levelText()->persianText(), "12");
    // persianText gives the text as it was set and text() the shaped form that is drawn, so the
    // two are compared with different values.
    EXPECT_EQ(level.levelText()->text(), PersianText::Fix("12")) << "digits are shaped";
    level.SetLevel(5, true);
    EXPECT_TRUE(level.backgroundView()->isFirstType());
    EXPECT_EQ(level.backgroundView()->background()->sprite(), "mine");
    level.SetLevel(5, false);
    EXPECT_EQ(level.backgroundView()->background()->sprite(), "theirs");

    AddLayout("Test/Rank", kRankView);
    auto& rank = Make<RankView>("Test/Rank");
    struct Case {
        int rank;
        const char* medal;  // null: hidden
    };
    // Rank 1 comes again after two hidden ranks to show that the picture returns, and with the
    // right medal.
    for (const Case c : {Case{1, "gold"}, Case{2, "silver"}, Case{3, "bronze"}, Case{4, nullptr}, Case{0, nullptr},
                         Case{1, "gold"}}) {
        SCOPED_TRACE(c.rank);
        rank.set_rank(c.rank);
        EXPECT_EQ(rank.rank(), c.rank);
        EXPECT_EQ(rank.rankText()->persianText(), std::to_string(c.rank));
        EXPECT_EQ(rank.iconImage()->gameObject().activeSelf(), c.medal != nullptr);
        // A null medal means hidden, and a sprite cannot be compared with a null string. What a
        // hidden picture still holds is left open.
        if (c.medal) {
            EXPECT_EQ(rank.iconImage()->sprite(), c.medal);
        }
    }

    AddLayout("Test/Background2", kBackground2);
    auto& background = Make<UserBackgroundView2>("Test/Background2");
    background.set_spriteIndex(1);
    EXPECT_EQ(background.background()->sprite(), "vip");
    // Both ends of the range throw, and the checks after them show that a refused index changes
    // neither the stored index nor the picture.
    EXPECT_THROW(background.set_spriteIndex(2), std::out_of_range);
    EXPECT_THROW(background.set_spriteIndex(-1), std::out_of_range);
    EXPECT_EQ(background.spriteIndex(), 1);
    EXPECT_EQ(background.background()->sprite(), "vip");
}

TEST_F(WidgetScene, TheHeaderShowsTheAccountsCoinsAndGemsAndGoesBack) {
    // Set before the header exists, so no event can bring these values: the header must read them
    // itself in its first frame.
    account->set_coins(1200);
    account->set_gems(35);
    auto& header = Make<Header>("User/Header");
    t.Step();
    EXPECT_EQ(header.coins(), 1200);
    EXPECT_EQ(header.gems(), 35);
    EXPECT_EQ(header.coinText()->persianText(), "1200");
    EXPECT_EQ(header.gemText()->persianText(), "35");

    // Either event refreshes both counters from the account.
    account->set_gems(40);
    account->set_coins(900);
    EXPECT_EQ(header.coins(), 900);
    EXPECT_EQ(header.gems(), 40);
    EXPECT_EQ(header.gemText()->persianText(), "40");

    // The button's effect is read from the navigation double, which counts one step back.
    ASSERT_TRUE(TapTest::Tap(*t.engine, header.backButton()));
    EXPECT_EQ(navigation->backs, 1);

    header.SetActive(false);
    EXPECT_FALSE(header.gameObject().activeSelf());
    header.SetActive(true);
    EXPECT_TRUE(header.gameObject().activeSelf());
}

TEST_F(WidgetScene, AHeaderStartedBeforeTheGameDataShowsItOnTheNextRefresh) {
    // With no account to find, the first frame must leave the counters at 0 and not fail.
    accounts->account.reset();
    auto& header = Make<Header>("User/Header");
    t.Step();
    EXPECT_EQ(header.coins(), 0);
    // The header does not follow this object yet, so 70 reaches it only through the Refresh below.
    account->set_coins(70);
    accounts->account = account;
    header.Refresh();
    EXPECT_EQ(header.coins(), 70);
    // No second Refresh follows, so 80 can only arrive through the event that the first one
    // subscribed to.
    account->set_coins(80);
    EXPECT_EQ(header.coins(), 80) << "followed from the refresh on";
}
