/*
 * Turns layout files and inline JSON into object trees and checks what comes out, from single
 * properties to whole folders. Text goes through the library in two stages: adding it parses it
 * and reports faults in its form, and instantiating it builds objects, copies templates, resolves
 * references, binds the views' fields and only then lets the tree wake. Some faults can therefore
 * be found only with a scene, and the tests keep the two kinds apart. An indexed folder delays the
 * parsing to the first use, and a cache shares parsed forms between libraries.
 */
#include "UiSupport.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

using namespace uitest;

namespace {

// A view as the application writes them: fields bound from its layout by name and type.
class LoginView : public engine::Component, public IBindable {
public:
    // The keys are looked up in the tree that holds the view: a bare name finds an object anywhere
    // below, a path follows its steps. Bind reports a missing object or a missing component as an
    // error, while BindOptional leaves the pointer null when there is no such object.
    void BindFields(FieldBinder& b) override {
        b.Bind("submit", submit);
        b.Bind("userName", userName);
        b.Bind("Header/Title", title);
        b.BindOptional("caption", caption);
    }
    Button* submit = nullptr;
    InputField* userName = nullptr;
    engine::Ref<Text> title;
    Text* caption = nullptr;
    bool fieldsSetAtAwake = false;

protected:
    // Records whether the three required fields were set by the time the object woke; binding
    // after waking would leave this false.
    void Awake() override { fieldsSetAtAwake = submit && userName && title; }
};

// A list cell bound in the same way. The data source below uses label without a check, so the
// 'ListCell' layout must hold a Text named 'Label'.
class ItemCellView : public ListCellView, public IBindable {
public:
    void BindFields(FieldBinder& b) override { b.Bind("Label", label); }
    Text* label = nullptr;
};

// Every component a layout names must be in the registry, or its text is refused for an unknown
// component type; these two add the test views to the engine's own.
std::shared_ptr<ComponentRegistry> TestRegistry() {
    auto registry = MakeEngineComponentRegistry();
    registry->Register<LoginView>("LoginView");
    registry->Register<ItemCellView>("ItemCellView");
    return registry;
}

// Looks for a part of the message, so the cases give only the words that matter and not the whole
// line.
bool HasError(const std::vector<std::string>& errors, const std::string& fragment) {
    for (const auto& e : errors)
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string out;
    for (const auto& e : errors) out += e + "\n";
    return out;
}

}  // namespace

class LayoutFileTest : public UiTest {
protected:
    // Loading the shared fixture folder must report nothing. A failure here is recorded by
    // EXPECT_TRUE, and the test body still runs.
    LayoutFileTest() : library(TestRegistry()) {
        const auto errors = library.AddFolder(FixturePath("good"));
        EXPECT_TRUE(errors.empty()) << Joined(errors);
    }
    LayoutLibrary library;
};

