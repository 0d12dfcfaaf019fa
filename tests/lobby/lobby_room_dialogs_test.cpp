// The lobby room's ban list and lobby removal over the fake game server: unbanning (success,
// already in a game, another refusal) and the ghost's removal with its reason, confirmed or
// cancelled.

#include "lobby/lobby_room_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Main/Dialogs/BannedUsersDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RemoveLobbyDialogBox.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using namespace LobbyRoomTest;
using Mafia::Presentation::Main::Dialogs::BannedUsersDialogBox;
using Mafia::Presentation::Main::Dialogs::RemoveLobbyDialogBox;

template <class T>
T* Dialog(ClientTest::Client& client) {
    auto dialogs = client.t.scene().FindObjectsOfType<T>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
}

std::vector<std::string> Names(const BannedUsersDialogBox& dialog) {
    std::vector<std::string> names;
    for (auto* row : dialog.rows()) names.push_back(row->_displayNameText->persianText());
    return names;
}

TEST(LobbyRoomDialogs, ThreadedTheBanListUnbansARowAndARefusalOffersRetryWithTheRowKept) {
    RoomClient r(Details(10, {Member(kMe, Owner)}));
    r.client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetBannedUsers",
                             {.body = Envelope(R"([{"displayName":"مزاحم","id":501},{"displayName":"بدقول","id":502}])")});
    r.client.server.AddSequence("POST", "/api/v1/FriendlyGames/UnBanUser",
                                {{.body = Envelope("null")}, {.body = Envelope("null", 50)}, {.body = Envelope("null")}});
    ASSERT_TRUE(r.client.Run({"press _getBannedUsersButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<BannedUsersDialogBox>(r.client) != nullptr; }));
    auto* bans = Dialog<BannedUsersDialogBox>(r.client);
    r.client.t.Step(2);
    ASSERT_EQ(Names(*bans), (std::vector<std::string>{"مزاحم", "بدقول"}));

    // A success removes the row; the dialog stays.
    bans->rows()[0]->_deleteButton->onClick.Invoke();
    ASSERT_TRUE(r.client.StepUntil([&] { return bans->rows().size() == 1; }));
    EXPECT_EQ(Names(*bans), std::vector<std::string>{"بدقول"});
    const auto first = boost::json::parse(r.client.server.requests().back().body);
    EXPECT_EQ(first.at("userId").as_int64(), 501);

    // Another code: retry or cancel, the row kept; the retry unbans it and leaves the dialog empty.
    bans->rows()[0]->_deleteButton->onClick.Invoke();
    auto messages = r.client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(r.client.StepUntil([&] { return messages->lastMessageBox() != nullptr; })) << r.client.Screen();
    r.client.t.Step(30);
    EXPECT_EQ(bans->rows().size(), 1u);
    ASSERT_TRUE(r.client.Run({"press button1"}, 30)) << r.client.Screen();
    ASSERT_TRUE(r.client.StepUntil([&] { return bans->rows().empty(); })) << r.client.Screen();
    EXPECT_EQ(Dialog<BannedUsersDialogBox>(r.client), bans) << "unbanning the last row leaves the dialog open";
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/UnBanUser"), 3u);
}

TEST(LobbyRoomDialogs, ThreadedTheGhostRemovesTheLobbyWithTheReasonTypedAndACancelSendsNothing) {
    RoomClient r(Details(10, {Member(1, Owner), Member(kMe, Ghost)}));
    r.client.server.AddRoute("POST", "/api/v1/FriendlyGames/RemoveLobby", {.body = Envelope("null")});

    // Cancelled: nothing is sent.
    ASSERT_TRUE(r.client.Run({"press _removeLobbyButton"}, 30)) << r.client.output();
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) != nullptr; }));
    r.client.t.Step(2);
    Dialog<RemoveLobbyDialogBox>(r.client)->_reasonField->set_text("تقلب");
    ASSERT_TRUE(Dialog<RemoveLobbyDialogBox>(r.client)->CloseByBack());
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) == nullptr; }));
    r.client.t.Step(10);
    EXPECT_EQ(r.client.RequestsTo("FriendlyGames/RemoveLobby"), 0u);

    // A reason the field refuses keeps the dialog; a good one goes as typed at the close.
    ASSERT_TRUE(r.client.Run({"press _removeLobbyButton"}, 30));
    ASSERT_TRUE(r.client.StepUntil([&] { return Dialog<RemoveLobbyDialogBox>(r.client) != nullptr; }));
    auto* removal = Dialog<RemoveLobbyDialogBox>(r.client);
    r.client.t.Step(2);
    removal->_button->onClick.Invoke();
    r.client.t.Step(30);
    EXPECT_EQ(Dialog<RemoveLobbyDialogBox>(r.client), removal);
    removal->_reasonField->set_text("فحاشی در لابی");
    removal->_button->onClick.Invoke();
    ASSERT_TRUE(r.client.StepUntil([&] { return r.client.RequestsTo("FriendlyGames/RemoveLobby") == 1; }))
        << r.client.Screen();
    const auto body = boost::json::parse(r.client.server.requests().back().body);
    EXPECT_EQ(body.at("lobbyId").as_string(), "L1");
    EXPECT_EQ(body.at("reason").as_string(), "فحاشی در لابی");
}

}  // namespace
