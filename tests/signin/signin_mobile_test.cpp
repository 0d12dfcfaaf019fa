// The mobile-number panel sends nothing for a number that is not eleven digits starting
// with 09, whatever the field's own rules let through.

#include "signin_support.hpp"

using namespace SignInTest;

namespace {

// Types numbers into the sign-in page's mobile field, submits them and checks what reaches the
// fake server. The constructor adds the RequestLogin reply before it composes the scene, so each
// test starts with the number panel ready. A number is judged twice, by the field's validator and
// by the panel itself, and the first test switches the validator off to reach the panel's own
// check.
class MobileNumber : public SignInScene {
protected:
    MobileNumber() {
        server.AddRoute("POST", Api("Auth/RequestLogin"), Ok(R"({"userAlreadyExists":true})"));
        Compose();
    }
    Mafia::Presentation::Components::ErrorableInputField& Field() {
        return *driver->Find("mobileField")->GetComponent<Mafia::Presentation::Components::ErrorableInputField>();
    }
};

}  // namespace

TEST_F(MobileNumber, OnlyElevenDigitsStartingWith09AreSent) {
    struct Case {
        const char* typed;
        bool fieldError;  // the field's own rules object
    };
    const Case refused[] = {
        {"", true},
        {"9123456789", true},     // no leading zero
        {"0912345678", true},     // ten digits
        {"091234567890", true},   // twelve digits
        {"08123456789", true},    // eleven digits, not 09
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        Type("mobileField", c.typed);
        Click("mobileSubmitButton");
        Settle(5);
        // The count covers the whole test, so one request let through by an earlier case fails the
        // later ones too.
        EXPECT_EQ(server.requestCount(), 0u);
        EXPECT_EQ(Field().hasError(), c.fieldError);
        EXPECT_TRUE(Field().isFocused()) << "a field in error is focused";
        EXPECT_TRUE(Visible("LoginByCodePagePanel"));
    }

    // Without the field's rules the panel still refuses a malformed number itself.
    Field().m_usesRegexValidator = false;
    // The last refused case left its error on the field; it is cleared so that the hasError checks
    // below start from false.
    Field().UpdateError(std::nullopt);
    for (const char* typed : {"0912345678x", "۰۹۱۲۳۴۵۶۷۸۹", "0912345678", "+989123456789"}) {
        SCOPED_TRACE(typed);
        Type("mobileField", typed);
        Click("mobileSubmitButton");
        Settle(5);
        EXPECT_FALSE(Field().hasError());
        EXPECT_EQ(server.requestCount(), 0u);
    }

    // Nothing has been sent so far, which is why requests()[0] below is this submit.
    Field().m_usesRegexValidator = true;
    Type("mobileField", Mobile);
    Click("mobileSubmitButton");
    ASSERT_TRUE(WaitSent(Api("Auth/RequestLogin"), 1));
    EXPECT_NE(server.requests()[0].body.find(R"("mobileNumber":"09123456789")"), std::string::npos);
    EXPECT_TRUE(StepUntil([&] { return Visible("LoginByPasswordPagePanel"); }));
}

TEST_F(MobileNumber, TheFieldDropsCharactersThatAreNotDigitsAndShowsItsError) {
    // Dropping the letter, the dash and the space leaves 0912345678, ten digits, so the length
    // message shows.
    Type("mobileField", "09a12-345 678");
    EXPECT_EQ(Field().text(), "0912345678");
    EXPECT_TRUE(Visible("mobileError"));
    EXPECT_EQ(driver->Find("mobileError")->GetComponent<Plugins::PersianSupport::PersianText>()->persianText(),
              "شماره موبایل باید ۱۱ رقم باشد");
    // Eleven digits pass the length rule, so the prefix message takes its place.
    Type("mobileField", "19123456789");
    EXPECT_EQ(driver->Find("mobileError")->GetComponent<Plugins::PersianSupport::PersianText>()->persianText(),
              "شماره موبایل باید با ۰۹ شروع شود");
    Type("mobileField", Mobile);
    EXPECT_FALSE(Visible("mobileError"));
}
