// The components built on the shaping: the Persian text label, the outlined label and the
// shaped dropdown, on real scene objects.

#include "Plugins/PersianSupport/OutlinedText.hpp"
#include "Plugins/PersianSupport/PersianDropdown.hpp"
#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Plugins::PersianSupport;

// salam, and what the right-to-left component receives for it (UTF-8).
const std::string kSalam = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
// Four letters become three characters in logical order: U+FEB3 (initial seen), U+FEFC (final
// lam-alef) and U+0645, which joins nothing after alef and keeps its typed code point. U+200B and
// a space close the text.
const std::string kSalamShaped = "\xEF\xBA\xB3\xEF\xBB\xBC\xD9\x85\xE2\x80\x8B ";

// Each test gets its own engine and scene. The engine sits in the base class, so it is built
// before the references that derived fixtures hold into its scene and destroyed after them.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() : _engine(std::make_unique<engine::ManualClock>()) {}
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return _engine.scene().CreateObject(name, parent);
    }
    engine::Engine& Engine() { return _engine; }

private:
    engine::Engine _engine;
};

// The name becomes part of the test name, so it must be unique and made of letters and digits.
// rightToLeft also picks the opposite starting text in the test.
struct AssignCase {
    const char* name;
    std::string value;
    std::string shown;
    bool rightToLeft;
};

// Digits alone count as Persian and are stored reversed for the right-to-left label: "123" becomes
// U+0663 U+0662 U+0661 plus the tail. A separator, as in "1,234", is enough to leave a number
// unshaped.
const AssignCase kAssignCases[] = {
    {"PersianIsShapedRightToLeft", kSalam, kSalamShaped, true},
    {"DigitsOnlyAreShaped", "123", "\xD9\xA3\xD9\xA2\xD9\xA1\xE2\x80\x8B ", true},
    {"LatinShownAsIs", "Hello", "Hello", false},
    {"NumberWithSeparatorShownAsIs", "1,234", "1,234", false},
    {"EmptyShownAsIs", "", "", false},
    {"TagsAloneShownAsIs", "<b>OK</b>", "<b>OK</b>", false},
};

