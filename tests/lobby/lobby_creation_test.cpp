// Creating a lobby on the whole composed client over the fake game server (its demo answers for
// the creation dialogs): the request the dialog builds for VIP, password, logo and setup
// choices, the phase times kept however their dialog closes, the VIP purchase, the saved-name
// chooser with its pending, rejected and new names and its coin check, and the road into the
// new lobby's room.

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "Scripts/Presentation/Components/TimerController.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyVipDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyAddOrEditNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseSetupDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyCreateDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyInactiveTrustPopup.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyNameItemView.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbySetupItemView.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyTimingSettingsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LogoLobby.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "fakeserver/DemoLobbyDialogs.hpp"

#include <boost/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using namespace Mafia::Presentation::Main::Dialogs;
using Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel;
using namespace std::chrono_literals;

// Hub path on the fake server. The fixture counts the clients connected here before it opens the
// lobby page.
constexpr const char* kHub = "/signalr/main";

// The model goes in as raw JSON text, without quoting or escaping, so callers pass something
// already valid such as "[]", "null" or a whole object.
std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

// The server's clock runs seven hours ahead of the device's.
constexpr auto kServerAhead = Mafia::Core::Time::TimeSpan::FromHours(7);

// Routes for reaching the lobby list; a request that matches no route gets a 404. The account
// starts with 10 coins and without a VIP date, and the settings give the price of 30 gems and the
// 24 hours that the VIP purchase is checked against later. The answers for the creation dialogs
// are added separately by the fixture.
std::string Scenario() {
    // The start-up answer carries the shifted time, so code that mixes the device's clock with the
    // server's is wrong by seven hours and shows up in the VIP checks.
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":")" +
                                (DateTime::Now() + kServerAhead).ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    const std::string gameData = R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":true,)"
                                 R"("userId":77},"settings":{"buyingLobbyVipGem":30,"lobbyVipDurationHours":24},)"
                                 R"("isCafeBazaarOfferActive":false})";
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(},{"method":"GET","path":"/api/v1/FriendlyGames/GetLobbies","body":)" + Envelope("[]") +
           R"(},{"method":"POST","path":"/api/v1/FriendlyGames/LeaveLobby","body":)" + Envelope("null") +
           R"(}],"default":{"status":404}})";
}

// Takes the last match in the scene, or null when there is none. The tests poll it both ways:
// non-null to see a dialog open, null to see it gone. The pointer is not owned by the caller.
template <class T>
T* Dialog(ClientTest::Client& client) {
    auto dialogs = client.t.scene().FindObjectsOfType<T>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
}

