// The new-account road: the one-time code, the new password, the sign-in with it and the
// restart, after which the stored tokens are there; then the registration page and the home
// page. Also the checks of the new-password panel and a new-account reply without its login id.

#include "signin_support.hpp"

using namespace SignInTest;

namespace {

// Takes a new number through the code panel and the new-password panel to a sign-in and an
// application restart, then through registration to the home page. Values from one reply must
// reappear in a later request: the login id goes with the code, and the user id and reset key go
// with the new password. The fixture's constructor adds the replies for this road, and tests
// replace single ones to cause refusals. ToNewPasswordPanel walks the first two panels for the
// tests that start at the password.
constexpr const char* Tokens = R"({"accessToken":"access-new","expire":3600,"refreshToken":"refresh-new"})";

class SignUp : public SignInScene {
protected:
    // userAlreadyExists false is what leads to the code panel instead of the password panel. User
    // id 42 and reset-key are checked later in the SetNewPassword body, so they must change
    // together with that test.
    SignUp() {
        server.AddRoute("POST", Api("Auth/RequestLogin"), Ok(R"({"userAlreadyExists":false,"loginId":77})"));
        server.AddRoute("POST", Api("Auth/LoginByCode"), Ok(R"({"userId":42,"resetPasswordKey":"reset-key"})"));
        server.AddRoute("POST", Api("Auth/SetNewPassword"), Ok());
        server.AddRoute("POST", Api("Auth/LoginByPassword"), Ok(Tokens));
        server.AddRoute("POST", Api("Accounts/SetProfile"), Ok());
    }
    // Composes the scene and submits number and code, leaving one RequestLogin and one LoginByCode
    // in the request log. Both replies must be successes, so a test of their failures walks the
    // panels itself.
    void ToNewPasswordPanel() {
        Compose();
        Type("mobileField", Mobile);
        Click("mobileSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return Visible("ConfirmPagePanel"); })) << "a new account goes to the code panel";
        Type("codeField", "12345");
        Click("codeSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return Visible("SetPasswordPagePanel"); }));
    }
};

}  // namespace

TEST_F(SignUp, CodeAndNewPasswordSignInRestartAndTheRegistrationLeadsHome) {
    // The scene loader holds the startPage pointer and reads its value at each load, so the page
    // set below after composing still takes effect at the restart.
    ToNewPasswordPanel();
    const auto codes = Requests(Api("Auth/LoginByCode"));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0].body.find(R"("code":"12345")"), std::string::npos) << codes[0].body;
    EXPECT_NE(codes[0].body.find(R"("loginId":77)"), std::string::npos) << codes[0].body;

    // After the restart the start-up flow finds the tokens and, the profile being incomplete,
    // opens the registration page: here the composition starts there.
    *startPage = PageType::Registration;
    Type("newPasswordField", "secret-1");
    Type("repeatPasswordField", "secret-1");
    Click("setPasswordSubmitButton");
    // The restart hook runs before the scene is reloaded and resets the fixture's service
    // pointers. Until Resolve is called below, TopPage, OpenBox and tokens cannot be used.
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; })) << "the application restarts after the new password";
    const auto set = Requests(Api("Auth/SetNewPassword"));
    ASSERT_EQ(set.size(), 1u);
    for (const char* part : {R"("newPassword":"secret-1")", R"("resetPasswordKey":"reset-key")", R"("userId":42)"})
        EXPECT_NE(set[0].body.find(part), std::string::npos) << set[0].body;
    const auto signIns = Requests(Api("Auth/LoginByPassword"));
    // The user is not asked to sign in: the client does it with the number from the first panel
    // and the password just set.
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_NE(signIns[0].body.find(R"("mobileNumber":"09123456789")"), std::string::npos);
    EXPECT_NE(signIns[0].body.find(R"("password":"secret-1")"), std::string::npos);

    // The reloaded scene is a new composition; its token store reads the pair back from storage.
    StepUntil([&] { return engine::SceneContext::Of(*t.engine) != nullptr; });
    Step(2);
    // Fetches the services of the new container. The input driver was made for the engine, not for
    // the scene, so it goes on working without being made again.
    Resolve();
    ASSERT_NE(tokens->tokens(), nullptr) << "the new pair survives the restart";
    EXPECT_EQ(tokens->tokens()->accessToken, "access-new");
    EXPECT_EQ(tokens->tokens()->refreshToken, "refresh-new");

    ASSERT_TRUE(Visible("RegisterPagePanel"));
    Type("displayNameField", "رستم");
    Click("manButton");
    // Index 26 is the year 1370, as the request below shows; for month and day the index is the
    // number itself.
    Choose("yearDropdown", 26);
    Choose("monthDropdown", 5);
    Choose("dayDropdown", 12);
    Click("registerSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    EXPECT_EQ(HistoryLength(), 1u);
    const auto profiles = Requests(Api("Accounts/SetProfile"));
    ASSERT_EQ(profiles.size(), 1u);
    for (const char* part : {R"("displayName":"رستم")", R"("gender":0)", R"("persianDay":12)", R"("persianMonth":5)",
                             R"("persianYear":1370)"})
        EXPECT_NE(profiles[0].body.find(part), std::string::npos) << profiles[0].body;
}

