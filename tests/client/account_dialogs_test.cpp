// The account and settings dialogs on the composed client, against the fake game server: the
// sound settings upload on closing, the password change's checks and its restart, the rename
// with its coin accounting, the rate dialog's low-vote description, and the back key and a tap
// on the backdrop closing a dialog as its close button does.

#include "client_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangePasswordDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RateDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/SettingDialogBox.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Presentation::Main::Dialogs::ChangeDisplayNameDialogBox;
using Mafia::Presentation::Main::Dialogs::ChangePasswordDialogBox;
using Mafia::Presentation::Main::Dialogs::RateDialogBox;
using Mafia::Presentation::Main::Dialogs::SettingDialogBox;

// The heading the home page has in the text dump of the screen. Arrive waits for it, and the tests
// look for it again to show that the page is back or was never left.
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";

// Joins the parts into the JSON shape of each answer. Model and message go in as they are, so the
// default message is a JSON null and a text must bring its own quotes: code 56 with the message
// R"("x")" gives {"code":56,"message":"x","model":null}.
std::string Envelope(const std::string& model, int code = 0, const std::string& message = "null") {
    return R"({"code":)" + std::to_string(code) + R"(,"message":)" + message + R"(,"model":)" + model + "}";
}

// What a test may vary in the account and settings the server gives. Coins and price are 64-bit so
// that a test can send values past the 32-bit range, such as 1 << 40.
struct Account {
    int renameAbilityCount = 0;
    // True makes the rate dialog open over the home page. It does not mean that a vote was given:
    // the account is expected to read false after one.
    bool rated = false;
    std::int64_t coins = 500;
    std::int64_t renamePrice = 200;
};

// Builds the fake server's script: the three answers start-up reads, and 404 for the rest. A test
// that makes the client post must therefore add the route for it first.
std::string Scenario(const Account& account) {
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                R"("tokenPlatform":null,"serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    // The three volumes differ from each other, so a mixed-up slider shows, and each is a sum of
    // powers of two that a float holds exactly. The settings test expects these very numbers, so
    // change both together.
    const std::string gameData =
        R"({"accountDetails":{"userId":5001,"displayName":"بازیکن","isProfileCompleted":true,"coins":)" +
        std::to_string(account.coins) + R"(,)"
        R"("mobileNumber":"09120000002","musicVolume":0.5,"soundEffectVolume":0.75,"narratorVolume":1,)"
        R"("renameAbilityCount":)" +
        std::to_string(account.renameAbilityCount) + R"(,"rate":)" + (account.rated ? "true" : "false") +
        R"(},"settings":{"buyingRenameAbilityCoin":)" + std::to_string(account.renamePrice) + R"(}})";
    return R"({"routes":[{"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(}],"default":{"status":404}})";
}