// The composed client signed in as player 77 with 10 coins, on the lobby list.
class CreationClient {
public:
    // The order matters: the token is seeded with the client, the dialog routes are added before a
    // dialog can ask for them, and the lobby page is opened after the home page and its hub
    // connection are up. EXPECT is used because gtest's ASSERT macros return from the function,
    // which a constructor cannot do, so a failed step is recorded and the rest still runs.
    CreationClient()
        : client({.scenarioJson = Scenario(), .seed = [](engine::DiContainer& c) {
                      // 3 * 86400 is 259200 seconds, three days, far more than the seven hours
                      // between the two clocks, so the session outlasts the test.
                      c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh",
                                                                                       DateTime::Now(), 3 * 86400);
                  }}) {
        // Must equal the userId in Scenario's game data. The two are written separately, so change
        // them together.
        fakeserver::ServeLobbyDialogs(client.server, {.ownUserId = 77});
        EXPECT_TRUE(client.WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client.output();
        EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(kHub) == 1; }, 10s)) << client.output();
        client.t.Step(5);
        navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation->Open(Mafia::Services::Enums::PageType::Lobby);
        // The cast gives null when another kind of panel is active. The wait below tests for that
        // first, so it ends as a failed expectation and not as a crash.
        list = dynamic_cast<LobbiesPagePanel*>(navigation->Get(Mafia::Services::Enums::PageType::Lobby).activePagePanel);
        // The list served here is empty, so having a value, not having entries, is the sign that
        // the fetch has finished.
        EXPECT_TRUE(client.StepUntil([&] { return list && list->allData().has_value(); }));
        // The tests keep this pointer to read the VIP date and the coins after a purchase and to
        // raise the coins between two attempts.
        account = client.Resolve<Mafia::Services::Account::IAccountService>()->data();
    }

    // May return null when the press opened nothing, so callers assert on the result before using
    // it.
    LobbyCreateDialogBox* OpenCreation() {
        EXPECT_TRUE(client.Run({"press _addLobbyButton"}, 30));
        return Dialog<LobbyCreateDialogBox>(client);
    }
    // Opens the chooser from the name button of the creation dialog. The dialog object can exist
    // before its rows are filled, so ten more steps follow the wait.
    LobbyChooseNameDialogBox* OpenNames(LobbyCreateDialogBox& creation) {
        EXPECT_TRUE(TapTest::Tap(client.engine(), creation._lobbyNameSelectedButton));
        EXPECT_TRUE(client.StepUntil([&] { return Dialog<LobbyChooseNameDialogBox>(client) != nullptr; }));
        client.t.Step(10);
        return Dialog<LobbyChooseNameDialogBox>(client);
    }
    // Titles in row order: entry i belongs to rows()[i], which lets a test read the list once and
    // then tap by index.
    std::vector<std::string> Titles(LobbyChooseNameDialogBox& chooser) const {
        std::vector<std::string> titles;
        for (auto* row : chooser.rows()) titles.push_back(row->_titleText->persianText());
        return titles;
    }
    // Later requests overwrite earlier ones, so the last body sent to the path wins. Without such
    // a request the object is empty and at() on it throws. Matching bodies are parsed as JSON
    // objects, so a path whose body is empty cannot be asked for.
    boost::json::object LastBody(const std::string& path) const {
        boost::json::object body;
        for (const auto& r : client.server.requests())
            if (r.path == path) body = boost::json::parse(r.body).as_object();
        return body;
    }

    // Declared first and therefore destroyed last: the shared pointers below are released while
    // the client still exists.
    ClientTest::Client client;
    std::shared_ptr<Mafia::Services::Navigation::INavigationService> navigation;
    // Borrowed from the navigation's page and not owned; stays null if the lobby page shows
    // another panel.
    LobbiesPagePanel* list = nullptr;
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> account;
};