TEST_F(LayoutFileTest, InstantiatesTreesWithPropertiesReferencesTemplatesAndOverrides) {
    // The layout is asked for by its own name, LoginPage, while the object it makes carries the
    // root's name, Login.
    auto& login = library.Instantiate("LoginPage", te.scene(), &canvasObject());
    ASSERT_EQ(login.path(), "Canvas/Login");
    EXPECT_TRUE(login.activeInHierarchy());
    // ASSERT stops the test here, because the lines below use what Find returns without a check.
    ASSERT_NE(login.Find("Form/userName"), nullptr);
    for (const char* path : {"Header", "Header/Title", "Form/submit", "Footer/Title"})
        EXPECT_NE(RectTransform::Of(*login.Find(path)), nullptr) << path << " has a RectTransform";

    auto* field = login.Find("Form/userName")->GetComponent<InputField>();
    EXPECT_EQ(field->textComponent(), login.Find("Form/userName/Text")->GetComponent<Text>()) << "a path reference";
    EXPECT_EQ(field->placeholder(), login.Find("Form/userName/Hint")->GetComponent<Graphic>()) << "a name reference";
    EXPECT_EQ(field->characterLimit(), 20);
    EXPECT_EQ(login.Find("Form/password")->GetComponent<InputField>()->asteriskChar(), U'\u2022');
    EXPECT_EQ(login.Find("Form/userName/Hint")->GetComponent<Text>()->color(), Color::FromBytes(255, 255, 255, 128));

    auto* mode = login.Find("Form/mode")->GetComponent<Dropdown>();
    ASSERT_EQ(mode->options().size(), 2u);
    EXPECT_EQ(mode->options()[1], (Dropdown::OptionData{"Interrogator", "eye"}));
    EXPECT_EQ(mode->captionText()->text(), "Interrogator") << "properties apply in the order written";
    EXPECT_EQ(login.Find("Form/remember")->GetComponent<Toggle>()->group(), login.Find("Form")->GetComponent<ToggleGroup>());

    // The template's own values, and the copy's overrides on top of them.
    auto* title = login.Find("Header/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "\xD9\x88\xD8\xB1\xD9\x88\xD8\xAF");
    EXPECT_TRUE(title->isRightToLeftText());
    EXPECT_EQ(title->fontSize(), 40) << "not overridden: the template's value";
    EXPECT_EQ(title->fontStyle(), FontStyles::Normal);
    EXPECT_EQ(login.Find("Header/coins")->GetComponent<Text>()->fontStyle(), FontStyles::Bold | FontStyles::Italic);
    // Header and Footer are two copies of one template: only the first has its back object
    // switched off.
    EXPECT_FALSE(login.Find("Header/back")->activeSelf());
    EXPECT_EQ(login.Find("Footer/Title")->GetComponent<Text>()->text(), "Title") << "another copy keeps the template";
    EXPECT_TRUE(login.Find("Footer/back")->activeSelf());
    EXPECT_FALSE(login.Find("Footer")->activeSelf()) << "the copy's own active flag";
    auto* back = login.Find("Footer/back");
    EXPECT_EQ(back->GetComponent<Button>()->targetGraphic(), back->GetComponent<Graphic>());

    auto* view = login.GetComponent<LoginView>();
    EXPECT_EQ(view->submit, login.Find("Form/submit")->GetComponent<Button>());
    EXPECT_EQ(view->userName, field);
    EXPECT_EQ(view->title.Get(), title);
    EXPECT_EQ(view->caption, nullptr) << "an optional field may be missing";
    EXPECT_TRUE(view->fieldsSetAtAwake) << "the tree is bound before it wakes";

    // Laid out like any other tree: the form below the 120 high header.
    Step();
    EXPECT_NEAR(login.Find("Form/userName")->GetComponent<RectTransform>()->rect().height, 80, 1e-3f);
}

TEST_F(LayoutFileTest, ALoadedLayoutIsAPrefabForFactoriesAndListCells) {
    engine::DiContainer container(&te.scene());
    // The factory copies the loaded layout as it would a prefab, through the container, and each
    // copy's fields are filled in.
    engine::PrefabFactory<LoginView> factory(container, library.PrefabFor("LoginPage"));
    LoginView* first = factory.Create(&canvasObject());
    LoginView* second = factory.Create(&canvasObject());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->submit, second->submit) << "each copy binds its own objects";
    first->userName->set_text("a");
    EXPECT_EQ(second->userName->text(), "");

    auto& view = MakeTarget(canvasObject(), "List", {0, 0, 500, 1000});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.set_content(&MakeRect(view.gameObject(), "Content", {0, 1}, {1, 1}));
    auto& list = view.gameObject().AddComponent<ListView>();
    // Answers the list's questions for 100 equal cells. The cell view it returns must be bound
    // already, because the text is written through label at once.
    struct Source : IListViewDataSource {
        CellTemplate cell;
        int GetNumberOfCells(ListView&) override { return 100; }
        float GetCellViewSize(ListView&, int) override { return 227; }
        ListCellView* GetCellView(ListView& l, int i, int) override {
            auto* c = l.GetCellView<ItemCellView>(cell);
            c->label->set_text(std::to_string(i));
            return c;
        }
    } source;
    source.cell = {"cell", library.PrefabFor("ListCell")};
    list.set_dataSource(&source);
    list.ReloadData(0);
    // Four cells cover 908 of the 1000 units, so a fifth is partly in view; the other 95 are not
    // active.
    ASSERT_EQ(list.activeCells().size(), 5u) << "1000 / 227 rounds up to 5 cells";
    EXPECT_EQ(dynamic_cast<ItemCellView*>(list.activeCells()[4])->label->text(), "4");
}

