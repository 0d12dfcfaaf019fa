// The setups page on the whole composed client over the fake game server: the list of the
// setups (the edit button only on the player's own, also in a reused cell with more roles than
// its slots), the designer
// opened for a new setup and for an own one, a refused composition, a change that changes
// nothing, and adding and editing for the server's gem prices, each ending back on the list.

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "Scripts/Presentation/Main/SetupsPage/DesingSetupPagePanel.hpp"
#include "Scripts/Presentation/Main/SetupsPage/MySetupsPagePanel.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/DemoLobbyDialogs.hpp"

#include <boost/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Domain::Enums::RolePlayingGameRole;
using namespace Mafia::Presentation::Main::SetupsPage;
using namespace std::chrono_literals;

// Runs the composed client against scripted server replies and checks the outcome in three places:
// the objects on screen, the account's gems and the request bodies the server recorded.
// SetupsClient signs in, opens the setups page and keeps hold of its two panels, so each test
// starts from a list of two setups. A test then sets card counts with Step, taps a real button and
// takes the resulting dialogs one by one with Answer. That order matters: a dialog left unanswered
// would be the one the next Answer reads.
constexpr const char* kHub = "/signalr/main";

// The model is pasted in as it is, so it must already be valid JSON: Envelope("[]") gives
// {"code":0,"message":null,"model":[]}.
std::string Envelope(const std::string& model) { return R"({"code":0,"message":null,"model":)" + model + "}"; }

std::string Scenario() {
    // The server time comes from the same clock as the token's issue time in SetupsClient.
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    // The tests calculate with these numbers: 50 gems less 15 for an add leaves 35, less 5 for an
    // edit leaves 45.
    const std::string gameData = R"({"accountDetails":{"displayName":"بازیکن","coins":10,"gems":50,)"
                                 R"("isProfileCompleted":true,"userId":77},)"
                                 R"("settings":{"addSetupGem":15,"editSetupGem":5},"isCafeBazaarOfferActive":false})";
    // A path that has no route gets the default 404, so a new startup request of the client needs
    // its own entry here.
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(},{"method":"GET","path":"/api/v1/FriendlyGames/GetLobbies","body":)" + Envelope("[]") +
           R"(}],"default":{"status":404}})";
}

