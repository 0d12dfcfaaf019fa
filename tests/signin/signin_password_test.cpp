// Signing an existing account in by password, and the forgotten-password road.

#include "signin_support.hpp"

using namespace SignInTest;

namespace {

// Drives an existing account from the number panel through the password panel to the home page,
// with refusals, lost connections and the forgotten-password road on the way. The fixture's
// constructor adds replies under which the whole flow succeeds; a test puts its own route or
// sequence over one of them, in most tests before the scene is composed. ToPasswordPanel then
// composes the scene and submits the number, and the test goes on from there. Results are read
// from the open message box, the page history, the token service and the server's request log.
constexpr const char* Tokens = R"({"accessToken":"access-1","expire":3600,"refreshToken":"refresh-1"})";

class PasswordSignIn : public SignInScene {
protected:
    // A path without a route gets the 404 set by the base fixture, so a call added to the sign-in
    // flow needs its reply here as well.
    PasswordSignIn() {
        server.AddRoute("POST", Api("Auth/RequestLogin"), Ok(R"({"userAlreadyExists":true})"));
        server.AddRoute("POST", Api("Auth/LoginByPassword"), Ok(Tokens));
        server.AddRoute("GET", Api("Startup/GetGameData"), Ok(GameData(true)));
        server.AddRoute("GET", Api("Shops/GetAll"), Ok("{}"));
    }
    // Composes the scene itself, so a test that calls it must not call Compose first. A failed
    // ASSERT in here leaves this helper but not the test that called it.
    void ToPasswordPanel() {
        Compose();
        ASSERT_TRUE(Visible("LoginByCodePagePanel"));
        Type("mobileField", Mobile);
        Click("mobileSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return Visible("LoginByPasswordPagePanel"); })) << "an existing account goes to the password panel";
        EXPECT_FALSE(Visible("LoginByCodePagePanel"));
    }
};

}  // namespace

TEST_F(PasswordSignIn, ARefusedPasswordShowsTheServersMessageThenTheRightOneOpensTheHomePage) {
    // The sequence takes over from the constructor's route: the first sign-in gets code 7 with its
    // message, the second gets the tokens.
    server.AddSequence("POST", Api("Auth/LoginByPassword"),
                       {Refused(7, R"("کلمه عبور اشتباه است")"), Ok(Tokens)});
    ToPasswordPanel();

    Type("passwordField", "wrong-one");
    Click("passwordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "کلمه عبور اشتباه است");
    EXPECT_EQ(BoxCaption(), "خطا ");
    EXPECT_EQ(Sent(Api("Startup/GetGameData")), 0u) << "nothing goes on after a refusal";
    // Returns once this box is destroyed, so a box found afterwards is a new one.
    PressBoxButton();
    EXPECT_TRUE(Visible("LoginByPasswordPagePanel"));
    EXPECT_EQ(tokens->tokens(), nullptr) << "no pair is stored from a refusal";

    Type("passwordField", "right-one");
    Click("passwordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    EXPECT_EQ(HistoryLength(), 1u) << "the home page is the whole history: back cannot return to the sign-in";

    const auto signIns = Requests(Api("Auth/LoginByPassword"));
    // The refused attempt is counted too; index 1 is the one with the corrected password.
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_NE(signIns[1].body.find(R"("mobileNumber":"09123456789")"), std::string::npos) << signIns[1].body;
    EXPECT_NE(signIns[1].body.find(R"("password":"right-one")"), std::string::npos) << signIns[1].body;
    std::vector<std::string> order;
    // The REST calls of the sign-in; the home page may already be connecting its main hub.
    for (const auto& r : server.requests())
        if (r.path.rfind("/api/", 0) == 0) order.push_back(r.path);
    // The shop load and the game data follow the accepted sign-in, in that order. The refused one
    // is followed directly by the second LoginByPassword, which shows that it started neither.
    EXPECT_EQ(order, (std::vector<std::string>{Api("Auth/RequestLogin"), Api("Auth/LoginByPassword"),
                                               Api("Auth/LoginByPassword"), Api("Shops/GetAll"),
                                               Api("Startup/GetGameData")}));
    ASSERT_NE(tokens->tokens(), nullptr);
    EXPECT_EQ(tokens->tokens()->accessToken, "access-1");
}

TEST_F(PasswordSignIn, TheProfileStateAfterTheGameDataChoosesHomeOrRegistration) {
    struct Case {
        bool completed;
        PageType destination;
    };
    // The second pass composes a new scene over the same fixture; startPage still names the login
    // page, so it begins at the number panel again although the first pass has signed in.
    for (const Case c : {Case{true, PageType::HomePage}, Case{false, PageType::Registration}}) {
        SCOPED_TRACE(c.completed ? "complete profile" : "incomplete profile");
        // Replaces the constructor's game data, which has a complete profile.
        server.AddRoute("GET", Api("Startup/GetGameData"), Ok(GameData(c.completed)));
        ToPasswordPanel();
        Type("passwordField", "right-one");
        Click("passwordSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return TopPage() == c.destination; }));
        EXPECT_EQ(HistoryLength(), 1u);
        EXPECT_FALSE(Visible("LoginPage"));
        server.ClearRequests();
    }
}

TEST_F(PasswordSignIn, FailuresOfTheSilentCallsOfferARetryOfThatCallOnly) {
    // The first shop load fails with HTTP 500 and its retry succeeds. This failure comes after the
    // connection failure below, so the test sees two different prompts.
    server.AddSequence("GET", Api("Shops/GetAll"), {{.status = 500}, Ok("{}")});
    ToPasswordPanel();
    // The server goes away: the sign-in cannot reach it.
    const auto port = server.port();
    server.Stop();
    Type("passwordField", "right-one");
    Click("passwordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "ارتباط با سرور ممکن نیست\nتلاش مجدد؟");
    EXPECT_EQ(BoxCaption(), "خطا ");
    EXPECT_TRUE(Visible("LoginByPasswordPagePanel"));
    std::string error;
    // The scene was given the server's base URL when it was composed, so the server has to come
    // back on the same port for the retry to reach it.
    ASSERT_TRUE(server.Start(port, &error)) << error;
    PressBoxButton();

    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; })) << "the shop load fails next";
    EXPECT_EQ(BoxText(), "متاسفانه خطایی از سمت سرور رخ داده\nتلاش مجدد؟");
    // Retries the shop load alone; the sign-in that came before it has already succeeded and is
    // counted once below.
    PressBoxButton();
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));

