// The lobby room's ban list and lobby removal over the fake game server: unbanning (success,
// already in a game, another refusal) and the ghost's removal with its reason, confirmed or
// cancelled.

#include "lobby/lobby_room_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/Dialogs/BannedUsersDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RemoveLobbyDialogBox.hpp"
#include "Scripts/Core/Utilities/PersianDate.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyTrustHeader.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Image.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using namespace LobbyRoomTest;
using Mafia::Presentation::Main::Dialogs::BannedUsersDialogBox;
using Mafia::Presentation::Main::Dialogs::RemoveLobbyDialogBox;

// Returns the last dialog of type T found in the scene, or null when there is none. The tests poll
// it both to wait for a dialog to open and to wait for it to go away.
template <class T>
T* Dialog(ClientTest::Client& client) {
    auto dialogs = client.t.scene().FindObjectsOfType<T>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
}

// Reads the names from the text component of each row, in row order, so the tests compare what is
// displayed and not the response data.
std::vector<std::string> Names(const BannedUsersDialogBox& dialog) {
    std::vector<std::string> names;
    for (auto* row : dialog.rows()) names.push_back(row->_displayNameText->persianText());
    return names;
}

TEST(LobbyRoomDialogs, ThreadedTheBanListUnbansARowAndARefusalOffersRetryWithTheRowKept) {
    // The player is the room's owner here, and the answers are registered before the button press
    // that leads to the requests.
    RoomClient r(Details(10, {Member(kMe, Owner)}));
    r.client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetBannedUsers",
                             {.body = Envelope(R"([{"displayName":"مزاحم","id":501},{"displayName":"بدقول","id":502}])")});
    // The answers are used in order: success for user 501, code 50 for the first try on user 502,
    // then success for the retry.
    r.client.server.AddSequence("POST", "/api/v1/FriendlyGames/UnBanUser",
                                {{.body = Envelope("null")}, {.body = Envelope("null", 50)}, {.body = Envelope("null")}});
    ASSERT_TRUE(r.client.Run({"press _getBannedUsersButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<BannedUsersDialogBox>(r.client) != nullptr; }));
    auto* bans = Dialog<BannedUsersDialogBox>(r.client);
    // The wait above ends as soon as the dialog exists, so a few more steps run before its rows
    // are read.
    r.client.t.Step(2);
    ASSERT_EQ(Names(*bans), (std::vector<std::string>{"مزاحم", "بدقول"}));

    // A success removes the row; the dialog stays.
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), bans->rows()[0]->_deleteButton));
    ASSERT_TRUE(r.client.StepUntil([&] { return bans->rows().size() == 1; }));
    EXPECT_EQ(Names(*bans), std::vector<std::string>{"بدقول"});
    // The newest request is taken as the unban, so nothing else may be sent between the tap and
    // this line. Its userId must be that of the tapped row, 501.
    const auto first = boost::json::parse(r.client.server.requests().back().body);
    EXPECT_EQ(first.at("userId").as_int64(), 501);

    // Another code: retry or cancel, the row kept; the retry unbans it and leaves the dialog empty.
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), bans->rows()[0]->_deleteButton));
    auto messages = r.client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(r.client.StepUntil([&] { return messages->lastMessageBox() != nullptr; })) << r.client.Screen();
    r.client.t.Step(30);
    // Checked while the message box is up, which shows that the refusal by itself did not drop the
    // row.
    EXPECT_EQ(bans->rows().size(), 1u);
    // This button is the retry: pressing it sends the third unban, whose success empties the list.
    ASSERT_TRUE(r.client.Run({"press button1"}, 30)) << r.client.Screen();
    ASSERT_TRUE(r.client.StepUntil([&] { return bans->rows().empty(); })) << r.client.Screen();
    EXPECT_EQ(Dialog<BannedUsersDialogBox>(r.client), bans) << "unbanning the last row leaves the dialog open";
    // One request for the first user and two for the second.
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/UnBanUser"), 3u);
}