// Holds one composed client and its fake server. Arrive must run before the other helpers, as
// client is null until then, and each further Arrive replaces both: dialogs, routes and recorded
// requests of the earlier one are gone.
class AccountDialogs : public ::testing::Test {
protected:
    // Starts a client for the account and returns with the home page on screen. The new client is
    // built before the assignment destroys the old one, so for a moment both exist.
    void Arrive(const Account& account = {}) {
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{
            .scenarioJson = Scenario(account), .seed = [](engine::DiContainer& c) {
                // With a token pair in place the client goes straight to the home page, without
                // signing in.
                c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", DateTime::Now(), 864000);
            }});
        ASSERT_TRUE(client->WaitForScreen(kHome)) << client->output();
        // The main hub's wait box goes once the hub has connected.
        if (!account.rated) {
            // A rated account is left out because its rate dialog is a popup too and this wait
            // would never end; such a test waits for that dialog itself.
            ASSERT_TRUE(client->StepUntil([&] { return !HasPopup(); })) << client->Screen();
        }
    }
    // Reads the screen dump, so any popup counts: a dialog, a message box or the wait box.
    bool HasPopup() { return client->Screen().find("--- popup") != std::string::npos; }
    template <class T>
    T* Open(const char* key) {
        // Takes the dialog from the service instead of pressing the button that leads to it, then
        // steps so that it is on screen. The result may be null, which callers assert on before
        // using it.
        auto* dialog = client->Resolve<Mafia::Services::Dialogs::DialogBoxService>()->Get<T>(key);
        if (dialog) dialog->Show();
        client->t.Step(2);
        return dialog;
    }
    template <class T>
    T* Find() {
        // A null result is how the tests see that a dialog has closed, so look again after each
        // wait instead of keeping an old pointer.
        return client->t.scene().FindObjectOfType<T>();
    }
    template <class T>
    T& Part(engine::Component& dialog, const char* name) {
        // Searches at any depth below the dialog. The component belongs to the dialog, so the
        // reference must not be used once the dialog has closed.
        auto* object = dialog.gameObject().FindDescendant(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    // The bodies the server received on a path, in order.
    std::vector<boost::json::value> Bodies(const std::string& path) const {
        std::vector<boost::json::value> out;
        // The path must match as a whole. The parser throws on a body that is not JSON, so use
        // this only for requests that carry one and RequestsTo where the count is enough.
        for (const auto& r : client->server.requests())
            if (r.path == "/api/v1/" + path) out.push_back(boost::json::parse(r.body));
        return out;
    }
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> AccountData() {
        // Asks the service anew on each call, so a check sees the account as it is at that moment.
        return client->Resolve<Mafia::Services::Account::IAccountService>()->data();
    }
    std::unique_ptr<ClientTest::Client> client;
};

// ---- sound settings

TEST_F(AccountDialogs, TheSettingsDialogUploadsChangedVolumesOnceWhenItCloses) {
    // One client serves all the cases, so what a case changes in the account stays for the next.
    Arrive();
    client->server.AddRoute("POST", "/api/v1/Settings/SetSoundsVolume", {.body = Envelope("null")});
    struct Case {
        const char* name;
        float music;  // the music slider when the dialog closes (the account's is 0.5); < 0: untouched
        std::size_t uploads;
    };
    // The case that uploads must stay last: it leaves the account's music volume at 0.25, while
    // every case begins by expecting the slider at 0.5.
    const Case cases[] = {
        {"untouched", -1, 0},
        {"moved and moved back to exactly the account's value", 0.5f, 0},
        {"moved", 0.25f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the uploads of the earlier cases, so that the count below is this case's own.
        client->server.ClearRequests();
        auto* dialog = Open<SettingDialogBox>(SettingDialogBox::DialogKey);
        ASSERT_NE(dialog, nullptr);
        auto& music = Part<engine::ui::Slider>(*dialog, "_musicSlider");
        EXPECT_FLOAT_EQ(music.value(), 0.5f);
        EXPECT_FLOAT_EQ(Part<engine::ui::Slider>(*dialog, "_soundEffectSlider").value(), 0.75f);
        if (c.music >= 0) {
            // Goes through 0.9 first, so the slider has really moved in both cases. Ending on 0.5
            // must upload nothing, as the value at closing is what counts; ending on 0.25 must
            // upload once, though the slider changed twice.
            music.set_value(0.9f);
            music.set_value(c.music);
        }
        // The cancel button closes through the closing animation.
        ASSERT_TRUE(client->Run({"press cancel"}));
        ASSERT_TRUE(client->StepUntil([&] { return Find<SettingDialogBox>() == nullptr; }));
        if (c.uploads) {
            ASSERT_TRUE(client->StepUntil([&] { return Bodies("Settings/SetSoundsVolume").size() == c.uploads; }));
        }
        // Gives a second or unwanted upload time to arrive before the count. For the cases with no
        // upload there is nothing to wait for, so this is their only chance to fail.
        client->t.Step(10);
        const auto bodies = Bodies("Settings/SetSoundsVolume");
        ASSERT_EQ(bodies.size(), c.uploads);
        if (c.uploads) {
            // Exact comparison works because 0.25, 0.75 and 1 pass from float through JSON to
            // double without rounding.
            EXPECT_EQ(bodies[0].at("musicVolume").to_number<double>(), 0.25);
            EXPECT_EQ(bodies[0].at("soundEffectVolume").to_number<double>(), 0.75);
            EXPECT_EQ(bodies[0].at("narratorVolume").to_number<double>(), 1.0);
            EXPECT_FLOAT_EQ(AccountData()->musicVolume, 0.25f) << "the account takes the values the server stored";
        }
    }
}

// A failed upload offers a retry; the dialog is gone by then, and the retry sends the volumes
// it had when it closed.
TEST_F(AccountDialogs, ARetriedUploadSendsTheVolumesOfTheClosedDialog) {
    Arrive();
    // The first upload fails and the second succeeds; the order of the list is the order of the
    // answers.
    client->server.AddSequence("POST", "/api/v1/Settings/SetSoundsVolume", {{.status = 500}, {.body = Envelope("null")}});
    auto* dialog = Open<SettingDialogBox>(SettingDialogBox::DialogKey);
    ASSERT_NE(dialog, nullptr);
    // 0.125 is a power of two, so the exact comparisons below hold, and it differs from the
    // account's 1, so closing has something to upload.
    Part<engine::ui::Slider>(*dialog, "_narratorSlider").set_value(0.125f);
    dialog->Close();
    ASSERT_TRUE(client->WaitForScreen("--- popup MessageBox")) << client->Screen();
    EXPECT_EQ(Find<SettingDialogBox>(), nullptr);
    ASSERT_TRUE(client->Run({"press button1"}));
    ASSERT_TRUE(client->StepUntil([&] { return Bodies("Settings/SetSoundsVolume").size() == 2; })) << client->Screen();
    const auto bodies = Bodies("Settings/SetSoundsVolume");
    // The whole bodies are compared, so the two volumes that were not touched must be repeated as
    // well.
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(bodies[1].at("narratorVolume").to_number<double>(), 0.125);
    // The server records the request before the client has handled its answer, so the account is
    // waited for and not read at once.
    ASSERT_TRUE(client->StepUntil([&] { return AccountData()->narratorVolume == 0.125f; }));
}

// ---- change password

TEST_F(AccountDialogs, ThePasswordChecksRunInOrderBeforeAnythingIsSent) {
    Arrive();
    struct Case {
        const char* name;
        const char* current;
        const char* next;
        const char* repeat;
        const char* box;  // the error box's text, or none when a field's own rule stops it
    };
    // Each row breaks two rules or isolates one, to fix the order: field rules, then the mismatch,
    // then the blank check. Six spaces are long enough for the field that refuses "abc", so the
    // third row reaches the mismatch and the fourth, where both entries are equal, gets as far as
    // the blank check.
    const Case cases[] = {
        {"a field's own rule first, even with a mismatch", "", "abcdef", "abcdeg", nullptr},
        {"a new password too short", "secret1", "abc", "abc", nullptr},
        {"a mismatch before the blank check", "secret1", "      ", "abcdef", ChangePasswordDialogBox::RepeatMismatchText},
        {"only spaces, equal to the repetition", "secret1", "      ", "      ", ChangePasswordDialogBox::EmptyPasswordText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Open<ChangePasswordDialogBox>(ChangePasswordDialogBox::DialogKey);
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(client->Screen().find("_mobileNumberText: 09120000002"), std::string::npos) << client->Screen();
        Part<engine::ui::InputField>(*dialog, "_currentPasswordInputField").set_text(c.current);
        Part<engine::ui::InputField>(*dialog, "_newPasswordInputField").set_text(c.next);
        Part<engine::ui::InputField>(*dialog, "_PasswordRepeatInputField").set_text(c.repeat);
        ASSERT_TRUE(client->Run({"press _submitButton"}));
        const std::string screen = client->Screen();
        if (c.box) {
            // Caption and message are matched as neighbouring lines of one box, so the line
            // breaks, the indents and the space after the caption are part of the text looked for.
            EXPECT_NE(screen.find("--- popup MessageBox ---\n  text    caption: خطا \n  text    message: " + std::string(c.box)),
                      std::string::npos)
                << screen;
        } else {
            EXPECT_EQ(screen.find("--- popup MessageBox"), std::string::npos) << screen;
        }
        EXPECT_EQ(client->RequestsTo("Auth/ChangePassword"), 0u);
        // The dialog stays open under the box.
        EXPECT_NE(Find<ChangePasswordDialogBox>(), nullptr);
        // Closes the message box, if there is one, and the password dialog under it, so the next
        // case opens its dialog with no other popup in the way.
        for (auto* popup : client->t.scene().FindObjectsOfType<Mafia::Services::Dialogs::DialogBox>()) popup->Close();
        client->t.Step(2);
    }
}

TEST_F(AccountDialogs, AnAcceptedPasswordRestartsTheClientAndARejectedOneShowsTheServersText) {
    Arrive();
    // The rejection is an ordinary answer whose code is not zero, unlike the status 500 of the
    // failed upload. Its message carries its own quotes because Envelope inserts it as it is.
    client->server.AddSequence("POST", "/api/v1/Auth/ChangePassword",
                               {{.body = Envelope("null", 56, R"("کلمه عبور فعلی درست نیست")")}, {.body = Envelope("null")}});
    auto* dialog = Open<ChangePasswordDialogBox>(ChangePasswordDialogBox::DialogKey);
    ASSERT_NE(dialog, nullptr);
    Part<engine::ui::InputField>(*dialog, "_currentPasswordInputField").set_text("secret1");
    Part<engine::ui::InputField>(*dialog, "_newPasswordInputField").set_text("secret22");
    Part<engine::ui::InputField>(*dialog, "_PasswordRepeatInputField").set_text("secret22");
    ASSERT_TRUE(client->Run({"press _submitButton"}));
    ASSERT_TRUE(client->WaitForScreen("text    message: کلمه عبور فعلی درست نیست")) << client->Screen();
    const auto bodies = Bodies("Auth/ChangePassword");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at("oldPassword").as_string(), "secret1");
    EXPECT_EQ(bodies[0].at("newPassword").as_string(), "secret22");

    // Taken before the presses, so that the restart they cause counts as new.
    const auto restarted = ClientTest::RestartedSince(*client);
    // The first press puts the error box away. The password dialog under it still holds the three
    // entries, so the second press sends them again without retyping.
    ASSERT_TRUE(client->Run({"press button1", "press _submitButton"}, 1));
    ASSERT_TRUE(client->StepUntil(restarted)) << client->Screen();
    EXPECT_EQ(client->RequestsTo("Auth/ChangePassword"), 2u);
    // One request from the arrival and one from the restart: the fake server and its record live
    // on while the client is composed again.
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Startup/GetStartupData") == 2; }))
        << "everything runs again from the start";
    // The restart keeps the player signed in: the new start-up reads the token pair the
    // old composition stored.
    EXPECT_TRUE(client->WaitForScreen(kHome)) << client->Screen();
}

// ---- rename

// The name goes out by its button, or by Enter in the field, which presses the button shown.
TEST_F(AccountDialogs, ARenameUsesAFreeRenameOrCostsItsPrice) {
    struct Case {
        const char* name;
        int freeRenames;
        const char* countText;
        const char* button;
        int coinsAfter;
        int freeRenamesAfter;
        bool byEnter;
    };
    // Both kinds of rename lower the count by one, and only the paid one costs coins: 3 free gives
    // 2 with 500 coins kept, and 0 gives -1 with 500 - 200 = 300 coins.
    const Case cases[] = {
        {"three free renames", 3, "حداکثر 3 بار امکان تغییر نام داری", "_changedButton", 500, 2, false},
        {"no free rename, sent with Enter", 0, "امکان تغییر نام رایگان نداری", "_buyRenameButton", 300, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh client for each case, so the coins start at 500 again and the request count at
        // zero.
        Arrive({.renameAbilityCount = c.freeRenames});
        client->server.AddRoute("POST", "/api/v1/Accounts/ChangeDisplayName", {.body = Envelope("null")});
        ASSERT_TRUE(client->Run({"press _changeDisplayNameButton"}));
        ASSERT_TRUE(client->WaitForScreen("--- popup ChangeDisplayNameDialogBox")) << client->Screen();
        const std::string screen = client->Screen();
        EXPECT_NE(screen.find(std::string("_renameAbilityCountText: ") + c.countText), std::string::npos) << screen;
        // Only the button of the case is there; the buy button shows the price.
        const bool free = c.freeRenames > 0;
        // The dump lists only what is shown, so a button missing from it is hidden and not merely
        // disabled.
        EXPECT_EQ(screen.find("_changedButton") != std::string::npos, free) << screen;
        EXPECT_EQ(screen.find("_buyRenameButton") != std::string::npos, !free) << screen;
        if (!free) {
            EXPECT_EQ(Part<Plugins::PersianSupport::PersianText>(*Find<ChangeDisplayNameDialogBox>(), "_buyingRenameAbilityGemText")
                          .persianText(),
                      "200");
        }

        // A name the field refuses sends nothing.
        ASSERT_TRUE(client->Run({"type _displayNameInputField ab", std::string("press ") + c.button}));
        EXPECT_EQ(client->RequestsTo("Accounts/ChangeDisplayName"), 0u);
        if (c.byEnter) {
            // The field is pressed after typing so that it is the one the submit, queued next,
            // goes to.
            ASSERT_TRUE(client->Run({"type _displayNameInputField abc", "press _displayNameInputField"}));
            engine::ui::EventSystem::Ensure(*client->t.engine).QueueSubmit();
        } else {
            ASSERT_TRUE(client->Run({"type _displayNameInputField abc", std::string("press ") + c.button}));
        }
        // Waits for the name, then reads coins and count without a further wait, so the client has
        // to change all three together when the answer comes.
        ASSERT_TRUE(client->StepUntil([&] { return AccountData()->displayName() == "abc"; })) << client->Screen();
        const auto bodies = Bodies("Accounts/ChangeDisplayName");
        // Exactly one: the press with the refused name has added nothing.
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].at("displayName").as_string(), "abc");
        EXPECT_EQ(AccountData()->coins(), c.coinsAfter);
        EXPECT_EQ(AccountData()->renameAbilityCount, c.freeRenamesAfter);
        EXPECT_TRUE(client->StepUntil([&] { return client->Screen().find("ChangeDisplayNameDialogBox") == std::string::npos; }));
        // What follows is for the paid case alone, whose count now stands at -1.
        if (free) continue;
        // A count below zero still reads as no free rename, and the next rename is paid again.
        ASSERT_TRUE(client->Run({"press _changeDisplayNameButton"}));
        ASSERT_TRUE(client->WaitForScreen("--- popup ChangeDisplayNameDialogBox")) << client->Screen();
        EXPECT_NE(client->Screen().find(std::string("_renameAbilityCountText: ") + c.countText), std::string::npos);
        ASSERT_TRUE(client->Run({"type _displayNameInputField abcd", "press _buyRenameButton"}));
        ASSERT_TRUE(client->StepUntil([&] { return AccountData()->displayName() == "abcd"; })) << client->Screen();
        // The second payment is taken from what the first left: 300 - 200 = 100 coins, and the
        // count goes from -1 to -2.
        EXPECT_EQ(AccountData()->coins(), c.coinsAfter - 200);
        EXPECT_EQ(AccountData()->renameAbilityCount, c.freeRenamesAfter - 1);
    }
}

// A paid rename is offered only at a price the coins pay: one below zero or above the balance
// leaves the buy button unpressable, and a balance the server gives past the range of money
// shows as its end. Nothing wraps.
TEST_F(AccountDialogs, APaidRenameAtTheEndsOfTheRangeOfMoney) {
    // The largest signed 32-bit number, the top of the range for a balance; the bottom is zero.
    constexpr std::int64_t kMax = 2147483647;
    struct Case {
        const char* name;
        std::int64_t coins;  // as the server gives them
        std::int64_t price;
        bool offered;
        std::int64_t coinsShown;
        std::int64_t coinsAfter;  // after a rename, when offered
    };
    // In the first row 2147483000 - (-1000) would be 2147484000, past the top, so a 32-bit
    // subtraction would wrap. The last two rows are cut to the range on arrival: 1 << 40 becomes
    // 2147483647, which leaves 2147483447 after paying 200, and -5 becomes 0, which still pays a
    // price of 0.
    const Case cases[] = {
        {"a price below zero, near the top", 2'147'483'000, -1000, false, 2'147'483'000, 0},
        {"the lowest 32-bit price", kMax, -2147483648LL, false, kMax, 0},
        {"a price above the coins", 199, 200, false, 199, 0},
        {"the whole balance at the top", kMax, kMax, true, kMax, 0},
        {"a balance past the range", std::int64_t{1} << 40, 200, true, kMax, kMax - 200},
        {"a balance below zero", -5, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrive({.coins = c.coins, .renamePrice = c.price});
        client->server.AddRoute("POST", "/api/v1/Accounts/ChangeDisplayName", {.body = Envelope("null")});
        EXPECT_EQ(AccountData()->coins(), c.coinsShown);
        // Given and shown differ just where the balance was cut to the range, and the log must
        // have its line then and not otherwise.
        const bool outOfRange = c.coins != c.coinsShown;
        EXPECT_EQ(client->engine().log().Contains("The server gave a balance out of range: coins"), outOfRange);
        ASSERT_TRUE(client->Run({"press _changeDisplayNameButton"}));
        ASSERT_TRUE(client->WaitForScreen("--- popup ChangeDisplayNameDialogBox")) << client->Screen();
        auto* dialog = Find<ChangeDisplayNameDialogBox>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Part<engine::ui::Button>(*dialog, "_buyRenameButton").interactable(), c.offered);
        ASSERT_TRUE(client->Run({"type _displayNameInputField abc"}));
        // The result is kept and not asserted here, because the press has to fail when the rename
        // is not offered.
        const bool pressed = client->Run({"press _buyRenameButton"}, 3, 200);
        if (!c.offered) {
            EXPECT_FALSE(pressed) << "the finger finds nothing to press";
            // Leaves time for a request that should not come before the count is read.
            client->t.Step(10);
            EXPECT_EQ(client->RequestsTo("Accounts/ChangeDisplayName"), 0u);
            EXPECT_EQ(AccountData()->coins(), c.coinsShown);
            continue;
        }
        ASSERT_TRUE(pressed);
        ASSERT_TRUE(client->StepUntil([&] { return AccountData()->displayName() == "abc"; })) << client->Screen();
        EXPECT_EQ(AccountData()->coins(), c.coinsAfter);
    }
}

// ---- rate

TEST_F(AccountDialogs, LowVotesAskWhyBeforeTheyAreSent) {
    struct Case {
        int star;  // the index tapped, 0 to 4
        bool sentAtOnce;
    };
    // The two sides of the bound: index 1 is two stars and asks for a reason, index 2 is three
    // stars and is sent at once.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.star + 1);
        // The opener is shared by the whole process and outlives the client, so without the reset
        // the page opened in the first case would be counted in the second.
        engine::platform::UrlOpener::Instance().Reset();
        Arrive({.rated = true});
        client->server.AddRoute("POST", "/api/v1/Supports/Rate", {.body = Envelope("null")});
        ASSERT_TRUE(client->WaitForScreen("--- popup RateDialogBox")) << client->Screen();
        auto* dialog = Find<RateDialogBox>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->starCount(), 5) << "the dialog opens with five stars";
        ASSERT_TRUE(client->Run({"press star" + std::to_string(c.star), "press _submitVoteButton"}));
        // A tap fills every star up to its own: index 1 gives star0 and star1 full and star2 to
        // star4 empty. This is read before the wait for the closing, after which the dialog
        // pointer is no longer good.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Part<engine::ui::Image>(*dialog, ("star" + std::to_string(i)).c_str()).sprite(),
                      i <= c.star ? dialog->_completeStar : dialog->_emptyStar)
                << i;
        if (!c.sentAtOnce) {
            // The first press of a low vote sends nothing; it swaps the vote button for the
            // description field and its send button.
            EXPECT_EQ(client->RequestsTo("Supports/Rate"), 0u);
            const std::string screen = client->Screen();
            EXPECT_NE(screen.find("_descriptionInputField"), std::string::npos) << screen;
            EXPECT_EQ(screen.find("_submitVoteButton"), std::string::npos) << screen;
            ASSERT_TRUE(client->Run({"type _descriptionInputField کند است", "press _sendButton"}));
        }
        ASSERT_TRUE(client->StepUntil([&] { return Find<RateDialogBox>() == nullptr; })) << client->Screen();
        const auto bodies = Bodies("Supports/Rate");
        ASSERT_EQ(bodies.size(), 1u);
        // The server is sent the number of stars, 1 to 5, and not the index. Without a reason the
        // description is an empty text, still present in the body.
        EXPECT_EQ(bodies[0].at("stars").to_number<int>(), c.star + 1);
        EXPECT_EQ(bodies[0].at("description").as_string(), c.sentAtOnce ? "" : "کند است");
        // The vote clears the flag that made the dialog open.
        EXPECT_FALSE(AccountData()->rated());
        EXPECT_EQ(engine::platform::UrlOpener::Instance().opened().size(), 1u) << "the store's review page opens";
    }
}

