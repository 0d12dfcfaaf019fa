/*
 * Drives the UI widgets as a scene and a player would, and checks the stored value, what is shown
 * and which events are raised. The tests build their objects under the fixture's canvas; where a
 * widget has a change event, a lambda records what it reports. Setters, typed text and direct
 * clicks take effect at once, while queued pointer input and destroyed components are checked only
 * after a Step. Comparing a whole recorded list catches a missing, repeated or reordered event as
 * well as a wrong value.
 */
#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

using namespace uitest;

namespace {
// Each letter is two bytes in UTF-8, so counting bytes and counting code points give different
// answers: the four together are 8 bytes but 4 code points.
const std::string kSeen = "\xD8\xB3";    // س
const std::string kLam = "\xD9\x84";     // ل
const std::string kAlef = "\xD8\xA7";    // ا
const std::string kMeem = "\xD9\x85";    // م
}  // namespace

// Adds a ready-made input field to the UI fixture. The two pointers are null until MakeField has
// run and then name the children of the field made last.
class WidgetTest : public UiTest {
protected:
    // Builds the field with two children stretched over it by anchors (0,0) to (1,1), one for the
    // entered text and one for the hint. Both are handed to the field, which from then on writes
    // the shown text and switches the hint on and off.
    InputField& MakeField() {
        auto& rect = MakeRect(canvasObject(), "Field", {0, 0}, {0, 0}, {300, 60}, {10, 10}, {0, 0});
        rect.gameObject().AddComponent<Image>();
        auto& field = rect.gameObject().AddComponent<InputField>();
        auto& shown = MakeRect(rect.gameObject(), "Text", {0, 0}, {1, 1}).gameObject().AddComponent<Text>();
        auto& hint = MakeRect(rect.gameObject(), "Placeholder", {0, 0}, {1, 1}).gameObject().AddComponent<Text>();
        hint.set_text("Password");
        field.set_textComponent(&shown);
        field.set_placeholder(&hint);
        shownText = &shown;
        placeholder = &hint;
        return field;
    }
    Text* shownText = nullptr;
    Text* placeholder = nullptr;
};