// An unban refused because the player is already in a game starts the client again (the game
// takes over), with no retry box.
TEST(LobbyRoomDialogs, ThreadedAnUnbanRefusedAsAlreadyInAGameRestartsTheClient) {
    RoomClient r(Details(10, {Member(kMe, Owner)}));
    r.client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetBannedUsers",
                             {.body = Envelope(R"([{"displayName":"مزاحم","id":501}])")});
    // Code 43 is the answer for a player already in a game, unlike the code 50 of the previous
    // test, which leads to the retry box.
    r.client.server.AddRoute("POST", "/api/v1/FriendlyGames/UnBanUser", {.body = Envelope("null", 43)});
    ASSERT_TRUE(r.client.Run({"press _getBannedUsersButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<BannedUsersDialogBox>(r.client) != nullptr; }));
    auto* bans = Dialog<BannedUsersDialogBox>(r.client);
    ASSERT_TRUE(r.client.StepUntil([&] { return bans->rows().size() == 1; }));
    // Taken before the tap, so that only a restart from this point on satisfies the wait below.
    const auto restarted = ClientTest::RestartedSince(r.client);
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), bans->rows()[0]->_deleteButton));
    ASSERT_TRUE(r.client.StepUntil(restarted)) << r.client.Screen();
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/UnBanUser"), 1u) << "no retry";
}

TEST(LobbyRoomDialogs, ThreadedTheGhostRemovesTheLobbyWithTheReasonTypedAndACancelSendsNothing) {
    // Someone else owns the room and the player is its ghost, the role whose removal button is
    // tested here.
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Ghost)}));
    r.client.server.AddRoute("POST", "/api/v1/FriendlyGames/RemoveLobby", {.body = Envelope("null")});

    // Cancelled: nothing is sent.
    ASSERT_TRUE(r.client.Run({"press _removeLobbyButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) != nullptr; }));
    r.client.t.Step(2);
    // A reason is filled in before cancelling, so the dialog has something it could send and the
    // zero count below means more than an empty field.
    Dialog<RemoveLobbyDialogBox>(r.client)->_reasonField->set_text("تقلب");
    ASSERT_TRUE(Dialog<RemoveLobbyDialogBox>(r.client)->CloseByBack());
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) == nullptr; }));
    // A request sent late, after the dialog has gone, would still show up within these steps.
    // Counting at once could miss it.
    r.client.t.Step(10);
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/RemoveLobby"), 0u);

    // A reason the field refuses keeps the dialog; a good one goes as typed at the close.
    ASSERT_TRUE(r.client.Run({"press _removeLobbyButton"}, 30));
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) != nullptr; }));
    auto* removal = Dialog<RemoveLobbyDialogBox>(r.client);
    r.client.t.Step(2);
    // No reason has been set in this newly opened dialog, so this tap is the refused one.
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), removal->_button));
    // These steps give the dialog time to close if the tap had been accepted. The check that
    // follows compares pointers, so a reopened dialog would not pass for the same one.
    r.client.t.Step(30);
    EXPECT_EQ(Dialog<RemoveLobbyDialogBox>(r.client), removal);
    removal->_reasonField->set_text("فحاشی در لابی");
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), removal->_button));
    ASSERT_TRUE(r.client.StepUntil([&] { return r.client.RequestsTo("FriendlyGames/RemoveLobby") == 1; }))
        << r.client.Screen();
    const auto body = boost::json::parse(r.client.server.requests().back().body);
    EXPECT_EQ(body.at("lobbyId").as_string(), "L1");
    EXPECT_EQ(body.at("reason").as_string(), "فحاشی در لابی");
}

// The room's details with this month's hours and, when given, the hours the tick requires.
std::string TrustDetails(int played, std::optional<int> required) {
    auto details = Details(10, {Member(kMe, Owner)});
    const std::string from = R"("currentMonthPlayedHours":0)";
    details.replace(details.find(from), from.size(),
                    R"("currentMonthPlayedHours":)" + std::to_string(played) + R"(,"requiredHoursToActivateTrusted":)" +
                        (required ? std::to_string(*required) : "null"));
    return details;
}

