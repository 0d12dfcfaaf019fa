/*
 * Builds the JSON a fake game server answers with and drives a whole client through sign-in, the
 * main hub and the lobby list until the lobby room is open. The text builders nest: members go
 * into the details, the details into the JoinLobby answer of the scenario, and the scenario starts
 * the client. The same details text also serves as the body of later hub pushes, so a test can
 * change the room in the format it was joined with. After that a test pushes hub messages and
 * reads back the seats, the visible controls and the calls the client sent.
 */
#pragma once
// The composed client signed in as player 77, in the lobby room of the lobby "L1" that the fake
// game server lets it join, with the main hub up and the RolePlaying game hub served.
// Members and details are written as the server sends them.

#include "client/client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPage.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPlayerItemView.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace LobbyRoomTest {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::LobbyPage::LobbyPagePanel;
using Mafia::Presentation::Main::LobbyPage::LobbyPlayerItemView;

inline constexpr const char* kMainHub = "/signalr/main";
// Scenario writes this path by hand in its hubs list, so a change here needs the same change
// there.
inline constexpr const char* kGameHub = "/signalr/CustomGame";
// The game data in Scenario carries the same number as userId, and the two must stay equal for the
// room to find the player among the members.
inline constexpr std::int64_t kMe = 77;

// Member writes these values as numbers into the JSON, so they are part of the message format and
// cannot be reordered.
enum Type { Owner = 0, Player = 1, Moderator = 2, Ghost = 3 };

// The model is pasted in as it is, so it must already be valid JSON; an empty model is passed as
// the text null. Code 0 is the success answer, and tests pass another code for a refusal.
inline std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":"server says no","model":)" + model + "}";
}

// The display name ends in the id, so member 5 is shown as "عضو5", which the profile and report
// tests look for. A missing position is sent as null, not left out.
inline std::string Member(std::int64_t id, Type type, bool ready = false, std::optional<int> position = std::nullopt) {
    return R"({"displayName":"عضو)" + std::to_string(id) + R"(","id":)" + std::to_string(id) + R"(,"isReady":)" +
           (ready ? "true" : "false") + R"(,"isSpeaking":false,"type":)" + std::to_string(type) +
           R"(,"moderatorPosition":)" + (position ? std::to_string(*position) : "null") + "}";
}

inline std::string Details(int required, const std::vector<std::string>& members, int setupType = 2) {
    std::string users;
    // The comma goes before each member but the first, so an empty list gives a valid empty array.
    for (const auto& m : members) users += (users.empty() ? "" : ",") + m;
    return R"({"id":"L1","level":3,"setupType":)" + std::to_string(setupType) +
           R"(,"title":"لابی شب","users":[)" + users + R"(],"customGameRoles":[1,2],"requiredUserCount":)" +
           std::to_string(required) + R"(,"isVip":false,"skinId":0,"currentMonthPlayedHours":0})";
}

inline std::string Scenario(const std::string& details) {
    using Mafia::Core::Time::DateTime;
    // The server time is read when the scenario is built, from the same clock that dates the
    // seeded tokens, so the two agree.
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    const std::string gameData = R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":true,)"
                                 R"("userId":77},"settings":{},"isCafeBazaarOfferActive":false})";
    // This entry stays at 10 players whatever size the details give; a test chooses the room's
    // size through the details alone. The id must match the one in Details.
    const std::string lobby = R"({"creatorDisplayName":"سارا","hasPassword":false,"id":"L1","requiredUserCount":10,)"
                              R"("setupType":2,"title":"لابی شب","userCount":3,"moderatorCount":0,"level":3,)"
                              R"("customGameRoles":[],"customGameTitle":"","isVip":false})";
    auto post = [](const char* path, const std::string& body) {
        return R"({"method":"POST","path":"/api/v1/FriendlyGames/)" + std::string(path) + R"(","body":)" + body + "}";
    };
    // JoinLobby is the one answer that varies with the test. Leave, ready and start succeed with a
    // null model, and a path without a route falls to the 404 default, so a test that needs
    // another request adds its route first.
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(},{"method":"GET","path":"/api/v1/FriendlyGames/GetLobbies","body":)" + Envelope("[" + lobby + "]") + "}," +
           post("JoinLobby", Envelope(details)) + "," + post("LeaveLobby", Envelope("null")) + "," +
           post("SetReadyState", Envelope("null")) + "," + post("StartGame", Envelope("null")) +
           R"(],"hubs":["/signalr/CustomGame"],"default":{"status":404}})";
}