// The composed client signed in with 50 gems, on the setups page's list.
class SetupsClient {
public:
    // The checks are EXPECT because ASSERT cannot be used in a constructor; a failed wait is
    // recorded and the test body still runs.
    SetupsClient()
        : client({.scenarioJson = Scenario(), .seed = [](engine::DiContainer& c) {
                      c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh",
                                                                                       DateTime::Now(), 3 * 86400);
                  }}) {
        // The same id as userId in the scenario's game data.
        fakeserver::ServeLobbyDialogs(client.server, {.ownUserId = 77});
        EXPECT_TRUE(client.WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client.output();
        EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(kHub) == 1; }, 10s)) << client.output();
        client.t.Step(5);
        navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
        messages = client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
        // The account object is fetched once and read again after each purchase, so the tests also
        // rely on the client updating it in place.
        account = client.Resolve<Mafia::Services::Account::IAccountService>()->data();
        navigation->Open(Mafia::Services::Enums::PageType::SetupsPage);
        auto& page = navigation->Get(Mafia::Services::Enums::PageType::SetupsPage);
        list = page.gameObject().GetComponentInChildren<MySetupsPagePanel>(true);
        designer = page.gameObject().GetComponentInChildren<DesingSetupPagePanel>(true);
        EXPECT_TRUE(list && designer);
        EXPECT_TRUE(StepUntilListed(2));
    }

    // Waits for the data and the visible cells to agree, so that CellOf can find a setup as soon
    // as this returns true. All of the counted setups must therefore fit on the screen at once.
    bool StepUntilListed(std::size_t count) {
        return client.StepUntil([&] { return list->scroller()->data().size() == count && Cells().size() == count; });
    }
    // A cell counts only when it and its parents are active, which leaves out cells that exist but
    // show nothing.
    std::vector<MySetupItemView*> Cells() {
        std::vector<MySetupItemView*> cells;
        for (auto* cell : client.t.scene().FindObjectsOfType<MySetupItemView>(false))
            if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
        return cells;
    }
    // Null when no visible cell shows the setup. Look the cell up again after the list changes,
    // since a cell can be reused for another setup.
    MySetupItemView* CellOf(std::int64_t id) {
        for (auto* cell : Cells())
            if (cell->data().id == id) return cell;
        return nullptr;
    }
    DesingCard* Card(RolePlayingGameRole role) {
        for (auto* card : designer->cards())
            if (card->role() == role) return card;
        return nullptr;
    }
    // Sets the card's count outright rather than adding to it: 6 and then 4 leaves 4. The ASSERT
    // for an unknown role leaves only this helper, not the calling test.
    void Step(RolePlayingGameRole role, int count) {
        auto* card = Card(role);
        ASSERT_NE(card, nullptr);
        card->stepper()->set_intValue(count);
    }
    // The open box's message, and its first button pressed ("" when none shows).
    // Answers the box on screen (never one already answered: it may still be closing).
    std::string Answer(const char* button = "press button1") {
        // The box answered last can still be the service's last box while it closes, so only a
        // different one ends the wait. Once the old box is gone, the reference gives null and
        // whatever box comes next counts as new.
        if (!client.StepUntil([&] {
                auto* box = messages->lastMessageBox();
                return box != nullptr && box != answered.Get();
            }))
            return "";
        auto* box = messages->lastMessageBox();
        // The text is copied before the press, because the box may be gone afterwards.
        const std::string text = box->message()->persianText();
        answered = engine::MakeRef(*box);
        EXPECT_TRUE(client.Run({button}, 30)) << client.Screen();
        // Waits for the box to disappear. The result is not checked, since the comparison at the
        // top of the next call copes with a box that is still closing.
        client.StepUntil([&] { return answered.Get() == nullptr; });
        return text;
    }
    // There is no early exit, so a later request to the path replaces an earlier one. Without any
    // match the object stays empty, and at() on it throws.
    boost::json::object LastBody(const std::string& path) const {
        boost::json::object body;
        for (const auto& r : client.server.requests())
            if (r.path == path) body = boost::json::parse(r.body).as_object();
        return body;
    }

    // Declared first and so destroyed last, after the services and the box reference below, which
    // all come from it.
    ClientTest::Client client;
    std::shared_ptr<Mafia::Services::Navigation::INavigationService> navigation;
    std::shared_ptr<Mafia::Services::Dialogs::IMessageBoxService> messages;
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> account;
    // Both panels belong to the scene; the fixture only points at them.
    MySetupsPagePanel* list = nullptr;
    DesingSetupPagePanel* designer = nullptr;
    // Does not keep the box alive: Answer waits for it to turn null.
    engine::Ref<Mafia::Presentation::Main::Dialogs::MessageBox> answered;
};