// Each text has one fault and is tried where that fault can first be seen: the first table while
// parsing, the second only once objects are being built.
TEST_F(LayoutFileTest, ProblemsInTextAreReportedAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // A repeat is expanded while parsing, so a fault inside it names a copy: with count 2 the
    // entry "a{n}" is reported as a1, below a root without a name that shows as GameObject.
    const Case parseCases[] = {
        {"no root", R"({"name": "X"})", "layout 'X': no \"root\" object"},
        {"bad children", R"({"root": {"children": {}}})", "\"children\" must be an array"},
        {"children on a template copy", R"({"root": {"children": [{"template": "Header", "children": []}]}})",
         "a template copy cannot declare \"children\""},
        {"unknown override key", R"({"root": {"children": [{"template": "Header", "overrides": {"Title": {"text": "x"}}}]}})",
         "unknown override key 'text'"},
        {"properties not an object", R"({"root": {"components": {"Text": "hello"}}})", "Text: properties must be an object"},
        {"duplicate name", R"({"name": "Header", "root": {}})", "layout 'Header' is declared twice"},
        {"added children not a list", R"({"root": {"children": [{"template": "Header", "overrides": {".": {"addChildren": {}}}}]}})",
         "\"addChildren\" must be an array"},
        {"empty new name", R"({"root": {"children": [{"template": "Header", "overrides": {"Title": {"name": ""}}}]}})",
         "\"name\" must be a non-empty string"},
        {"unknown type added", R"({"root": {"children": [{"template": "Header", "overrides": {".": {"addComponents": {"Buton": {}}}}}]}})",
         "unknown component type 'Buton'"},
        {"repeat on the root", R"({"root": {"repeat": {"count": 2}}})", "\"repeat\" is written on an entry of \"children\""},
        {"no copies", R"({"root": {"children": [{"name": "a", "repeat": {"count": 0}}]}})", "must be 1 to 256"},
        {"too many copies", R"({"root": {"children": [{"name": "a", "repeat": {"count": 100000}}]}})", "must be 1 to 256"},
        {"changes not matching the count", R"({"root": {"children": [{"name": "a", "repeat": {"count": 3, "each": [{}, {}]}}]}})",
         "\"each\" has 2 changes for 3 copies"},
        {"a change that is no object", R"({"root": {"children": [{"name": "a", "repeat": {"each": [{}, 4]}}]}})",
         "change 2 must be an object"},
        {"unknown repeat key", R"({"root": {"children": [{"name": "a", "repeat": {"times": 2}}]}})",
         "repeat: unknown key 'times'"},
        {"a fractional count", R"({"root": {"children": [{"name": "a", "repeat": {"count": 1.5}}]}})",
         "\"count\" must be a whole number"},
        {"a bad key inside the copies", R"({"root": {"children": [{"name": "a{n}", "repeat": {"count": 2}, "colour": 1}]}})",
         "'GameObject/a1': unknown key 'colour'"},
    };
    for (const auto& c : parseCases) {
        SCOPED_TRACE(c.name);
        // 'Inline' names the layouts whose text declares no name of its own.
        const auto errors = library.AddFromText(c.text, "Inline");
        EXPECT_TRUE(HasError(errors, c.error)) << Joined(errors);
    }

    // These parse without an error and fail when built, because the answer depends on the
    // components an object has, the sprites known or the other layouts. Enum names and vector
    // sizes are also read only then. The last entry refers to itself as Built9, which is its index
    // in this table: an entry put before it would need that text changed.
    const Case buildCases[] = {
        {"enum name", R"({"root": {"components": {"Text": {"horizontalAlignment": "Middle"}}}})",
         "Text.horizontalAlignment: unknown value \"Middle\" (one of: Left, Center, Right, Justified, Flush)"},
        {"reference to a missing component", R"({"root": {"name": "R", "components": {"Button": {"targetGraphic": "@"}}}})",
         "Button.targetGraphic: 'Canvas/R' has no Graphic (it has RectTransform, Button)"},
        {"vector size", R"({"root": {"components": {"RectTransform": {"sizeDelta": [1, 2, 3]}}}})",
         "RectTransform.sizeDelta: expected an array of 2 numbers"},
        {"override target", R"({"root": {"children": [{"template": "Header", "overrides": {"Subtitle": {}}}]}})",
         "override: no object named 'Subtitle' below"},
        {"override of a missing component", R"({"root": {"children": [{"template": "Header", "overrides": {"Title": {"components": {"Image": {}}}}}]}})",
         "override: it has no Image (it has RectTransform, Text)"},
        {"native size without a known sprite", R"({"root": {"components": {"Image": {"sprite": "nope", "nativeSize": true}}}})",
         "no native size for sprite \"nope\""},
        {"adding a component it has", R"({"root": {"children": [{"template": "Header", "overrides": {"Title": {"addComponents": {"Text": {}}}}}]}})",
         "override: it already has Text; change it through \"components\""},
        {"a bad reference in an added child",
         R"({"root": {"children": [{"template": "Header", "overrides": {".": {"addChildren": [{"name": "b", "components": {"Image": {}, "Button": {"targetGraphic": "@nowhere"}}}]}}}]}})",
         "Button.targetGraphic: no object named 'nowhere' below"},
        {"a missing template as the root", R"({"root": {"template": "NoSuchLayout"}})", "no layout named 'NoSuchLayout'"},
        {"a root that copies itself", R"({"root": {"template": "Built9"}})", "template cycle Built9 -> Built9"},  // its own name
    };
    int n = 0;
    for (const auto& c : buildCases) {
        SCOPED_TRACE(c.name);
        // The number follows the table, so every text gets a layout name of its own, Built0 to
        // Built9.
        const std::string name = "Built" + std::to_string(n++);
        ASSERT_TRUE(library.AddFromText(c.text, name).empty());
        std::vector<std::string> errors;
        // TryInstantiate returns null and lists the errors, Instantiate throws LayoutError for the
        // same text; whatever either of them had built must be gone after the Step below.
        EXPECT_EQ(library.TryInstantiate(name, te.scene(), &canvasObject(), errors), nullptr);
        EXPECT_TRUE(HasError(errors, c.error)) << Joined(errors);
        EXPECT_THROW(library.Instantiate(name, te.scene(), &canvasObject()), LayoutError);
    }
    Step();
    EXPECT_EQ(canvasObject().childCount(), 0u) << "failed copies are destroyed at the end of the frame";
}