// Follows one edit from selection to loss of focus. The limit counts code points: four Arabic
// letters and "1" make 5 (9 bytes), so the "2" is dropped without an event.
TEST_F(WidgetTest, PasswordFieldShowsOneAsteriskPerCodePointAndReportsEveryStep) {
    auto& field = MakeField();
    field.set_contentType(InputField::ContentType::Password);
    field.set_characterLimit(5);
    std::vector<std::string> changes, ends, selects;
    field.onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
    field.onSelect.Subscribe([&](const std::string& t) { selects.push_back(t); });
    EXPECT_TRUE(placeholder->enabled());

    // The select event carries the text the field holds at that moment, here still empty.
    field.Select();
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(selects, std::vector<std::string>{""});

    field.AppendTyped(kSeen + kLam + kAlef + kMeem + "12");
    const std::vector<std::string> expected = {kSeen, kSeen + kLam, kSeen + kLam + kAlef, kSeen + kLam + kAlef + kMeem,
                                               kSeen + kLam + kAlef + kMeem + "1"};
    EXPECT_EQ(changes, expected) << "one event per accepted code point, the limit stops the rest";
    EXPECT_EQ(field.text(), expected.back());
    EXPECT_EQ(shownText->text(), "*****");
    EXPECT_FALSE(placeholder->enabled());

    // Backspace takes off the "1", leaving four letters and so four asterisks. A new mask
    // character redraws the text already shown; U+2022 is the three bytes E2 80 A2, repeated four
    // times.
    field.Backspace();
    EXPECT_EQ(shownText->text(), "****");
    field.set_asteriskChar(U'\u2022');
    EXPECT_EQ(shownText->text(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");

    // Clearing the selection ends the edit once, and the event carries the real text, not the
    // mask.
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(ends, std::vector<std::string>{kSeen + kLam + kAlef + kMeem}) << "losing focus ends the edit";
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());

    changes.clear();
    field.SetTextWithoutNotify("abc");
    EXPECT_TRUE(changes.empty());
    field.set_text("");
    EXPECT_EQ(changes, std::vector<std::string>{""});
    EXPECT_TRUE(placeholder->enabled());
    // The limit of 5 outlives the change of content type and binds assigned text too: "visible"
    // has 7 letters and is cut to "visib".
    field.set_contentType(InputField::ContentType::Standard);
    field.set_text("visible");
    EXPECT_EQ(shownText->text(), "visib") << "out of password mode the text shows as it is, still limited";
}

// Puts the same input through typing and through assignment, so both paths must apply the same
// filter.
TEST_F(WidgetTest, ContentTypesFilterTypedAndAssignedText) {
    struct Case {
        InputField::ContentType type;
        std::string typed;
        std::string expected;
    };
    using CT = InputField::ContentType;
    // What is refused can depend on the text before it. A minus is kept only at the start, a
    // second point or "@" is dropped, and a name loses leading spaces, repeated spaces and a
    // second apostrophe. "-12-3a4" thus loses its inner minus and the "a" and becomes "-1234".
    const Case cases[] = {
        {CT::IntegerNumber, "-12-3a4", "-1234"},
        {CT::DecimalNumber, "-1.2.3", "-1.23"},
        {CT::Alphanumeric, "ab_c 9!", "abc9"},
        {CT::Pin, "12a34", "1234"},
        {CT::EmailAddress, "a@b@c.d e", "a@bc.de"},
        {CT::Name, "  jo  hn'n'", "jo hn'n"},
        {CT::Standard, "a\nb\r", "ab"},
    };
    auto& field = MakeField();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field.set_contentType(c.type);
        // Empties the field before typing, because the filters look at what is already there and
        // the text of the previous case would change the result.
        field.set_text("");
        field.Select();
        field.AppendTyped(c.typed);
        EXPECT_EQ(field.text(), c.expected);
        field.set_text(c.typed);
        EXPECT_EQ(field.text(), c.expected) << "assignment follows the same rules";
        events->SetSelectedGameObject(nullptr);
    }
    field.set_contentType(CT::Standard);
    // The code point returned by the hook is the one stored: 'a' is 97, and 97 - 32 = 65 is 'A',
    // while '1' comes back unchanged.
    field.onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'a' && c <= U'z' ? c - 32 : c == U'x' ? 0 : c;
    };
    field.set_text("ab1");
    EXPECT_EQ(field.text(), "AB1") << "the validation hook sees every code point";
}

// The handler assigns the text from inside the change event, so events nest. Typing '1' reports
// "a1", the handler sets "a", which reports "a", and only then is 'b' added to give "ab".
TEST_F(WidgetTest, AHandlerMayRewriteTheTextWhileItIsBeingTyped) {
    // What a validating field does: drop a refused last character from its change handler.
    auto& field = MakeField();
    std::vector<std::string> seen;
    field.onValueChanged.Subscribe([&](const std::string& t) {
        // Recorded before the rewrite, so the outer event stands ahead of the nested one it
        // causes. The nesting ends when the shortened text no longer ends in a digit.
        seen.push_back(t);
        if (!t.empty() && t.back() >= '0' && t.back() <= '9') field.set_text(t.substr(0, t.size() - 1));
    });
    field.Select();
    field.AppendTyped("a1b");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a1", "a", "ab"})) << "the next character follows the rewritten text";
    EXPECT_EQ(shownText->text(), "ab");
}

