// The validated text input: character pattern, error rules (the last failing one wins) shown
// when the form is sent or the field left, never while typing, Persian digits in a field of
// Latin digits, Enter pressing the form's button, password display and the glows.

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "engine/TestEngine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest.h>

namespace InputFieldTest {
namespace {

using Mafia::Presentation::Components::ErrorableInputField;
using Plugins::PersianSupport::PersianText;

class InputFieldFixture : public testing::Test {
protected:
    InputFieldFixture() {
        engine::ui::EventSystem::Ensure(*te.engine);
        auto& object = te.scene().CreateObject("Field");
        field = &object.AddComponent<ErrorableInputField>();
        field->m_textPersian = &object.CreateChild("Shown").AddComponent<PersianText>();
        field->m_errorField = &object.CreateChild("Error").AddComponent<PersianText>();
        field->m_errorGlow = &object.CreateChild("ErrorGlow");
        field->m_activeGlow = &object.CreateChild("ActiveGlow");
        field->m_usesRegexValidator = true;
        field->m_characterRegex = "[0-9a-zA-Z\u0600-\u06FF]";
        field->m_regexErrors = {{"^.{3,}$", "A"}, {"[0-9]", "B"}};
        te.Step();
    }
    enginetest::TestEngine te;
    ErrorableInputField* field = nullptr;
};

TEST_F(InputFieldFixture, RulesAndCharacterPattern) {
    struct Case {
        const char* typed;
        const char* text;   // what the field holds after typing
        const char* error;  // "" for none
    };
    const Case cases[] = {
        {"ab", "ab", "B"},         // both rules fail: the last one's error
        {"abc", "abc", "B"},       // long enough, no digit
        {"a1", "a1", "A"},         // a digit but too short
        {"ab1", "ab1", ""},        // every rule matches
        {"a b!1", "ab1", ""},      // refused characters are dropped as they come
        {"سلام۱", "سلام۱", "B"},  // Persian letters pass the character pattern; ۱ is not [0-9]
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->set_text("");
        field->UpdateError(std::nullopt);  // as a form does when it opens
        field->AppendTyped(c.typed);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->m_textPersian->persianText(), c.text);
        EXPECT_FALSE(field->hasError()) << "no error while the text is being typed";
        EXPECT_FALSE(field->m_errorField->gameObject().activeSelf());
        const bool inError = *c.error != '\0';
        EXPECT_EQ(field->HasError(), inError) << "sent";
        EXPECT_EQ(field->hasError(), inError);
        EXPECT_EQ(field->m_errorField->persianText(), c.error);
        EXPECT_EQ(field->m_errorField->gameObject().activeSelf(), inError);
        EXPECT_EQ(field->m_errorGlow->activeSelf(), inError);
    }
}

TEST_F(InputFieldFixture, AShownErrorGoesAsSoonAsTheTextIsMendedAndLeavingTheFieldShowsOne) {
    field->AppendTyped("ab");
    ASSERT_TRUE(field->HasError());
    field->AppendTyped("c");
    EXPECT_EQ(field->m_errorField->persianText(), "B") << "still wrong: the error stays";
    field->AppendTyped("1");
    EXPECT_FALSE(field->hasError()) << "mended while typing";
    EXPECT_FALSE(field->m_errorGlow->activeSelf());

    // Leaving a field with a wrong text in it shows its error; leaving an empty one does not.
    field->set_text("");
    field->ActivateInputField();
    field->AppendTyped("x");
    EXPECT_FALSE(field->hasError());
    field->DeactivateInputField();
    EXPECT_TRUE(field->hasError());
    EXPECT_EQ(field->m_errorField->persianText(), "B");
    field->set_text("");
    field->UpdateError(std::nullopt);
    field->ActivateInputField();
    field->DeactivateInputField();
    EXPECT_FALSE(field->hasError());
}

TEST_F(InputFieldFixture, PersianDigitsInAFieldOfLatinDigitsAreThoseDigits) {
    field->m_characterRegex = "[0-9]";
    field->m_regexErrors = {{"^.{11}$", "eleven"}, {"^09", "starts"}};
    struct Case {
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"۰۹۱۲۰۰۰۰۰۰۱", "09120000001"},  // Persian
        {"٠٩٣٧", "0937"},                                              // Arabic-Indic
        {"0۹1x۳", "0913"},                                                        // mixed; x refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        field->set_text("");
        field->AppendTyped(c.typed);
        EXPECT_EQ(field->text(), c.text);
    }
    field->set_text("");
    field->AppendTyped("۰۹۱۲۰۰۰۰۰۰۱");
    EXPECT_FALSE(field->HasError()) << "a number typed in Persian digits is a valid number";

    // Where the character pattern takes Persian digits they stay as typed.
    field->m_characterRegex = "[0-9۰-۹]";
    field->set_text("");
    field->AppendTyped("۱");
    EXPECT_EQ(field->text(), "۱");
}

TEST_F(InputFieldFixture, EnterPressesTheFormsButtonWhileItCanBePressed) {
    auto& buttonObject = te.scene().CreateObject("Submit");
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    int pressed = 0;
    auto guard = button.onClick.SubscribeScoped([&] { ++pressed; });
    te.Step();
    field->onSubmit.Invoke("x");
    EXPECT_EQ(pressed, 0) << "no button given";
    field->m_submitButton = &button;
    field->onSubmit.Invoke("x");
    EXPECT_EQ(pressed, 1);
    button.set_interactable(false);
    field->onSubmit.Invoke("x");
    EXPECT_EQ(pressed, 1) << "a button that cannot be pressed is not pressed by Enter either";
}

TEST_F(InputFieldFixture, HasErrorValidatesAndFocusesAFieldInError) {
    field->SetTextWithoutNotify("ab");  // not validated yet
    EXPECT_FALSE(field->hasError());
    EXPECT_TRUE(field->HasError());
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->m_activeGlow->activeSelf());
    field->set_text("abc1");
    EXPECT_FALSE(field->HasError());

    // Without the validator the error that was set last stays.
    field->m_usesRegexValidator = false;
    field->UpdateError(std::string("خطای سرور"));
    field->set_text("anything");
    EXPECT_TRUE(field->HasError());
    EXPECT_EQ(field->m_errorField->persianText(), "خطای سرور");
    field->UpdateError(std::nullopt);
    EXPECT_FALSE(field->HasError());
}

TEST_F(InputFieldFixture, PasswordShowsOneAsteriskPerCharacter) {
    field->m_usesRegexValidator = false;
    field->set_inputType(engine::ui::InputField::InputType::Password);
    field->AppendTyped("سلام1");
    EXPECT_EQ(field->m_textPersian->persianText(), "*****");
}

TEST_F(InputFieldFixture, ABrokenPatternCountsAsMatchingAndIsLogged) {
    field->m_regexErrors = {{"([", "never"}};
    field->set_text("x");
    EXPECT_FALSE(field->hasError());
    EXPECT_TRUE(te.engine->log().Contains("Invalid pattern"));
}

}  // namespace
}  // namespace InputFieldTest