TEST_F(LayoutFileTest, FolderCheckBindsEveryViewOfEveryLayout) {
    const auto good = CheckLayoutFolder(FixturePath("good"), TestRegistry(), te.scene());
    EXPECT_TRUE(good.empty()) << Joined(good);

    // The faults of all the files in this folder must be reported in one run, so a first error may
    // not end the check.
    const auto bad = CheckLayoutFolder(FixturePath("bad"), TestRegistry(), te.scene());
    // Only fragments, in no fixed order. The '__LayoutCheck' in one of them is the temporary root
    // that the check builds its copies under.
    const char* expected[] = {
        "layout 'MissingField': LoginView.submit: no object named 'submit' below",
        "layout 'MistypedField': LoginView.submit: '__LayoutCheck/Login/submit' has no Button (it has RectTransform, Text)",
        "layout 'BadProperty': 'Panel': Button has no property 'interactible'",
        "Image.color: not a hex colour",
        "Image.fillAmount: expected a number, got the string \"full\"",
        "Selectable.targetGraphic: no object named 'Nowhere' below",
        "no layout named 'NoSuchLayout'",
        "template cycle CycleA -> CycleB -> CycleA",
        "layout file 'NotJson.json': not valid JSON",
        "unknown component type 'Buton'",
        "unknown key 'childs'",
    };
    for (const char* e : expected) EXPECT_TRUE(HasError(bad, e)) << "missing: " << e << "\ngot:\n" << Joined(bad);
    // Destroyed objects go at the end of the frame, so the absence of the temporary root can be
    // checked only after a Step.
    Step();
    EXPECT_EQ(te.scene().FindRoot("__LayoutCheck"), nullptr) << "the check cleans up after itself";

    // A folder that is missing is an error; an empty result would read as a folder without faults.
    const auto none = CheckLayoutFolder(FixturePath("no-such-folder"), TestRegistry(), te.scene());
    EXPECT_TRUE(HasError(none, "does not exist"));
}