// Takes one design through three outcomes: refused by a rule, declined at the price, and bought.
// The designer keeps its cards and title between them, so each tap on the add button starts from
// what the previous one left.
TEST(SetupsPage, ThreadedAddingASetupCostsItsGemsAndReturnsToTheListThatHoldsIt) {
    SetupsClient c;
    ASSERT_NE(c.CellOf(100), nullptr);
    EXPECT_FALSE(c.CellOf(100)->_editbutton->gameObject().activeSelf()) << "a built-in setup cannot be edited";
    EXPECT_TRUE(c.CellOf(100)->_editableContainer->activeSelf());
    EXPECT_TRUE(c.CellOf(200)->_editbutton->gameObject().activeSelf());
    {
        // A cell showing a built-in setup, reused for an own one with more roles than its slots.
        auto* cell = c.CellOf(100);
        // A copy, so the SetData below cannot change it; it is put back at the end so that the
        // list again shows what the server sent.
        const auto builtIn = cell->data();
        cell->SetData({.id = 7, .title = "بزرگ", .isQuorvalenSetup = false,
                       .roles = std::vector<RolePlayingGameRole>(20, RolePlayingGameRole::Citizen)});
        EXPECT_TRUE(cell->_editbutton->gameObject().activeSelf());
        EXPECT_FALSE(cell->_editableContainer->activeSelf());
        cell->SetData(builtIn);
    }

    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.list->_addButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return c.designer->opened(); }));
    ASSERT_EQ(c.designer->cards().size(), 51u);
    for (auto* card : c.designer->cards()) EXPECT_EQ(card->count(), 0);
    EXPECT_EQ(c.designer->citizenCount() + c.designer->mafiaCount() + c.designer->independentCount(), 0);
    EXPECT_TRUE(c.designer->_addButton->gameObject().activeSelf());
    EXPECT_FALSE(c.designer->_editButton->gameObject().activeSelf());
    EXPECT_EQ(c.designer->_addGemText->persianText(), "15");

    // Six citizens: refused by its rule, nothing sent.
    c.Step(RolePlayingGameRole::Citizen, 6);
    // Six cards satisfy the lower bound and there are no mafia to outnumber anyone, so the
    // all-citizens rule is the one that refuses.
    EXPECT_EQ(c.designer->citizenCount(), 6);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_addButton));
    EXPECT_EQ(c.Answer(), "همه کارت ها نباید شهروند باشند");

    // Godfather, two mafia, a doctor and four citizens; the price is declined once, then taken.
    c.Step(RolePlayingGameRole::Citizen, 4);
    c.Step(RolePlayingGameRole::Godfather, 1);
    c.Step(RolePlayingGameRole::Mafia, 2);
    c.Step(RolePlayingGameRole::Doctor, 1);
    // The godfather counts with the two mafia, 1 + 2 = 3, and the doctor with the four citizens, 1
    // + 4 = 5. Eight cards with fewer mafia than citizens pass the rules.
    EXPECT_EQ(c.designer->mafiaCount(), 3);
    EXPECT_EQ(c.designer->citizenCount(), 5);
    EXPECT_TRUE(c.Card(RolePlayingGameRole::Godfather)->isActiveCard());
    c.designer->_titleInput->set_text("شب تازه");
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_addButton));
    EXPECT_EQ(c.Answer("press button2"), "میخوای با <color=#d700d7> 15 الماس </color> سناریو جدید بسازی؟");
    // Gives a request sent by mistake some frames to reach the server before the count is checked.
    // The zero also covers the refused design above.
    c.client.t.Step(10);
    EXPECT_EQ(c.client.RequestsTo("Setups/Add"), 0u);

    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_addButton));
    // Accepts the price; its text was already checked when it was declined.
    c.Answer();
    EXPECT_EQ(c.Answer(), "سناریو با موفقیت اضافه شد");
    EXPECT_EQ(c.account->gems(), 35);
    const auto body = c.LastBody("/api/v1/Setups/Add");
    EXPECT_EQ(body.at("title").as_string(), "شب تازه");
    // One entry for each copy of a card, in the order of the card table: one godfather, two mafia,
    // one doctor, four citizens.
    EXPECT_EQ(boost::json::serialize(body.at("roles")), "[0,40,40,114,127,127,127,127]");

    // Both conditions are needed, so that the check does not pass while the designer is still
    // open.
    ASSERT_TRUE(c.client.StepUntil([&] { return c.list->opened() && !c.designer->opened(); }));
    ASSERT_TRUE(c.StepUntilListed(3));
    ASSERT_NE(c.CellOf(300), nullptr);
    EXPECT_TRUE(c.CellOf(300)->_editbutton->gameObject().activeSelf());
}