TEST(LobbyRoomDialogs, ThreadedTheTrustHeaderShowsHoursAgainstTheRequirementAndTheMonthsEndOnTheServerClock) {
    using Mafia::Services::Infrastructure::ServerTime;
    using Mafia::Core::Time::TimeSpan;
    RoomClient r(TrustDetails(0, 40));
    auto* trusted = r.room->trustedLobby();
    auto* notTrusted = r.room->notTrustedLobby();
    auto* popup = r.room->lobbyTrustPopup();
    ASSERT_TRUE(trusted && notTrusted && popup);
    // The sprites get recognisable names so that the status image can be checked by string.
    trusted->_inactiveStatusSprite = "inactive";
    trusted->_activeStatusSprite = "active";

    struct Case {
        int played;
        std::optional<int> required;
        std::string text;
        float fill;
        std::string status;
    };
    // 45 of 40 hours would be 1.125, but the fill stops at 1. Negative hours are shown as 0, and a
    // requirement of 0 counts as met with a full bar. Without a requirement only the hours are
    // shown, so the fill and status of the last case are not read.
    const Case cases[] = {{0, 40, "0 / 40", 0.0f, "inactive"},
                          {45, 40, "45 / 40", 1.0f, "active"},
                          {-3, 0, "0 / 0", 1.0f, "active"},
                          {7, std::nullopt, "7", 0.0f, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The push is done when the room's lobby holds both values. For the first case they equal
        // the details the room was opened with.
        ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + TrustDetails(k.played, k.required) + "]", [&] {
            return r.room->Lobby() && r.room->Lobby()->currentMonthPlayedHours == k.played &&
                   r.room->Lobby()->requiredHoursToActivateTrusted == k.required;
        }));
        // The two headers are alternatives: exactly one is active, chosen by whether a requirement
        // exists and not by whether it is met. The info button goes with the trusted one.
        EXPECT_EQ(trusted->gameObject().activeSelf(), k.required.has_value());
        EXPECT_EQ(notTrusted->gameObject().activeSelf(), !k.required.has_value());
        EXPECT_EQ(popup->_infoButton->gameObject().activeSelf(), k.required.has_value());
        if (!k.required) {
            EXPECT_EQ(notTrusted->_currentMonthPlayedHoursText->persianText(), k.text);
            EXPECT_FALSE(TapTest::Tap(r.client.engine(), popup->_infoButton)) << "no requirement: no info button";
            EXPECT_FALSE(popup->shown()) << "no requirement, nothing to explain";
            continue;
        }
        EXPECT_EQ(trusted->_currentAndRequiredHoursText->persianText(), k.text);
        EXPECT_FLOAT_EQ(trusted->_progressFill->fillAmount(), k.fill);
        // The sprites were set on the view after the room's first details: wait for this push's.
        EXPECT_TRUE(r.client.StepUntil([&] { return trusted->_statusImage->sprite() == k.status; }))
            << trusted->_statusImage->sprite();
    }

    // The time left counts the server's clock to the next Persian month.
    ASSERT_TRUE(r.Push("LobbyDetailsUpdated", "[" + TrustDetails(12, 40) + "]",
                       [&] { return r.room->Lobby()->currentMonthPlayedHours == 12; }));
    // Computed once, before the loop moves the clock, so that each offset is measured from the
    // same month end.
    const auto monthEnd = Mafia::Core::Utilities::PersianDate::NextPersianMonth(ServerTime::now());
    // Time left is rounded up: 23 hours 10 minutes reads as 24 hours and 20 minutes as 1 hour.
    // Above a day it switches to days, so 30 hours, or 1.25 days, reads as 2.
    const std::pair<TimeSpan, std::string> left[] = {{TimeSpan(23, 10, 0), "24 ساعت تا پایان ماه"},
                                                     {TimeSpan(0, 20, 0), "1 ساعت تا پایان ماه"},
                                                     {TimeSpan(30, 0, 0), "2 روز تا پایان ماه"}};
    for (const auto& [before, text] : left) {
        ServerTime::set_now(monthEnd - before);
        // Called directly so that the text follows the moved clock at once, with no frames
        // stepped.
        trusted->UpdateRemainingTime();
        EXPECT_EQ(trusted->_remainingTimeText->persianText(), text);
    }
    // The server clock is static and shared with other tests in the process, so the set time must
    // not outlive this block.
    ServerTime::Reset();

    // With a requirement the info button opens the explanation; the backdrop closes it.
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), popup->_infoButton));
    EXPECT_TRUE(popup->shown());
    ASSERT_TRUE(TapTest::Tap(r.client.engine(), popup->_backgroundButton));
    EXPECT_FALSE(popup->shown());
}

}  // namespace