// One dialog is carried through the whole test, and each stage leaves something for the final
// request: name 1, setup 100, logo 2, then VIP and the phase times. Moving or dropping a stage
// changes the JSON compared at the end.
TEST(LobbyCreation, ThreadedTheDialogBuildsItsRequestFromNameModeSetupLogoPasswordAndVip) {
    CreationClient c;
    auto* creation = c.OpenCreation();
    ASSERT_NE(creation, nullptr) << c.client.output();

    // Without a VIP expiry: the toggle is off and locked, the times cannot be set, VIP can be bought.
    EXPECT_FALSE(creation->_vipToggle->isOn());
    // Off and locked are separate states. Both follow from the account having no VIP date in
    // Scenario.
    EXPECT_FALSE(creation->_vipToggle->interactable());
    EXPECT_FALSE(creation->_settingButton->gameObject().activeSelf());
    EXPECT_TRUE(creation->_buyVipButton->gameObject().activeSelf());

    // No saved name: the mark shows and nothing is sent.
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->_createButton));
    // A request that should not go out cannot be waited for, so a few steps give it the chance
    // before the count is compared with zero.
    c.client.t.Step(5);
    EXPECT_TRUE(creation->_errorLobbyName->activeSelf());
    EXPECT_EQ(c.client.RequestsTo("FriendlyGames/AddLobby"), 0u);

    // A pending and a rejected name leave the chooser open; an accepted one is taken.
    auto* names = c.OpenNames(*creation);
    ASSERT_NE(names, nullptr);
    // The indices below rely on this order: 0 is the accepted name, 1 cannot be edited and has the
    // inactive trust mark, 2 is pending, 3 is rejected and 4 is the free place for a new name.
    EXPECT_EQ(c.Titles(*names), (std::vector<std::string>{"شب‌های تهران", "مافیای کوچه", "لابی تازه", "نام رد شده", "نام جدید"}));
    for (std::size_t pendingOrRejected : {2u, 3u}) {
        ASSERT_TRUE(TapTest::Tap(c.client.engine(), names->rows()[pendingOrRejected]->_selectButton));
        c.client.t.Step(20);
        // Compared with the pointer from before the tap, so the check is that the same chooser is
        // still open, not just that some chooser is.
        ASSERT_EQ(Dialog<LobbyChooseNameDialogBox>(c.client), names);
    }
    EXPECT_FALSE(names->rows()[1]->_editButton->gameObject().activeSelf()) << "a name that is not editable";
    EXPECT_TRUE(names->rows()[1]->_tustedNotActiveContainer->activeSelf());
    {
        // The inactive mark explains itself in a popup below it; a tap beside it closes it.
        auto* popup = names->inactiveTrustPopup();
        ASSERT_NE(popup, nullptr);
        // Checked before the tap, since the popup object exists while hidden and the test would
        // otherwise not show that the tap is what opens it.
        EXPECT_FALSE(popup->shown());
        ASSERT_TRUE(TapTest::Tap(c.client.engine(), names->rows()[1]->_trustedNotActiveButton));
        c.client.t.Step(2);
        ASSERT_TRUE(popup->shown());
        EXPECT_LE(popup->content()->sizeDelta().x, 520.0f);
        EXPECT_GT(popup->content()->sizeDelta().y, 110.0f) << "room for the description";
        // Found by position: the first child beside the popup's content. Putting another object in
        // front of it in the popup's tree breaks this lookup.
        auto* backdrop = popup->content()->gameObject().parent()->children().front()->GetComponent<engine::ui::Button>();
        ASSERT_NE(backdrop, nullptr);
        // Aimed close to a corner, because the middle of the backdrop may lie under the popup's
        // content and the tap would then not reach it.
        ASSERT_TRUE(TapTest::TapAt(c.client.engine(), backdrop->gameObject(), {0.05f, 0.05f}));
        // No step in between: the popup has to hide within the tap itself.
        EXPECT_FALSE(popup->shown());
    }
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), names->rows()[0]->_selectButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyChooseNameDialogBox>(c.client) == nullptr; }));
    EXPECT_EQ(creation->_lobbyNameText->persianText(), "شب‌های تهران");
    // The mark left by the attempt without a name is cleared by choosing one; it does not wait for
    // the next press of the create button.
    EXPECT_FALSE(creation->_errorLobbyName->activeSelf());

    // RolePlaying opens the setup chooser on its first setup; closing it without a click still
    // hands that setup over, and it goes with the request after the mode changes to Commando.
    auto* selector = creation->_setupTypesSelector;
    // Selects the view of the given mode. If no view matches, nothing is selected and the failure
    // appears in the checks that follow, not here.
    auto mode = [&](Mafia::Domain::Enums::SetupType type) {
        for (auto* view : selector->views())
            if (view->setupType() == type) selector->Select(*view);
    };
    mode(Mafia::Domain::Enums::SetupType::RolePlaying);
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyChooseSetupDialogBox>(c.client) != nullptr; }));
    auto* setups = Dialog<LobbyChooseSetupDialogBox>(c.client);
    c.client.t.Step(5);
    // Asserted, not expected, because the next lines index both rows.
    ASSERT_EQ(setups->rows().size(), 2u);
    // The first setup is selected without a tap. That preselection is what Hide hands over below,
    // giving the customSetupId of 100.
    EXPECT_TRUE(setups->rows()[0]->selected());
    EXPECT_FALSE(setups->rows()[1]->selected());
    EXPECT_TRUE(setups->rows()[0]->_quorvalenImage->gameObject().activeSelf()) << "the built-in badge";
    setups->Hide();
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyChooseSetupDialogBox>(c.client) == nullptr; }));
    mode(Mafia::Domain::Enums::SetupType::Commando);
    // The logo at index 2 is the one that becomes skinId 2 in the request.
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->logoes()[2]->_button));

    struct Case {
        const char* name;
        bool passwordOn;
        // Holds no value when the request must carry no password at all, which differs from
        // carrying an empty one.
        std::optional<std::string> password;
    };
    // The cases run in this order on the same dialog, so the switch is left on afterwards and has
    // to be turned off again before the lobby is sent.
    for (const Case& k : {Case{"password off", false, std::nullopt}, Case{"password on", true, "1234"}}) {
        SCOPED_TRACE(k.name);
        creation->_on_OffSwitch->set_isOn(k.passwordOn);
        // The same text is put in for both cases. With the switch off the request still has no
        // password, which shows that the switch decides and not an empty field.
        creation->_passwordField->set_text("1234");
        EXPECT_EQ(creation->_passwordField->interactable(), k.passwordOn);
        // Looks at the request before anything is sent, so the password cases need no round trip
        // to the server.
        const auto request = creation->BuildRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->id, 1);
        EXPECT_EQ(request->setupType, Mafia::Domain::Enums::SetupType::Commando);
        // Setup 100 was chosen under RolePlaying and is still here although the mode is now
        // Commando.
        EXPECT_EQ(request->customSetupId, std::optional<std::int64_t>(100));
        EXPECT_EQ(request->skinId, 2);
        EXPECT_EQ(request->password, k.password);
        EXPECT_FALSE(request->isVip);
        // Without VIP none of the four times may hold a value. The same fields are filled in the
        // body sent after the purchase.
        EXPECT_FALSE(request->IntroductionTurnSeconds || request->TurnSeconds || request->ChallengeSeconds ||
                     request->DefendingSeconds);
    }

    // Buying VIP: the expiry follows the server's clock, the open dialog turns VIP on at once.
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->_buyVipButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<BuyVipDialogBox>(c.client) != nullptr; }));
    auto* buy = Dialog<BuyVipDialogBox>(c.client);
    EXPECT_EQ(buy->_gemText->persianText(), "30");
    // The hours come from lobbyVipDurationHours in Scenario, as the price above comes from
    // buyingLobbyVipGem.
    EXPECT_NE(buy->_messsageText->persianText().find("24 ساعت"), std::string::npos);
    // Read before the tap, so the measured span is never shorter than the 24 hours bought; the
    // time the purchase takes can only lengthen it.
    const auto before = Mafia::Services::Infrastructure::ServerTime::now();
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), buy->_gemButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<BuyVipDialogBox>(c.client) == nullptr; }));
    EXPECT_EQ(c.client.RequestsTo("Shops/BuyVipLobby"), 1u);
    ASSERT_TRUE(c.account->lobbyVipDate().has_value());
    // The upper limit of 24.1 leaves six minutes for the purchase. An expiry set on the device's
    // clock would give about 24 - 7 = 17 hours and fail the lower limit.
    const auto hours = (*c.account->lobbyVipDate() - before).TotalHours();
    EXPECT_GE(hours, 24.0);
    EXPECT_LT(hours, 24.1);
    // Checked on the dialog that was open during the purchase, without opening it again.
    EXPECT_TRUE(creation->_vipToggle->isOn());
    EXPECT_TRUE(creation->_settingButton->gameObject().activeSelf());
    {
        // The countdown counts on the clock the expiry was set on: the whole day is left, not
        // the day less the hours the server runs ahead.
        auto* countdown = creation->_timerController;
        ASSERT_NE(countdown, nullptr);
        const std::string shown = countdown->_hourText->persianText() + ":" +
                                  countdown->_minuteText->persianText() + ":" + countdown->_secondText->persianText();
        // A second may pass between the purchase and this reading, hence two accepted texts.
        // Mixing the clocks would move the hours by seven, far outside both.
        EXPECT_TRUE(shown == "24:00:00" || shown == "23:59:59") << shown;
    }

    // The phase times: 20, 30, 20, 30; a raised introduction is kept when the dialog is closed
    // without saving.
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->_settingButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyTimingSettingsDialogBox>(c.client) != nullptr; }));
    auto* timing = Dialog<LobbyTimingSettingsDialogBox>(c.client);
    c.client.t.Step(2);  // its steppers wire their buttons when they start
    // The fields run introduction, turn, challenge, defending. The request body lists defending
    // before challenge, so do not read one order from the other.
    EXPECT_EQ(timing->Values(), (LobbyTimingSettings{20, 30, 20, 30}));
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), timing->_introductionStepper->_increaseButton));
    // Twenty taps are more than the range allows, so the turn time goes from 30 to its upper bound
    // of 90 and stays there. The challenge time goes from 20 down to 15 in the same way, while the
    // single tap above took the introduction from 20 to 25.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(TapTest::Tap(c.client.engine(), timing->_turnStepper->_increaseButton));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(TapTest::Tap(c.client.engine(), timing->_challengeStepper->_decreaseButton));
    EXPECT_EQ(timing->Values(), (LobbyTimingSettings{25, 90, 15, 30})) << "the steppers stop at their bounds";
    // Leaves by the back action and not by a save button; the changed values must reach the
    // creation dialog all the same.
    EXPECT_TRUE(timing->CloseByBack());
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyTimingSettingsDialogBox>(c.client) == nullptr; }));
    EXPECT_EQ(creation->timingSettings(), (LobbyTimingSettings{25, 90, 15, 30}));

    // Sent: the body's keys as the table has them (no password while the switch is off), and the
    // new lobby's room opens with the dialog gone.
    creation->_on_OffSwitch->set_isOn(false);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->_createButton));
    // The room panel is already among the page's children before it opens, so the pointer is taken
    // now and polled until the panel reports itself opened.
    auto* room = c.list->parentPage->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::LobbyPagePanel>(true);
    ASSERT_TRUE(c.client.StepUntil([&] { return room->opened(); })) << c.client.Screen();
    const auto body = c.LastBody("/api/v1/FriendlyGames/AddLobby");
    // Compared as text, so key order, letter case and absent keys all count. Boost.JSON keeps an
    // object's keys in the order they were parsed, so this is the order of the sent body. Here
    // setupType 0 is Commando, id 1 the chosen name, and 25, 90, 30 and 15 the times left by the
    // closed dialog.
    EXPECT_EQ(boost::json::serialize(body),
              R"({"setupType":0,"id":1,"skinId":2,"customSetupId":100,"isVip":true,"IntroductionTurnSeconds":25,)"
              R"("TurnSeconds":90,"DefendingSeconds":30,"ChallengeSeconds":15})");
    ASSERT_NE(room->Lobby(), nullptr);
    EXPECT_EQ(room->Lobby()->id, "demo-new-lobby");
    // The dialog need not be gone in the very step in which the room opens, so this is waited for.
    EXPECT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyCreateDialogBox>(c.client) == nullptr; }));
}