// Anchors alone cover their area; a size given keeps its meaning; no rect spec at all keeps
// the 100 by 100 units a rect transform starts with.
TEST_F(LayoutFileTest, AnchorsWithoutASizeCoverExactlyTheirArea) {
    struct Case {
        const char* name;
        const char* rect;  // the child's RectTransform properties
        Rect expected;     // in the 1080 x 1920 canvas, the pivot at the centre
    };
    // For the band, 0.1 to 0.9 of 1080 is 864 wide and 0.8 to 0.9 of 1920 is 192 high. The rect is
    // measured from its pivot in the middle, which puts its corner at -432, -96. With a sizeDelta
    // of -80 the width is 1080 - 80 = 1000 and x is -500.
    const Case cases[] = {
        {"stretched", R"("anchorMin": [0, 0], "anchorMax": [1, 1])", {-540, -960, 1080, 1920}},
        {"band", R"("anchorMin": [0.1, 0.8], "anchorMax": [0.9, 0.9])", {-432, -96, 864, 192}},
        {"with size", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, 0])", {-500, -960, 1000, 1920}},
        {"no anchors", R"("pivot": [0.5, 0.5])", {-50, -50, 100, 100}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "Rect" + std::to_string(n++);
        // The root is stretched over the canvas first, so that the child's anchors are shares of
        // the full 1080 by 1920.
        const std::string text = std::string(R"({"root": {"components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, "children": [{"name": "child", "components": {"RectTransform": {)") +
                                 c.rect + "}}}]}}";
        ASSERT_TRUE(library.AddFromText(text, name).empty());
        auto& root = library.Instantiate(name, te.scene(), &canvasObject());
        Step();
        const Rect r = root.children().front()->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.x, c.expected.x, 0.01f);
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.width, c.expected.width, 0.01f);
        EXPECT_NEAR(r.height, c.expected.height, 0.01f);
    }
}

// An override builds on the copy: it renames an object, gives it components it lacks and adds
// children (plain objects or further copies). What it writes belongs to the layout that writes
// it: references resolve there and its views bind there.
TEST_F(LayoutFileTest, OverridesAddComponentsAndChildrenToACopy) {
    // An override is keyed by the name of an object in the copy, and "." means the copy's own
    // root. The page, not the template, places 'Inner' inside the first Header copy, so this is no
    // template cycle.
    const char* text = R"({"root": {"name": "Page", "children": [
        {"name": "status", "components": {"Text": {"text": "ok"}}},
        {"template": "Header", "overrides": {
            "coins": {"name": "gems"},
            "Title": {"addComponents": {"Button": {"targetGraphic": "@status"}}},
            ".": {"addChildren": [
                {"name": "badge", "active": false, "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                                                     "Image": {"sprite": "arrow"}}},
                {"template": "Header", "name": "Inner", "overrides": {"Title": {"components": {"Text": {"text": "inner"}}}}}
            ]}
        }}
    ]}})";
    ASSERT_TRUE(library.AddFromText(text, "Added").empty());
    auto& page = library.Instantiate("Added", te.scene(), &canvasObject());
    // The old name must be gone: a rename that made a second object would still pass the next
    // check.
    EXPECT_EQ(page.Find("Header/coins"), nullptr);
    ASSERT_NE(page.Find("Header/gems"), nullptr);
    EXPECT_EQ(page.Find("Header/gems")->GetComponent<Text>()->text(), "0") << "renamed, otherwise the template's";

    // The button was added to an object of the Header copy, yet 'status' stands outside that copy:
    // it can be found only by looking in the page that wrote the override.
    auto* button = page.Find("Header/Title")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic(), page.Find("status")->GetComponent<Graphic>()) << "resolved in the using layout";

    auto* badge = page.Find("Header/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(badge->GetComponent<RectTransform>()->sizeDelta(), Vector2(0, 0)) << "anchors alone cover their area";
    EXPECT_EQ(page.Find("Header/Inner/Title")->GetComponent<Text>()->text(), "inner");
    // The template brings three, Title, back and coins, now called gems; badge and Inner make
    // five.
    EXPECT_EQ(page.Find("Header")->childCount(), 5u) << "added after the template's own children";
}