class PersianTextAssign : public SceneTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(PersianTextAssign, DecidesShapingAndDirectionByContent) {
    const AssignCase& c = GetParam();
    auto& label = Object("Label").AddComponent<PersianText>();
    // Start from the other state so that each assignment is seen to set both.
    label.set_persianText(c.rightToLeft ? "Hello" : kSalam);
    label.set_persianText(c.value);
    // The raw value is kept apart from the drawn text, so the label can be shaped again from its
    // source and not from its own output.
    EXPECT_EQ(label.persianText(), c.value);
    EXPECT_EQ(label.text(), c.shown);
    EXPECT_EQ(label.isRightToLeftText(), c.rightToLeft);
    EXPECT_EQ(label.convertPersian(), c.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersianTextAssign, ::testing::ValuesIn(kAssignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, PersianTextReassignsItsRawText) {
    auto& label = Object("Label").AddComponent<PersianText>();
    label.set_persianText(kSalam);
    // These two calls change only the drawn text and its direction. The raw text survives them,
    // and UpdatePersianText rebuilds both from it.
    label.set_text("changed behind its back");
    label.set_isRightToLeftText(false);
    label.UpdatePersianText();
    EXPECT_EQ(label.text(), kSalamShaped);
    EXPECT_TRUE(label.isRightToLeftText());

    // Spoils the drawn text again, so that the next check can pass only if SetLanguage itself
    // reassigns the raw text.
    label.set_text("again");
    label.SetLanguage(Language::English);  // the content decides, not the language
    EXPECT_EQ(label.text(), kSalamShaped);
    EXPECT_TRUE(label.isRightToLeftText());
    EXPECT_EQ(label.persianText(), kSalam);
}

class OutlinedTextTest : public SceneTest {
protected:
    OutlinedTextTest()
        : root(Object("Outlined")),
          back(Object("Back", &root).AddComponent<PersianText>()),
          front(Object("Front", &root).AddComponent<PersianText>()),
          outlined(root.AddComponent<OutlinedText>()) {}

    // Members are initialised in this order, whatever the constructor's list says. root must come
    // first as the parent of the layers, and back before front, because the child order decides
    // which layer is the background.
    engine::GameObject& root;
    PersianText& back;
    PersianText& front;
    OutlinedText& outlined;
};

TEST_F(OutlinedTextTest, CopiesEverySettingOntoBothLayers) {
    // A margin other than zero, so that the zero expected below shows it was overwritten. The
    // outline offset goes into the anchored position instead.
    back.set_margin({4, 4, 4, 4});
    // The values assigned directly from here on reach the layers through the setter calls that
    // follow them.
    outlined.outlineMargin = {2, -3};
    outlined.fontAsset = "TitleFont";
    outlined.fontStyle = engine::ui::FontStyles::Bold;
    outlined.fontSize = 28;
    outlined.autoSize = true;
    outlined.textHorizontalAlignment = engine::ui::HorizontalAlignment::Right;
    outlined.textVerticalAlignment = engine::ui::VerticalAlignment::Bottom;
    outlined.wordWrap = false;
    outlined.overflowMode = engine::ui::TextOverflowModes::Ellipsis;
    outlined.vertexColor = {255, 0, 51, 255};
    // Each property setter stores its value and applies everything.
    outlined.set_OutlineColor({0, 0, 0, 128});
    outlined.set_PersianText(kSalam);

    EXPECT_EQ(outlined.background(), &back);  // child 0
    EXPECT_EQ(outlined.foreground(), &front);  // child 1
    for (PersianText* layer : {&back, &front}) {
        EXPECT_EQ(layer->persianText(), kSalam);
        EXPECT_EQ(layer->text(), kSalamShaped);
        EXPECT_TRUE(layer->isRightToLeftText());
        EXPECT_EQ(layer->font(), "TitleFont");
        EXPECT_EQ(layer->fontStyle(), engine::ui::FontStyles::Bold);
        EXPECT_EQ(layer->fontSize(), 28);
        EXPECT_TRUE(layer->enableAutoSizing());
        EXPECT_EQ(layer->horizontalAlignment(), engine::ui::HorizontalAlignment::Right);
        EXPECT_EQ(layer->verticalAlignment(), engine::ui::VerticalAlignment::Bottom);
        EXPECT_FALSE(layer->enableWordWrapping());
        EXPECT_EQ(layer->overflowMode(), engine::ui::TextOverflowModes::Ellipsis);
    }
    // Here the layers differ: the back one takes the outline colour and is moved by outlineMargin,
    // the front one takes the vertex colour and stays at zero.
    EXPECT_EQ(back.color(), engine::ui::Color::FromBytes(0, 0, 0, 128));
    EXPECT_EQ(front.color(), engine::ui::Color::FromBytes(255, 0, 51, 255));
    EXPECT_EQ(back.margin(), engine::ui::Vector4{});
    EXPECT_EQ(back.rectTransform().anchoredPosition(), (engine::ui::Vector2{2, -3}));
    EXPECT_EQ(front.rectTransform().anchoredPosition(), engine::ui::Vector2{});
}

// One layer is enough for most checks here, since the test above compares both. The last step goes
// from unshaped to shaped text: "42" is stored as U+0662 U+0664, reversed, plus the tail.
TEST_F(OutlinedTextTest, EachPropertySetterApplies) {
    outlined.set_PersianText("Hello");
    outlined.set_FontSize(20);
    EXPECT_EQ(front.fontSize(), 20);
    outlined.set_VertexColor({10, 20, 30, 40});
    EXPECT_EQ(front.color(), engine::ui::Color::FromBytes(10, 20, 30, 40));
    outlined.set_WordWrap(false);
    EXPECT_FALSE(back.enableWordWrapping());
    outlined.set_Style(engine::ui::FontStyles::Italic);
    EXPECT_EQ(back.fontStyle(), engine::ui::FontStyles::Italic);
    outlined.set_PersianText("42");
    EXPECT_EQ(back.text(), "\xD9\xA2\xD9\xA4\xE2\x80\x8B ");
    EXPECT_EQ(front.text(), "\xD9\xA2\xD9\xA4\xE2\x80\x8B ");
}

TEST_F(SceneTest, OutlinedTextWithoutLayersDoesNothing) {
    auto& root = Object("Lonely");
    auto& outlined = root.AddComponent<OutlinedText>();
    // With no children there is nothing to write to, but the text is remembered and turns up below
    // once a layer exists.
    outlined.set_PersianText(kSalam);
    EXPECT_EQ(outlined.background(), nullptr);
    EXPECT_EQ(outlined.foreground(), nullptr);
    // Only one layer: it is the background.
    auto& only = Object("Only", &root).AddComponent<PersianText>();
    // Setting only the size looks for the layers again and applies everything, so the new child
    // also receives the text set before it existed.
    outlined.set_FontSize(12);
    EXPECT_EQ(outlined.background(), &only);
    EXPECT_EQ(outlined.foreground(), nullptr);
    EXPECT_EQ(only.text(), kSalamShaped);
}

// The caption is a separate object that the dropdown does not know until a test assigns it. raised
// records each value the dropdown reports, in order.
class PersianDropdownTest : public SceneTest {
protected:
    PersianDropdownTest()
        : dropdown(Object("Dropdown").AddComponent<PersianDropdown>()),
          caption(Object("Caption").AddComponent<PersianText>()) {
        dropdown.onValueChanged.Subscribe([this](int v) { raised.push_back(v); });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& o : dropdown.options()) out.push_back(o.text);
        return out;
    }

    PersianDropdown& dropdown;
    PersianText& caption;
    std::vector<int> raised;
};

TEST_F(PersianDropdownTest, SetOptionsShapesEachAndRaisesTheValue) {
    const std::vector<std::string> given = {kSalam, "Hello", "12"};
    dropdown.set_persianCaptionText(&caption);
    dropdown.SetOptions(given);
    // Options hold drawing order without the label's tail: "12" becomes U+0661 U+0662, not
    // reversed as in a right-to-left label.
    const std::vector<std::string> expected = {PersianFixer::Fix(std::string_view(kSalam)), "Hello", "\xD9\xA1\xD9\xA2"};
    EXPECT_EQ(Texts(), expected);
    // The value was 0 before and still is, yet SetOptions reports it, so listeners hear of new
    // options even when the index does not change.
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_EQ(caption.text(), expected[0]);

    // The chosen index stays while it is within the new options.
    dropdown.set_value(2);
    // Drops whatever set_value reported, leaving only what the next SetOptions raises.
    raised.clear();
    dropdown.SetOptions({"a", "b", "c", "d"});
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(caption.text(), "c");
}

TEST_F(PersianDropdownTest, FixOptionsNeverShapesTwice) {
    dropdown.SetOptions({kSalam});
    const auto once = Texts();
    dropdown.FixOptions();
    dropdown.FixOptions();
    EXPECT_EQ(Texts(), once);
}

// AddOptions stores the texts as given. Together with the test above, this means FixOptions has to
// tell options still to be shaped from those already done.
TEST_F(PersianDropdownTest, FixOptionsShapesOptionsSetOtherwise) {
    dropdown.AddOptions(std::vector<std::string>{kSalam, "x"});
    dropdown.FixOptions();
    EXPECT_EQ(Texts(), (std::vector<std::string>{PersianFixer::Fix(std::string_view(kSalam)), "x"}));
}

TEST_F(PersianDropdownTest, CaptionAssignedOnlyWhenDifferent) {
    dropdown.set_persianCaptionText(&caption);
    EXPECT_EQ(dropdown.persianCaptionText(), &caption);
    EXPECT_EQ(dropdown.captionText(), &caption);
    // Clearing only the base caption makes the early return visible: a second full assignment
    // would set it to the label again.
    dropdown.set_captionText(nullptr);
    dropdown.set_persianCaptionText(&caption);  // the same: nothing happens
    EXPECT_EQ(dropdown.captionText(), nullptr);
    dropdown.set_persianCaptionText(nullptr);
    EXPECT_EQ(dropdown.persianCaptionText(), nullptr);
}

// A repeated entry gives its first index, 0 for "a"; a missing entry or an empty list gives -1.
TEST_F(SceneTest, EvaluateDropDownIndexFindsTheFirstAndLogsOnRequest) {
    const std::vector<std::string> ps = {"a", "b", "a"};
    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex(ps, "a", false), 0);
    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex(ps, "b", false), 1);
    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex(ps, "z", false), -1);
    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex({}, "a", false), -1);
    // Covers all four calls above: with the flag false, neither a hit nor a miss writes to the
    // log.
    EXPECT_EQ(Engine().log().Count(), 0u);

    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex(ps, "b", true), 1);
    EXPECT_EQ(PersianDropdown::EvaluateDropDownIndex(ps, "z", true), -1);
    // A hit logs the title and then the index; a miss logs the title alone, so two calls leave
    // three lines.
    const std::vector<std::string> expected = {"EvaluateDropDownIndex Title : b", "EvaluateDropDownIndex : 1",
                                               "EvaluateDropDownIndex Title : z"};
    EXPECT_EQ(Engine().log().Texts(engine::LogLevel::Plain), expected);
}

}  // namespace