// Shows that the value is clamped first and compared afterwards: an event is raised only if the
// clamped value differs from the current one.
TEST_F(WidgetTest, DropdownClampsItsValueAndReportsOnlyChanges) {
    auto& rect = MakeRect(canvasObject(), "Dropdown", {0, 0}, {0, 0}, {200, 50});
    auto& dropdown = rect.gameObject().AddComponent<Dropdown>();
    auto& caption = MakeRect(rect.gameObject(), "Label", {0, 0}, {1, 1}).gameObject().AddComponent<Text>();
    auto& icon = MakeRect(rect.gameObject(), "Icon", {0, 0}, {0, 0}).gameObject().AddComponent<Image>();
    dropdown.set_captionText(&caption);
    dropdown.set_captionImage(&icon);
    std::vector<int> values;
    dropdown.onValueChanged.Subscribe([&](int v) { values.push_back(v); });

    EXPECT_EQ(caption.text(), "") << "no options, empty caption";
    dropdown.AddOptions(std::vector<std::string>{"one", "two"});
    dropdown.AddOptions(std::vector<Dropdown::OptionData>{{"three", "star"}});
    EXPECT_EQ(caption.text(), "one");
    dropdown.set_value(2);
    EXPECT_EQ(caption.text(), "three");
    EXPECT_EQ(icon.sprite(), "star");
    EXPECT_TRUE(icon.enabled());
    dropdown.set_value(2);
    // Index 9 is clamped to 2, which is already chosen, so nothing is reported; -4 is clamped to
    // 0, which is a change. Of the four assignments only two reach the list, 2 and 0.
    dropdown.set_value(9);
    EXPECT_EQ(dropdown.value(), 2) << "clamped to the last option";
    dropdown.set_value(-4);
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_FALSE(icon.enabled()) << "an option without a sprite hides the caption image";
    // Leaves the event out but still refreshes the caption.
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.text(), "two");
    EXPECT_EQ(values, (std::vector<int>{2, 0}));

    // With three options the valid indices are 0 to 2. Choosing by index refuses 3 and returns
    // false, where set_value would clamp it.
    EXPECT_FALSE(dropdown.ChooseOption(3));
    EXPECT_TRUE(dropdown.ChooseOption(0));
    EXPECT_EQ(values.back(), 0);
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text(), "");
}

// Assigned values and pointer positions go through the same rounding and clamping, and the fill
// follows the result.
TEST_F(WidgetTest, SliderRoundsClampsAndFollowsThePointer) {
    auto& rect = MakeRect(canvasObject(), "Slider", {0, 0}, {0, 0}, {200, 20}, {100, 100}, {0, 0});
    rect.gameObject().AddComponent<Image>();
    auto& slider = rect.gameObject().AddComponent<Slider>();
    auto& fill = MakeRect(rect.gameObject(), "Fill", {0, 0}, {1, 1});
    slider.set_fillRect(&fill);
    slider.set_maxValue(10);
    slider.set_wholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // 3.6 rounds to 4 and is reported; 4.2 also rounds to 4, so it is no change; 25 is clamped to
    // 10. The fill's right anchor is the value's share of the range, 10 / 10 = 1.
    slider.set_value(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4);
    slider.set_value(4.2f);
    slider.set_value(25);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1);
    EXPECT_EQ(values, (std::vector<float>{4, 10}));

    values.clear();
    // The slider runs from x = 100 to 300, so 160 gives 60 / 200 = 0.3 and a value of 3. 250 gives
    // 0.75, that is 7.5, rounded to 8.
    events->QueuePointerDown(0, {160, 110});  // 30 % along
    // Keeps the press and the move in separate frames, which is why two steps follow. The release
    // at the same spot adds no event.
    events->QueueFrameBreak();
    events->QueuePointerMove(0, {250, 110});  // 75 %
    events->QueuePointerUp(0, {250, 110});
    Step(2);
    EXPECT_EQ(values, (std::vector<float>{3, 8}));
    // The fill shows the rounded value, 8 / 10, not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.8f);
}

// The native size can be taken only when the sprite is set and has an entry in the table;
// otherwise the call returns false and the stretched anchors stay.
TEST_F(WidgetTest, ImageTakesItsNativeSizeFromTheSpriteTable) {
    SpriteTable::Set("avatar_7", {128, 96});
    auto& rect = MakeRect(canvasObject(), "Avatar", {0, 0}, {1, 1});
    auto& image = rect.gameObject().AddComponent<Image>();
    EXPECT_FALSE(image.SetNativeSize()) << "no sprite";
    image.set_sprite("unknown");
    EXPECT_FALSE(image.SetNativeSize());
    EXPECT_EQ(rect.anchorMax(), (Vector2{1, 1})) << "a failed call changes nothing";
    image.set_sprite("avatar_7");
    ASSERT_TRUE(image.SetNativeSize());
    EXPECT_EQ(rect.rect().size(), (Vector2{128, 96}));
    // The anchors are brought together because a stretched rect's size also depends on its parent;
    // with equal anchors it is exactly 128 by 96.
    EXPECT_EQ(rect.anchorMax(), rect.anchorMin());
    EXPECT_EQ(image.preferredWidth(), 128);
    image.set_fillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.set_fillAmount(-1);
    EXPECT_EQ(image.fillAmount(), 0);
}