// Repeated entries: numbered names and references, per-copy changes merged into the entry, and
// template copies repeated with their overrides, also where an override adds children.
TEST_F(LayoutFileTest, ARepeatedEntryMakesNumberedCopiesWithTheirOwnChanges) {
    // The arrow entry gives no count, so the three changes under "each" decide it. The seats start
    // from 0 through "from", where the default is 1. The mark {n} is replaced in names, texts,
    // references and override values alike.
    const char* text = R"({"root": {"name": "Page", "children": [
        {"name": "before"},
        {"repeat": {"each": [{"components": {"RectTransform": {"anchoredPosition": [0, 210]}}},
                             {"active": true, "components": {"RectTransform": {"anchoredPosition": [230, 202]}, "Text": {"text": "second"}}},
                             {"components": {"RectTransform": {"anchoredPosition": [-5, 1]}}}]},
         "name": "arrow{n}", "active": false,
         "components": {"RectTransform": {"sizeDelta": [44, 44]}, "Text": {"text": "row {n}"},
                        "Button": {"targetGraphic": "@arrow{n}"}}},
        {"repeat": {"count": 2, "from": 0}, "template": "Header", "name": "seat{n}",
         "overrides": {"Title": {"components": {"Text": {"text": "seat {n}"}}}, "coins": {"name": "coins{n}"}}},
        {"template": "Header", "name": "host", "overrides": {".": {"addChildren": [
            {"repeat": {"count": 2}, "name": "badge{n}"}]}}}
    ]}})";
    const auto errors = library.AddFromText(text, "Repeated");
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    auto& page = library.Instantiate("Repeated", te.scene(), &canvasObject());

    std::vector<std::string> names;
    for (auto* child : page.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"before", "arrow1", "arrow2", "arrow3", "seat0", "seat1", "host"}))
        << "the copies stand where the entry stood, in order";

    struct Arrow {
        const char* name;
        Vector2 position;
        bool active;
        const char* text;
    };
    // Arrow 2 is the one whose change also sets active and text; the others keep the entry's
    // inactive flag and the numbered text.
    const Arrow arrows[] = {{"arrow1", {0, 210}, false, "row 1"},
                            {"arrow2", {230, 202}, true, "second"},
                            {"arrow3", {-5, 1}, false, "row 3"}};
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.name);
        auto* arrow = page.Find(a.name);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->activeSelf(), a.active);
        const auto* rect = arrow->GetComponent<RectTransform>();
        EXPECT_EQ(rect->anchoredPosition(), a.position);
        EXPECT_EQ(rect->sizeDelta(), Vector2(44, 44)) << "the entry's own values kept beside the change";
        EXPECT_EQ(arrow->GetComponent<Text>()->text(), a.text);
        EXPECT_EQ(arrow->GetComponent<Button>()->targetGraphic(), arrow->GetComponent<Graphic>())
            << "the reference resolves to its own copy";
    }
    for (const char* seat : {"seat0", "seat1"}) {
        SCOPED_TRACE(seat);
        // Skips the four letters of "seat" and leaves the digit: "seat1" gives "1".
        const std::string number(seat + 4);
        ASSERT_NE(page.Find(std::string(seat) + "/coins" + number), nullptr);
        EXPECT_EQ(page.Find(std::string(seat) + "/Title")->GetComponent<Text>()->text(), "seat " + number);
    }
    EXPECT_NE(page.Find("host/badge1"), nullptr);
    EXPECT_NE(page.Find("host/badge2"), nullptr);
}