class RoomClient {
public:
    // The steps depend on each other: the hub must be connected before the page opens, and the
    // list must be loaded before a lobby can be joined. The checks are EXPECT because gtest's
    // fatal assertions cannot be used in a constructor.
    explicit RoomClient(const std::string& details)
        : client({.scenarioJson = Scenario(details), .seed = [](engine::DiContainer& c) {
                      c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set(
                          "access", "refresh", Mafia::Core::Time::DateTime::Now(), 3 * 86400);
                  }}) {
        EXPECT_TRUE(client.WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client.output();
        // Push sends over this connection, so the room is not opened before the server counts the
        // client on the main hub.
        EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(kMainHub) == 1; }, 10s)) << client.output();
        client.t.Step(5);
        navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation->Open(Mafia::Services::Enums::PageType::Lobby);
        page = dynamic_cast<Mafia::Presentation::Main::LobbyPage::LobbyPage*>(
            &navigation->Get(Mafia::Services::Enums::PageType::Lobby));
        list = dynamic_cast<Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel*>(page->activePagePanel);
        // The room is looked up while the list is still the active panel, so the pointer is ready
        // for the wait on its opening.
        room = page->gameObject().GetComponentInChildren<LobbyPagePanel>(true);
        EXPECT_NE(room, nullptr);
        // The optional is empty until the list's request is answered, so it is waited for before
        // its first entry is read. The scenario serves one lobby, so that entry is L1.
        EXPECT_TRUE(client.StepUntil([&] { return list->allData().has_value(); }));
        list->JoinToLobby(list->allData()->front());
        EXPECT_TRUE(client.StepUntil([&] { return room->opened(); })) << client.output();
        client.t.Step(30);  // past the room's first moments without the back key
    }

    // Sends a main-hub message and steps until the condition holds.
    bool Push(const std::string& target, const std::string& arguments, const std::function<bool()>& applied) {
        // False means that the hub could not send the message or that the condition did not come
        // true in time. A condition that is true from the start waits for nothing, so a test that
        // expects no change steps further frames itself.
        if (!client.server.HubInvoke(kMainHub, target, arguments)) return false;
        const bool ok = client.StepUntil(applied);
        client.t.Step(2);
        return ok;
    }
    // The member ids on the seats, "-" for an empty seat, "x" for a hidden one.
    std::string Seating() const {
        // Seats 0 and 1 belong to the moderators and the players start at seat 2, so a lone owner
        // in a room for 10 reads "-,-,77,-,...".
        std::string out;
        for (auto* seat : room->seats()) {
            if (!out.empty()) out += ",";
            // Visibility is checked before the data, so a hidden seat reads "x" even if it still
            // holds a member.
            if (!seat->gameObject().activeSelf())
                out += "x";
            else
                out += seat->data() ? std::to_string(seat->data()->id) : "-";
        }
        return out;
    }
    // Names of the hub methods the client invoked, one entry per call, so repeated calls can be
    // counted. Other kinds of hub message are skipped.
    std::vector<std::string> HubCalls(const char* path) const {
        std::vector<std::string> out;
        for (const auto& m : client.server.hubMessages(path))
            if (m.type == fakeserver::kHubInvocation) out.push_back(m.target);
        return out;
    }
    // A control under a hidden parent counts as not shown, and so does a name that is not found in
    // the room.
    bool Shown(const std::string& name) const {
        auto* object = room->gameObject().FindDescendant(name);
        return object && object->activeInHierarchy();
    }

    // Declared first, so it is destroyed last, after the navigation service held below. The raw
    // pointers refer to objects of this client's scene and are not owned here.
    ClientTest::Client client;
    std::shared_ptr<Mafia::Services::Navigation::INavigationService> navigation;
    Mafia::Presentation::Main::LobbyPage::LobbyPage* page = nullptr;
    Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel* list = nullptr;
    LobbyPagePanel* room = nullptr;
};

}  // namespace LobbyRoomTest
