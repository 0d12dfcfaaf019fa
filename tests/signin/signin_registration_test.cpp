// The registration page: the form filled from the account, its checks in order, the avatar
// picker, and the profile sent with a retry-or-cancel prompt on failure.

#include "signin_support.hpp"

#include "Scripts/Presentation/Main/RegistrationPage/BirthdaySelector.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/GenderSelector.hpp"
#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"

using namespace SignInTest;

namespace {

using registration::BirthdaySelector;
using registration::GenderSelector;

// The account signs in by password; its game data decides what the form starts with.
class Registration : public SignInScene {
protected:
    // Brings the user to the registration page through a password sign-in whose game data has an
    // incomplete profile. accountFields is pasted into the account's JSON after
    // isProfileCompleted, so it must be empty or begin with a comma, as in ,"gender":1. The JSON
    // already holds an empty displayName, so a name given here is a second key and the tests rely
    // on the later value being read. The SetProfile reply is a success unless a test replaces it.
    void SignInWith(const std::string& accountFields) {
        server.AddRoute("POST", Api("Auth/RequestLogin"), Ok(R"({"userAlreadyExists":true})"));
        server.AddRoute("POST", Api("Auth/LoginByPassword"),
                        Ok(R"({"accessToken":"a","expire":3600,"refreshToken":"r"})"));
        server.AddRoute("GET", Api("Startup/GetGameData"), Ok(GameData(false, accountFields)));
        server.AddRoute("GET", Api("Shops/GetAll"), Ok("{}"));
        server.AddRoute("POST", Api("Accounts/SetProfile"), Ok());
        Compose();
        Type("mobileField", Mobile);
        Click("mobileSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return Visible("LoginByPasswordPagePanel"); }));
        Type("passwordField", "right-one");
        Click("passwordSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::Registration && Visible("RegisterPagePanel"); }));
    }
    // Looks the component up by name at each call and dereferences it unchecked, so the scene must
    // be composed first.
    BirthdaySelector& Birthday() { return *driver->Find("birthdaySelector")->GetComponent<BirthdaySelector>(); }
    GenderSelector& Gender() { return *driver->Find("genderSelector")->GetComponent<GenderSelector>(); }
    std::string Sprite(const std::string& button) {
        return driver->Find(button)->GetComponent<engine::ui::Image>()->sprite();
    }
    // Submits a form that must be refused, checks the message and closes the box. The last check
    // counts SetProfile calls over the whole test, so this helper is for use before the first
    // submit that succeeds.
    void SubmitExpecting(const char* text) {
        Click("registerSubmitButton");
        ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
        EXPECT_EQ(BoxText(), text);
        EXPECT_EQ(BoxCaption(), "خطا ");
        PressBoxButton();
        EXPECT_EQ(Sent(Api("Accounts/SetProfile")), 0u);
    }
};

}  // namespace

TEST_F(Registration, TheChecksComeInOrderAndTheCompleteFormIsSent) {
    // The account brings no name, gender or birth date, so the form starts empty and the checks
    // can be met one at a time: name, gender, then birthday.
    SignInWith("");
    EXPECT_EQ(Gender().gender(), std::nullopt);
    EXPECT_EQ(Sprite("manButton"), "gender_inactive");
    EXPECT_EQ(Sprite("womanButton"), "gender_inactive");
    EXPECT_FALSE(Birthday().Acceptable());

    SubmitExpecting("نام کاربری باید حداقل شامل 3 حرف باشد");  // nothing filled in
    // Two letters, one below the minimum of three, so the same message comes again.
    Type("displayNameField", "رس");
    SubmitExpecting("نام کاربری باید حداقل شامل 3 حرف باشد");
    Type("displayNameField", "رستمِ علی‌زاده");  // a kasra and a zero-width non-joiner are kept
    SubmitExpecting("لطفا جنسیت خود را انتخاب نمایید");

    // Choosing one gender sets the other button back to inactive; the click on manButton further
    // down shows the same the other way round.
    Click("womanButton");
    EXPECT_EQ(Gender().gender(), GenderSelector::Gender::Woman);
    EXPECT_EQ(Sprite("womanButton"), "gender_active");
    EXPECT_EQ(Sprite("manButton"), "gender_inactive");
    SubmitExpecting("لطفا تاریخ تولد خود را وارد کنید");

    // Day 30 is the last day of month 7 in the Persian calendar, so month and day are valid and
    // the missing year alone is refused.
    Choose("monthDropdown", 7);
    Choose("dayDropdown", 30);
    SubmitExpecting("لطفا تاریخ تولد خود را وارد کنید");  // no year chosen (index 0)
    Choose("yearDropdown", 1);
    // The years run downwards from index 1: index 1 is 1395 here and index 26 is 1370 in the next
    // test, so the year is 1396 minus the index.
    EXPECT_EQ(Birthday().year(), 1395);
    // Changes the earlier choice of woman; the request below must carry 0 for man, not 1.
    Click("manButton");
    EXPECT_EQ(Sprite("manButton"), "gender_active");
    EXPECT_EQ(Sprite("womanButton"), "gender_inactive");

    Click("registerSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    EXPECT_EQ(HistoryLength(), 1u);
    const auto sent = Requests(Api("Accounts/SetProfile"));
    // The refused submits above sent nothing, so this is the one profile call of the test.
    ASSERT_EQ(sent.size(), 1u);
    // The avatar was not touched, so the 3 comes from the account's game data.
    for (const char* part : {R"("avatar":3)", R"("displayName":"رستمِ علی‌زاده")", R"("gender":0)", R"("persianDay":30)",
                             R"("persianMonth":7)", R"("persianYear":1395)"})
        EXPECT_NE(sent[0].body.find(part), std::string::npos) << sent[0].body;
}

TEST_F(Registration, TheFormStartsFromTheAccountAndAnUnchangedSubmitSendsIt) {
    // 1991-08-03 is 1370/05/12 in the Persian calendar. The name has a kasra and a
    // zero-width non-joiner, both of which a Persian name may carry.
    SignInWith(R"(,"displayName":"شیرِ علی‌رضا","gender":1,"birthDate":"1991-08-03T12:00:00Z")");
    // 1396 - 1370 = 26. In the month and day lists the index is the number itself, so 5 and 12
    // stand for month 5 and day 12.
    EXPECT_EQ(Birthday().yearDropdown()->value(), 26);
    EXPECT_EQ(Birthday().monthDropdown()->value(), 5);
    EXPECT_EQ(Birthday().dayDropdown()->value(), 12);
    EXPECT_EQ(Gender().gender(), GenderSelector::Gender::Woman);
    EXPECT_EQ(Sprite("womanButton"), "gender_active");
    EXPECT_EQ(driver->Find("displayNameField")->GetComponent<Mafia::Presentation::Components::ErrorableInputField>()->text(),
              "شیرِ علی‌رضا");

    // Nothing was touched, so this submit passes the checks on the values filled in from the
    // account alone.
    Click("registerSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    const auto sent = Requests(Api("Accounts/SetProfile"));
    ASSERT_EQ(sent.size(), 1u);
    // The account's birth date came as an ISO date and goes back as Persian day, month and year.
    for (const char* part : {R"("displayName":"شیرِ علی‌رضا")", R"("gender":1)", R"("persianDay":12)", R"("persianMonth":5)",
                             R"("persianYear":1370)"})
        EXPECT_NE(sent[0].body.find(part), std::string::npos) << sent[0].body;
}

TEST_F(Registration, TheAvatarPickedInTheDialogIsTheOneSent) {
    // Name, gender and birth date are all given, so the form can be submitted once the avatar is
    // picked.
    SignInWith(R"(,"displayName":"سهراب","gender":0,"birthDate":"1991-08-03T12:00:00Z")");
    auto* main = driver->Find("mainAvatar")->GetComponent<Mafia::Presentation::Main::User::AvatarItemView>();
    EXPECT_EQ(main->avatarDetails().avatar, 3) << "the account's avatar is shown";

    Click("mainAvatar");
    ASSERT_TRUE(StepUntil([&] { return driver->Find("AvatarDialogBox") != nullptr && Visible("AvatarDialogBox"); }));
    auto* dialog = driver->Find("AvatarDialogBox")->GetComponent<Mafia::Presentation::Main::User::AvatarDialogBox>();
    const auto views = dialog->avatarList()->children();
    // The game data lists avatars 3, 5 and 8 in that order, so index 1 below is avatar 5.
    ASSERT_EQ(views.size(), 3u) << "one view per avatar the account owns";
    EXPECT_EQ(views[1]->GetComponent<Mafia::Presentation::Main::User::AvatarItemView>()->avatarDetails().avatar, 5);
    // Taken before the click because picking an avatar destroys the dialog. The reference can
    // still be asked whether it is alive, while dialog and views must not be used after that.
    const auto chosen = engine::MakeRef(*dialog);
    EXPECT_EQ(views[1]->name(), "Avatar5") << "each choice is named by its avatar";
    Click("Avatar5");
    ASSERT_TRUE(StepUntil([&] { return !chosen.IsAlive(); })) << "the dialog closes itself";
    EXPECT_EQ(main->avatarDetails().avatar, 5);

    // The first attempt fails: retry or cancel; the retry sends the same profile.
    server.AddSequence("POST", Api("Accounts/SetProfile"), {{.status = 500}, Ok()});
    Click("registerSubmitButton");
    ASSERT_TRUE(StepUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_EQ(BoxText(), "متاسفانه خطایی از سمت سرور رخ داده\nتلاش مجدد؟");
    ASSERT_NE(OpenBox()->cancellButton(), nullptr);
    EXPECT_TRUE(OpenBox()->cancellButton()->gameObject().activeInHierarchy()) << "the prompt offers a cancel";
    // Presses the box's first button, which is the retry; the cancel button is checked above but
    // not pressed.
    PressBoxButton();
    ASSERT_TRUE(StepUntil([&] { return TopPage() == PageType::HomePage; }));
    const auto sent = Requests(Api("Accounts/SetProfile"));
    // The failed attempt and its retry. Equal bodies show that the retry did not lose the picked
    // avatar or alter the rest of the form.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_NE(sent[1].body.find(R"("avatar":5)"), std::string::npos) << sent[1].body;
}