// A layout whose root is a copy: the same tree under several views, each layout adding its own.
TEST_F(LayoutFileTest, ALayoutMayBeACopyOfAnotherWithItsOwnView) {
    // Holds every object LoginView requires, submit, userName and Header/Title, but no view, so
    // the layout that copies it can add one.
    const char* frame = R"({"root": {"name": "Login", "children": [
        {"name": "submit", "components": {"Image": {}, "Button": {"targetGraphic": "@submit"}}},
        {"name": "userName", "components": {"Image": {}, "InputField": {}}},
        {"template": "Header"}
    ]}})";
    // The root entry is itself a template copy; its name, active flag and overrides win over those
    // of the Frame layout.
    const char* page = R"({"root": {"template": "Frame", "name": "Copied", "active": false,
                            "overrides": {".": {"addComponents": {"LoginView": {}}}}}})";
    ASSERT_TRUE(library.AddFromText(frame, "Frame").empty());
    ASSERT_TRUE(library.AddFromText(page, "CopiedPage").empty());
    auto& root = library.Instantiate("CopiedPage", te.scene(), &canvasObject());
    EXPECT_EQ(root.path(), "Canvas/Copied");
    EXPECT_FALSE(root.activeSelf()) << "the layout's own active flag";
    auto* view = root.GetComponent<LoginView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->submit, root.Find("submit")->GetComponent<Button>()) << "the added view binds the copied tree";
    EXPECT_EQ(view->title.Get(), root.Find("Header/Title")->GetComponent<Text>());
    // Built after the copy, so a view written back into the shared template would be found here.
    EXPECT_EQ(library.Instantiate("Frame", te.scene(), &canvasObject()).GetComponent<LoginView>(), nullptr)
        << "the template itself has no view";
}

// An indexed folder knows each layout by the top-level name its file declares (wherever it
// stands, a nested "name" not mistaken for it), parses a file at first use only, and reports
// a file's content problems then; reading and naming problems come at once.
TEST_F(LayoutFileTest, AnIndexedFolderParsesEachLayoutAtFirstUse) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("layout-index-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it.
    const auto write = [&](const char* file, const char* text) { std::ofstream(folder / file) << text; };
    // Three traps for a reader that only scans for "name": a nested key, a string value that reads
    // name, and a comment with one. The layout's own name comes last.
    write("a.json", R"({ /* the root first */ "root": { "name": "name", "children": [ { "template": "X/Base" } ] },
                        // a comment with "name": "Wrong"
                        "name": "X/A" })");
    write("base.json", R"({ "name": "X/Base", "root": { "name": "Base", "components": { "Text": { "text": "b" } } } })");
    write("broken.json", R"({ "name": "X/Broken", "root": { "components": { "NoSuchThing": {} } } })");
    // Without a declared name the file's name less its extension serves, here nameless, while the
    // built object is still called N.
    write("nameless.json", R"({ "root": { "name": "N" } })");
    // The escape stands for the letter E, so the name must be unescaped to come out as X/Escaped.
    write("escaped.json", R"({ "name": "X/\u0045scaped", "root": {} })");
    write("twice.json", R"({ "name": "X/Base", "root": {} })");
    write("cut.json", R"({ "root": { "children": [ )");  // cut off before any name

    LayoutLibrary lazy(TestRegistry());
    const auto errors = lazy.IndexFolder(folder);
    // Only the repeated name and the cut file are told now. The unknown component in broken.json
    // waits until that layout is used.
    EXPECT_EQ(errors.size(), 2u) << Joined(errors);
    EXPECT_TRUE(HasError(errors, "'X/Base' is declared twice")) << Joined(errors);
    EXPECT_TRUE(HasError(errors, "'cut.json': not valid JSON")) << Joined(errors);
    // Five names from seven files: the second X/Base and the cut file add none.
    EXPECT_EQ(lazy.names(), (std::vector<std::string>{"X/A", "X/Base", "X/Broken", "X/Escaped", "nameless"}));

    // A layout and the template it copies are parsed when it is built.
    auto& a = lazy.Instantiate("X/A", te.scene(), &canvasObject());
    ASSERT_NE(a.Find("Base"), nullptr);
    // The text "b" comes from base.json, so the file that repeats the name has not replaced it.
    EXPECT_EQ(a.Find("Base")->GetComponent<Text>()->text(), "b");
    EXPECT_EQ(lazy.Instantiate("nameless", te.scene(), &canvasObject()).name(), "N");

    // What is wrong inside a file is told at its first use, each time, and by ParseAll.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<std::string> problems;
        EXPECT_EQ(lazy.TryInstantiate("X/Broken", te.scene(), &canvasObject(), problems), nullptr);
        EXPECT_TRUE(HasError(problems, "unknown component type 'NoSuchThing'")) << Joined(problems);
    }
    // Goes through all the layouts, used or not, and finds a fault only in broken.json; the naming
    // problems from indexing are not repeated.
    const auto all = lazy.ParseAll();
    EXPECT_EQ(all.size(), 1u) << Joined(all);
    EXPECT_TRUE(HasError(all, "NoSuchThing")) << Joined(all);

    // A copy may be left inactive for its maker to finish first.
    std::vector<std::string> problems;
    auto* inactive = lazy.TryInstantiate("X/A", te.scene(), &canvasObject(), problems, LayoutLibrary::Activation::LeaveInactive);
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->activeSelf());
    fs::remove_all(folder);
}