// Submits the same name twice from one dialog, first with too few coins and then with enough, so
// the account's coins are the one thing changed between the refusal and the success.
TEST(LobbyCreation, ThreadedANewNameChecksTheCoinsAndAfterSuccessTheChooserFetchesTheNamesAgain) {
    CreationClient c;
    auto* creation = c.OpenCreation();
    ASSERT_NE(creation, nullptr) << c.client.output();
    auto* names = c.OpenNames(*creation);
    ASSERT_NE(names, nullptr);
    // The free place is the last row. The new name is expected in that position after the refetch.
    auto* empty = names->rows().back();
    EXPECT_EQ(empty->_titleText->persianText(), "نام جدید");
    EXPECT_TRUE(empty->_addButton->gameObject().activeSelf());

    // 10 coins for a price of 50: the shortfall box and no request; the dialog stays.
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), empty->_addButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyAddOrEditNameDialogBox>(c.client) != nullptr; }));
    auto* add = Dialog<LobbyAddOrEditNameDialogBox>(c.client);
    EXPECT_EQ(add->_costText->persianText(), "50");
    // Typed once: the refused attempt must leave the text in place, because the second submit
    // sends it without typing again.
    add->_lobbyNameField->set_text("لابی دوستان");
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), add->_submitButton));
    c.client.t.Step(10);
    EXPECT_NE(c.client.Screen().find("سکه کافی نداری"), std::string::npos) << c.client.Screen();
    EXPECT_EQ(c.client.RequestsTo("FriendlyGames/AddLobbyName"), 0u);
    // The shortfall box would lie over the dialog and could take the next tap, so it is hidden
    // first, and the steps after it let it go.
    if (auto* box = Dialog<Mafia::Presentation::Main::Dialogs::MessageBox>(c.client)) box->Hide();
    c.client.t.Step(30);

    // With the coins: the name goes, the dialog hides, the chooser fetches the names again and
    // shows the new one as pending in place of the free place.
    c.account->set_coins(100);
    // The chooser has fetched names before this point, so the refetch is measured as one more than
    // this count and not as an absolute number.
    const auto fetched = c.client.RequestsTo("FriendlyGames/GetLobbyNames");
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), add->_submitButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyAddOrEditNameDialogBox>(c.client) == nullptr; }));
    EXPECT_EQ(c.LastBody("/api/v1/FriendlyGames/AddLobbyName").at("name").as_string(), "لابی دوستان");
    ASSERT_TRUE(c.client.StepUntil([&] { return c.client.RequestsTo("FriendlyGames/GetLobbyNames") == fetched + 1; }));
    // The row count is five both before and after, because the new name takes the free place. The
    // title at index 4 is what tells the new list from the old.
    ASSERT_TRUE(c.client.StepUntil([&] { return names->rows().size() == 5 && c.Titles(*names)[4] == "لابی دوستان"; }))
        << c.client.Screen();
    EXPECT_TRUE(names->rows()[4]->_pending->activeSelf());
    // 100 coins less the price of 50. The refused attempt must have taken nothing.
    EXPECT_EQ(c.account->coins(), 50) << "the price taken after the success";
}