// Opens setup 200 in the designer, then tries to save it twice: once with its counts back where
// they were, and once with one more citizen.
TEST(SetupsPage, ThreadedEditingAnOwnSetupOpensItsCardsAndCostsTheEditPrice) {
    SetupsClient c;
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.CellOf(200)->_editbutton));
    ASSERT_TRUE(c.client.StepUntil([&] { return c.designer->opened(); }));
    // Godfather, Mafia, Doctor, Cop and two citizens.
    EXPECT_EQ(c.designer->_titleInput->text(), "سناریوی من");
    EXPECT_EQ(c.Card(RolePlayingGameRole::Godfather)->count(), 1);
    EXPECT_EQ(c.Card(RolePlayingGameRole::Citizen)->count(), 2);
    EXPECT_TRUE(c.Card(RolePlayingGameRole::Citizen)->isActiveCard());
    EXPECT_FALSE(c.Card(RolePlayingGameRole::Tracker)->isActiveCard());
    // The doctor and the cop count as citizens beside the two plain ones, so 2 + 2 = 4; the
    // godfather and the mafia make the 2 below.
    EXPECT_EQ(c.designer->citizenCount(), 4);
    EXPECT_EQ(c.designer->mafiaCount(), 2);
    EXPECT_FALSE(c.designer->_addButton->gameObject().activeSelf());
    EXPECT_TRUE(c.designer->_editButton->gameObject().activeSelf());
    EXPECT_EQ(c.designer->_editGemText->persianText(), "5");

    // A tapped card shows its role's card until that is tapped.
    using Details = Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingRoleDetails;
    auto* tracker = c.Card(RolePlayingGameRole::Tracker);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), tracker->rolePlayingRole()->button()));
    auto shown = c.client.t.scene().FindObjectsOfType<Details>(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->role(), RolePlayingGameRole::Tracker);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), shown[0]->_button));
    EXPECT_TRUE(c.client.StepUntil([&] { return c.client.t.scene().FindObjectsOfType<Details>(false).empty(); }));

    // A count changed and changed back is no change.
    c.Step(RolePlayingGameRole::Citizen, 3);
    c.Step(RolePlayingGameRole::Citizen, 2);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_editButton));
    // This is the first box after the tap, so an unchanged setup is turned away before any price
    // is offered.
    EXPECT_EQ(c.Answer(), "سناریو شما ویرایش نشده است");

    // Seven cards, two mafia against five citizens, still keep the composition rules, so the edit
    // goes on to its price.
    c.Step(RolePlayingGameRole::Citizen, 3);
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_editButton));
    EXPECT_EQ(c.Answer(), "میخوای با <color=#d700d7> 5 الماس </color> سناریو رو ویرایش کنی؟");
    EXPECT_EQ(c.Answer(), "سناریو با موفقیت تغییر یافت");
    EXPECT_EQ(c.account->gems(), 45);
    const auto body = c.LastBody("/api/v1/Setups/Edit");
    EXPECT_EQ(body.at("id").as_int64(), 200);
    // The setup's six roles with one more citizen at the end, seven in all.
    EXPECT_EQ(boost::json::serialize(body.at("roles")), "[0,40,114,115,127,127,127]");
    ASSERT_TRUE(c.client.StepUntil([&] { return c.list->opened() && !c.designer->opened(); }));
    // The cell may be missing while the list is rebuilt, hence the null check; seven roles show
    // that the edited setup has arrived.
    ASSERT_TRUE(c.client.StepUntil([&] { auto* cell = c.CellOf(200); return cell && cell->data().roles.size() == 7; }));
}

// A failed add offers its retry; the retry sends the same request and the gems go once.
TEST(SetupsPage, ThreadedAFailedAddIsRetriedWithTheSameRequest) {
    SetupsClient c;
    // Takes the place of the existing route for this path, so it must be set before the add is
    // sent. The first request gets the 500 and later ones the success.
    c.client.server.AddSequence("POST", "/api/v1/Setups/Add",
                                {{.status = 500}, {.body = R"({"code":0,"message":null,"model":null})"}});
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.list->_addButton));
    ASSERT_TRUE(c.client.StepUntil([&] { return c.designer->opened(); }));
    // Four citizens and two mafia are the smallest size the rules accept.
    c.Step(RolePlayingGameRole::Citizen, 4);
    c.Step(RolePlayingGameRole::Mafia, 2);
    c.designer->_titleInput->set_text("دوباره");
    ASSERT_TRUE(TapTest::Tap(c.client.engine(), c.designer->_addButton));
    c.Answer();
    // Looks at the box without answering it, because Answer returns only the message and closes
    // the box before its caption could be read. The price box was already waited out by the Answer
    // above.
    ASSERT_TRUE(c.client.StepUntil([&] { return c.messages->lastMessageBox() != nullptr; }));
    // Checked while the error is on screen: the failed attempt must not have taken any gems.
    EXPECT_EQ(c.account->gems(), 50);
    EXPECT_EQ(c.messages->lastMessageBox()->caption()->persianText(), "خطا ");
    c.Answer();
    EXPECT_EQ(c.Answer(), "سناریو با موفقیت اضافه شد");
    EXPECT_EQ(c.client.RequestsTo("Setups/Add"), 2u);
    // 50 - 15 = 35; charging for both attempts would leave 20.
    EXPECT_EQ(c.account->gems(), 35);
}

}  // namespace