// Libraries made with one cache take a file's parsed form only while its text is the one that
// was parsed: a file changed since, a file of the same name in another folder and a file that
// now has problems are each parsed and told as they are.
TEST_F(LayoutFileTest, ACacheGivesOnlyWhatWasParsedFromTheSameFile) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("layout-cache-" + std::to_string(::getpid()));
    // Writes base.json anew with the same layout name each time, so only the folder and the
    // component text tell two files apart.
    const auto write = [&](const fs::path& folder, const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / "base.json") << R"({ "name": "X/Base", "root": { "name": "Base", "components": )" << text
                                            << " } }";
    };
    const auto label = [&](const fs::path& folder, const std::shared_ptr<ParsedLayoutCache>& cache,
                           std::vector<std::string>& problems) -> std::string {
        // A new library for every call brings nothing along, so a parsed form can pass from one
        // call to the next only through the cache.
        LayoutLibrary library(cache);
        const auto indexed = library.IndexFolder(folder);
        problems.insert(problems.end(), indexed.begin(), indexed.end());
        auto* made = library.TryInstantiate("X/Base", te.scene(), &canvasObject(), problems);
        // On failure the label is empty and the reason is in problems, which collects over all the
        // calls.
        return made ? made->GetComponent<Text>()->text() : "";
    };
    const auto cache = std::make_shared<ParsedLayoutCache>(TestRegistry());
    write(root / "one", R"({ "Text": { "text": "first" } })");
    write(root / "two", R"({ "Text": { "text": "second" } })");
    std::vector<std::string> problems;
    // The first round fills the cache and the second can use it. Going back and forth between the
    // folders shows whether one file's form is given for the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(label(root / "one", cache, problems), "first");
        EXPECT_EQ(label(root / "two", cache, problems), "second");
    }
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_EQ(cache->size(), 2u);

    // Same path, other text: the kept form is out of date and the file must be parsed again.
    write(root / "one", R"({ "Text": { "text": "changed" } })");
    EXPECT_EQ(label(root / "one", cache, problems), "changed");
    write(root / "one", R"({ "NoSuchThing": {} })");
    EXPECT_EQ(label(root / "one", cache, problems), "");
    EXPECT_TRUE(HasError(problems, "unknown component type 'NoSuchThing'")) << Joined(problems);
    // Still two after a changed text and a faulty one: neither leaves an extra entry beside those
    // of the two files.
    EXPECT_EQ(cache->size(), 2u) << "a form with problems is not kept";
    fs::remove_all(root);
}