// Two recoveries on one dialog: a setup fetch that fails once and succeeds on the retry, then a
// creation refused with code 44 that leads to the lobby the player already has.
TEST(LobbyCreation, ThreadedAFailedSetupFetchKeepsTheDialogAndCode44EntersTheOwnLobbyWithTheDialogGone) {
    CreationClient c;
    // The first fetch gets a 500 and the second a list with the single setup 9. That id differs
    // from the 100 handed over in the first test, so the check below shows that the retry's answer
    // was used.
    c.client.server.AddSequence(
        "GET", "/api/v1/Setups/GetSetups",
        {{.status = 500}, {.body = Envelope(R"([{"id":9,"title":"تنها","isQuorvalenSetup":false,"roles":[0,127]}])")}});
    auto* creation = c.OpenCreation();
    ASSERT_NE(creation, nullptr) << c.client.output();
    creation->OnClickSetupType(Mafia::Domain::Enums::SetupType::RolePlaying);
    auto messages = c.client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(c.client.StepUntil([&] { return messages->lastMessageBox() != nullptr; })) << c.client.Screen();
    // Gives the dialog time to close wrongly before the next line checks that it has not.
    c.client.t.Step(30);
    EXPECT_EQ(Dialog<LobbyCreateDialogBox>(c.client), creation) << "the creation dialog stays for the retry";
    // The button of the error box repeats the fetch; the chooser opening next is the proof.
    ASSERT_TRUE(c.client.Run({"press button1"}, 30)) << c.client.Screen();
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyChooseSetupDialogBox>(c.client) != nullptr; }));
    // Closed without a choice, so the preselected setup is handed over here too.
    Dialog<LobbyChooseSetupDialogBox>(c.client)->Hide();
    ASSERT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyChooseSetupDialogBox>(c.client) == nullptr; }));
    ASSERT_TRUE(creation->selectedLobbySetupData().has_value());
    EXPECT_EQ(creation->selectedLobbySetupData()->id, 9);

    // The player has a lobby already: its details open its room, and the dialog goes as on success.
    c.client.server.AddRoute("POST", "/api/v1/FriendlyGames/AddLobby",
                             {.body = R"({"code":44,"message":null,"model":null})"});
    // The refusal carries a null model, so the room's contents can come only from these details.
    // Their users include id 77, the signed-in player.
    c.client.server.AddRoute(
        "GET", "/api/v1/FriendlyGames/GetLobbyDetails",
        {.body = Envelope(R"({"id":"mine","level":1,"setupType":2,"title":"لابی خودم","users":[{"displayName":"شما",)"
                          R"("id":77,"type":0,"isReady":false,"isSpeaking":false}],"customGameRoles":[],)"
                          R"("requiredUserCount":6,"isVip":false,"skinId":0,"currentMonthPlayedHours":0})")});
    // Puts a name in directly and skips the chooser; without one the create button would only show
    // the missing-name mark and send nothing.
    creation->set_selectedLobbyNameData(Mafia::Services::FriendlyGames::Models::LobbyNameModel{.id = 1, .name = "شب‌های تهران"});
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), creation->_createButton));
    auto* room = c.list->parentPage->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::LobbyPagePanel>(true);
    ASSERT_TRUE(c.client.StepUntil([&] { return room->opened(); })) << c.client.Screen();
    // The id from the details answer shows that the room holds the existing lobby and not a newly
    // created one.
    EXPECT_EQ(room->Lobby()->id, "mine");
    EXPECT_TRUE(c.client.StepUntil([&] { return Dialog<LobbyCreateDialogBox>(c.client) == nullptr; }));
}

}  // namespace