TEST_F(SignUp, ANewAccountReplyWithoutItsLoginIdIsAFailedCallWithItsRetryPrompt) {
    // The first reply is a success envelope that lacks the login id; the second brings 78, which
    // differs from the constructor's 77 so that the source of the id can be told.
    server.AddSequence("POST", Api("Auth/RequestLogin"),
                       {Ok(R"({"userAlreadyExists":false})"), Ok(R"({"userAlreadyExists":false,"loginId":78})")});
    Compose();
    Type("mobileField", Mobile);
    Click("mobileSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    // The server sent no message of its own, so the general failure text with the retry question
    // is expected.
    EXPECT_EQ(BoxText(), "متاسفانه خطایی رخ داده\nتلاش مجدد؟");
    EXPECT_EQ(BoxCaption(), "خطا ");
    EXPECT_TRUE(Visible("LoginByCodePagePanel")) << "the code panel is not opened without an id";
    PressBoxButton();  // retry
    ASSERT_TRUE(StepUntil([&] { return Visible("ConfirmPagePanel"); }));
    const auto requests = Requests(Api("Auth/RequestLogin"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, requests[0].body) << "the retry sends the same number";
    Type("codeField", "55555");
    Click("codeSubmitButton");
    ASSERT_TRUE(WaitSent(Api("Auth/LoginByCode"), 1));
    // The code must go with the id of the retried reply.
    EXPECT_NE(Requests(Api("Auth/LoginByCode"))[0].body.find(R"("loginId":78)"), std::string::npos);
}

TEST_F(SignUp, TheNewPasswordChecksComeInTheirOrder) {
    ToNewPasswordPanel();
    struct Case {
        const char* newPassword;
        const char* repeat;
        const char* box;  // the error box's text, or null for none
    };
    // The cases follow the order of the checks: the two passwords must match, then the field's own
    // rules apply, and white space is refused last. Eight spaces are long enough for the field, so
    // that case reaches the last check and gets a box.
    const Case refused[] = {
        {"secret-1", "secret-2", "کلمه عبور با تکرار آن مطابقت ندارد"},
        {"secret-1", " secret-1", "کلمه عبور با تکرار آن مطابقت ندارد"},   // white space is not trimmed first
        {"ab", "abc", "کلمه عبور با تکرار آن مطابقت ندارد"},              // the mismatch comes before the field rules
        {"abc", "abc", nullptr},                                           // too short: the field shows its error
        {"        ", "        ", "کلمه عبور جدیدی که وارد کردی قابل قبول نیست"},  // white space only
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string("'") + c.newPassword + "' / '" + c.repeat + "'");
        Type("newPasswordField", c.newPassword);
        Type("repeatPasswordField", c.repeat);
        Click("setPasswordSubmitButton");
        // A fixed number of frames instead of a wait for a box, because the too-short case must
        // end without one.
        Settle(10);
        if (c.box) {
            EXPECT_EQ(BoxText(), c.box);
            EXPECT_EQ(BoxCaption(), "خطا ");
            // The box has to be gone before the next case, or its text could be taken for that
            // case's result.
            PressBoxButton();
        } else {
            EXPECT_EQ(OpenBox(), nullptr);
            EXPECT_TRUE(Visible("newPasswordError")) << "the field shows its own error";
        }
        EXPECT_EQ(Sent(Api("Auth/SetNewPassword")), 0u);
    }
    // The same panel, after all the refusals, must still accept a valid pair.
    Type("newPasswordField", "secret-1");
    Type("repeatPasswordField", "secret-1");
    Click("setPasswordSubmitButton");
    EXPECT_TRUE(WaitSent(Api("Auth/SetNewPassword"), 1));
}

TEST_F(SignUp, ARefusedCodeShowsTheServersMessageAndBackReturnsToTheNumber) {
    // Replaces the constructor's successful reply, so no code is accepted in this test.
    server.AddRoute("POST", Api("Auth/LoginByCode"), Refused(33, R"("کد وارد شده صحیح نیست")"));
    Compose();
    Type("mobileField", Mobile);
    Click("mobileSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return Visible("ConfirmPagePanel"); }));
    EXPECT_EQ(driver->Find("confirmMobileText")->GetComponent<Plugins::PersianSupport::PersianText>()->persianText(),
              Mobile);
    Type("codeField", "99999");
    Click("codeSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "کد وارد شده صحیح نیست");
    EXPECT_EQ(BoxCaption(), "خطا ");
    PressBoxButton();
    // The refusal leaves the code panel open, where another code can be entered.
    EXPECT_TRUE(Visible("ConfirmPagePanel"));

    Click("codeBackButton");
    EXPECT_TRUE(Visible("LoginByCodePagePanel"));
    EXPECT_FALSE(Visible("ConfirmPagePanel"));
}

TEST_F(SignUp, EachCallShowsOnlyItsOwnRefusalAsTheServersMessage) {
    // RequestLogin: its own code is the server's message; another code is a failure to retry.
    server.AddSequence("POST", Api("Auth/RequestLogin"),
                       {Refused(55, R"("شماره مسدود است")"), Refused(33, R"("پیام دیگر")"),
                        Ok(R"({"userAlreadyExists":false,"loginId":77})")});
    // Set before composing, though it matters at the last step: the number and the code must be
    // accepted first.
    server.AddRoute("POST", Api("Auth/SetNewPassword"), Refused(53, R"("کلید منقضی شده")"));
    Compose();
    Type("mobileField", Mobile);
    Click("mobileSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "شماره مسدود است");
    PressBoxButton();
    // The first refusal is final for its call, so closing its box sends nothing and the number has
    // to be submitted again.
    Click("mobileSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    // Code 33 is shown as the server's message when LoginByCode returns it, but RequestLogin does
    // not count it as its own. The server's text is dropped for the general one with a retry.
    EXPECT_EQ(BoxText(), "متاسفانه خطایی رخ داده\nتلاش مجدد؟");
    // This button is the retry: it sends the third RequestLogin without another click on submit
    // and gets login id 77.
    PressBoxButton();
    ASSERT_TRUE(StepUntil([&] { return Visible("ConfirmPagePanel"); }));

    Type("codeField", "12345");
    Click("codeSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return Visible("SetPasswordPagePanel"); }));
    Type("newPasswordField", "secret-1");
    Type("repeatPasswordField", "secret-1");
    Click("setPasswordSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "کلید منقضی شده");
    EXPECT_EQ(BoxCaption(), "خطا ");
    // A refused new password ends the chain, with neither the sign-in nor the restart that follow
    // a success.
    EXPECT_EQ(Sent(Api("Auth/LoginByPassword")), 0u);
    EXPECT_EQ(restartCount, 0);
}