// ---- the back key

TEST_F(AccountDialogs, TheBackKeyAndATapBesideADialogCloseItAsItsCloseButtonDoes) {
    Arrive({.rated = true});
    // Without this route a post to this path would get the scenario's 404.
    client->server.AddRoute("POST", "/api/v1/Supports/RateLater", {.body = Envelope("null")});
    ASSERT_TRUE(client->WaitForScreen("--- popup RateDialogBox")) << client->Screen();
    ASSERT_TRUE(client->Run({"back"}));
    ASSERT_TRUE(client->StepUntil([&] { return Find<RateDialogBox>() == nullptr; })) << client->Screen();
    EXPECT_NE(client->Screen().find(kHome), std::string::npos) << "the page stays: the key went to the dialog";

    auto* settings = Open<SettingDialogBox>("SettingDialogBox");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(client->WaitForScreen("--- popup SettingDialogBox")) << client->Screen();
    auto* backdrop = settings->gameObject().FindDescendant("backdrop");
    ASSERT_NE(backdrop, nullptr);
    // The click is queued on the backdrop object itself, so the test needs no point on screen that
    // lies outside the dialog.
    engine::ui::EventSystem::Ensure(*client->t.engine).QueueClickOn(*backdrop);
    ASSERT_TRUE(client->StepUntil([&] { return Find<SettingDialogBox>() == nullptr; })) << client->Screen();

    // A box of the message service closes with the key only while it shows its close button,
    // and as that button does: its other action does not run.
    bool retried = false;
    auto& boxes = *client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    // This box has only its action button, so the key must leave it open, and pressing button1
    // both runs the action and clears the way for the next box.
    boxes.Retry("خطا", [&] { retried = true; }, "");
    ASSERT_TRUE(client->WaitForScreen("--- popup")) << client->Screen();
    ASSERT_TRUE(client->Run({"back", "wait 0.5"}));
    EXPECT_TRUE(HasPopup()) << "no close button: the box waits for its own" << client->Screen();
    ASSERT_TRUE(client->Run({"press button1", "wait 0.5"}));
    ASSERT_TRUE(retried);
    // Both boxes set the same flag, so it is cleared before the second one; true at the end would
    // mean that the key had run the retry instead of the cancel.
    retried = false;
    boxes.RetryOrCancell("خطا", [&] { retried = true; }, "");
    ASSERT_TRUE(client->WaitForScreen("--- popup")) << client->Screen();
    ASSERT_TRUE(client->Run({"back", "wait 0.5"}));
    EXPECT_FALSE(HasPopup()) << client->Screen();
    EXPECT_FALSE(retried);
}

}  // namespace