// Clicks go straight to the toggles, and the journal notes each change as index and sign, so it
// also proves the order: the old toggle goes off before the new one comes on.
TEST_F(WidgetTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto& groupObject = MakeRect(canvasObject(), "Group", {0, 0}, {1, 1}).gameObject();
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        auto& t = MakeRect(groupObject, "t" + std::to_string(i), {0, 0}, {0, 0}).gameObject().AddComponent<Toggle>();
        auto& check = MakeRect(t.gameObject(), "Check", {0, 0}, {1, 1}).gameObject().AddComponent<Image>();
        t.set_graphic(&check);
        // The starting state is set before the toggle joins the group and before the journal
        // subscribes, so the journal holds only what the clicks cause.
        t.SetIsOnWithoutNotify(i == 0);
        t.set_group(&group);
        // The index is captured by value because the loop variable is gone by the time a click
        // runs the handler.
        t.onValueChanged.Subscribe([&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    PointerEventData click(events);
    toggles[1]->OnPointerClick(click);
    EXPECT_EQ(journal, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());

    journal.clear();
    toggles[1]->OnPointerClick(click);
    EXPECT_TRUE(toggles[1]->isOn()) << "the one that is on stays on";
    EXPECT_TRUE(journal.empty());

    // With switching off allowed, the same click that was ignored above now turns the toggle off,
    // and no other one takes its place.
    group.set_allowSwitchOff(true);
    toggles[1]->OnPointerClick(click);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(journal, std::vector<std::string>{"1-"});

    toggles[2]->set_interactable(false);
    toggles[2]->OnPointerClick(click);
    EXPECT_FALSE(toggles[2]->isOn()) << "a toggle that is not interactable ignores clicks";
}

// Look-ups of the common UI types go by the components' kinds: a class deriving from one is
// found as it, in the object's order, and a component that goes is no longer found.
namespace {
// Adds nothing to Text but a type of its own, so a look-up comparing exact types would miss it.
class LoudText : public Text {};
}  // namespace

// The object holds, in order, an Image, a LoudText and a Toggle. A look-up by base class returns
// the first match in that order, so Graphic finds the image, and Selectable finds the toggle
// although Button and InputField find nothing.
TEST_F(WidgetTest, LookUpsByKindFindDerivedComponentsInOrderAndForgetRemovedOnes) {
    auto& object = Stretch(canvasObject(), "mixed").gameObject();
    auto& image = object.AddComponent<Image>();
    auto& loud = object.AddComponent<LoudText>();
    auto& toggle = object.AddComponent<Toggle>();
    EXPECT_EQ(object.GetComponent<Text>(), &loud);
    EXPECT_EQ(object.GetComponent<LoudText>(), &loud);
    EXPECT_EQ(object.GetComponent<Graphic>(), &image);
    EXPECT_EQ(object.GetComponents<Graphic>(), (std::vector<Graphic*>{&image, &loud}));
    EXPECT_EQ(object.GetComponent<Selectable>(), &toggle);
    EXPECT_EQ(object.GetComponent<Button>(), nullptr);
    EXPECT_EQ(object.GetComponent<InputField>(), nullptr);
    // After the image has gone, the first Graphic is the LoudText. The kind query agrees: no Image
    // is left, while the derived class still counts as Text.
    te.engine->Destroy(image);
    Step();
    EXPECT_EQ(object.GetComponent<Image>(), nullptr);
    EXPECT_EQ(object.GetComponent<Graphic>(), &loud);
    EXPECT_FALSE(object.HasComponentKind(engine::ui::kinds::Image));
    EXPECT_TRUE(object.HasComponentKind(engine::ui::kinds::Text));
}