    const auto signIns = Requests(Api("Auth/LoginByPassword"));
    ASSERT_EQ(signIns.size(), 1u) << "the first attempt never reached the server";
    EXPECT_NE(signIns[0].body.find(R"("password":"right-one")"), std::string::npos)
        << "the retry repeats the sign-in with the same number and password";
    EXPECT_NE(signIns[0].body.find(R"("mobileNumber":"09123456789")"), std::string::npos);
    EXPECT_EQ(Sent(Api("Startup/GetGameData")), 1u) << "the shop's retry does not load the game data again";
    // The 500 and its retry. The game data is loaded after the shop, so the failed attempt had not
    // asked for it yet.
    EXPECT_EQ(Sent(Api("Shops/GetAll")), 2u);
}

TEST_F(PasswordSignIn, TheForgottenPasswordRoadGoesThroughTheCodePanel) {
    // The first request is refused with code 54 and the second gets login id 91, so the button has
    // to work again after a refusal.
    server.AddSequence("POST", Api("Auth/ForgotPassword"),
                       {Refused(54, R"("امکان بازیابی وجود ندارد")"), Ok(R"({"loginId":91})")});
    server.AddRoute("POST", Api("Auth/LoginByCode"), Ok(R"({"userId":42,"resetPasswordKey":"reset-key"})"));
    ToPasswordPanel();
    // The number is not typed again: the panel still has the one submitted before, as the request
    // body below confirms.
    Click("forgetPasswordButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "امکان بازیابی وجود ندارد");
    EXPECT_EQ(BoxCaption(), "خطا ");
    PressBoxButton();
    EXPECT_TRUE(Visible("LoginByPasswordPagePanel"));

    Click("forgetPasswordButton");
    ASSERT_TRUE(StepUntil([&] { return Visible("ConfirmPagePanel"); }));
    const auto asked = Requests(Api("Auth/ForgotPassword"));
    // The refused request and the accepted one; index 1 is the accepted one.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[1].body.find(R"("mobileNumber":"09123456789")"), std::string::npos) << asked[1].body;
    EXPECT_EQ(driver->Find("confirmMobileText")->GetComponent<Plugins::PersianSupport::PersianText>()->persianText(),
              Mobile);

    // The RequestLogin reply for an existing account has no login id here, so the 91 sent with
    // this code can come from the ForgotPassword reply alone.
    Type("codeField", "4321");
    Click("codeSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return Visible("SetPasswordPagePanel"); }));
    EXPECT_NE(Requests(Api("Auth/LoginByCode"))[0].body.find(R"("loginId":91)"), std::string::npos)
        << "the code goes with the login id of the reset";
    EXPECT_TRUE(driver->Find("newPasswordField")->GetComponent<Mafia::Presentation::Components::ErrorableInputField>()->text().empty());
}

TEST_F(PasswordSignIn, TheWrongNumberButtonForgetsEverythingStored) {
    ToPasswordPanel();
    // What a signed-in device would hold: a token pair and a setting.
    tokens->Set(std::string("old-access"), std::string("old-refresh"), Mafia::Core::Time::DateTime::FromUnixMilliseconds(1'800'000'000'000), 3600);
    // A setting that has nothing to do with signing in shows that the button clears more than the
    // tokens.
    preferences->Set(std::string_view("MusicVolume"), 0.5f);
    ASSERT_TRUE(preferences->Exists(std::string_view("MusicVolume")));

    Click("mobileNotCorrectButton");
    ASSERT_TRUE(Visible("LoginByCodePagePanel"));
    EXPECT_FALSE(preferences->Exists(std::string_view("MusicVolume")));
    EXPECT_EQ(tokens->tokens(), nullptr) << "the pair in memory goes with the stored one";
    auto* field = driver->Find("mobileField")->GetComponent<Mafia::Presentation::Components::ErrorableInputField>();
    EXPECT_TRUE(field->text().empty());
    // An empty number breaks the field's rules when it is submitted, so clearing the text must not
    // leave an error showing on a fresh panel.
    EXPECT_FALSE(field->hasError());

    // A new sign-in stores a new pair that a later launch finds.
    Type("mobileField", Mobile);
    Click("mobileSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return Visible("LoginByPasswordPagePanel"); }));
    Type("passwordField", "right-one");
    Click("passwordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    ASSERT_NE(tokens->tokens(), nullptr);
    EXPECT_EQ(tokens->tokens()->accessToken, "access-1");
    // No password was submitted before the button was pressed, so the whole test makes one sign-in
    // call. A click handler added again on the second opening would make it two.
    EXPECT_EQ(Sent(Api("Auth/LoginByPassword")), 1u) << "a panel opened twice answers a click once";
}

TEST_F(PasswordSignIn, ASucceededSignInWithoutTheTokenPairGoesNoFurther) {
    // Ok() is a success envelope, code 0, with a null model: the call succeeds but brings no
    // tokens. The second reply has them.
    server.AddSequence("POST", Api("Auth/LoginByPassword"), {Ok(), Ok(Tokens)});
    ToPasswordPanel();
    Type("passwordField", "right-one");
    Click("passwordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "متاسفانه خطایی رخ داده\nتلاش مجدد؟");
    // The missing pair is treated as a failed call, so the game data is not asked for.
    EXPECT_EQ(Sent(Api("Startup/GetGameData")), 0u);
    EXPECT_TRUE(Visible("LoginByPasswordPagePanel"));
    // The retry repeats the sign-in without the password being typed again and takes the second
    // reply.
    PressBoxButton();
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    EXPECT_EQ(Sent(Api("Auth/LoginByPassword")), 2u);
}
