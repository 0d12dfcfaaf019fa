// The printed screen: what each kind of widget shows, and the client's page, panel and
// popups with its Persian texts as a reader reads them.

#include "client_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace {
using engine::ui::terminal::RenderScreen;
using engine::ui::terminal::ScreenModel;

// Returns the component itself, so a caller can go on to set its colour, switch off its object or
// take its address for an input field's wiring.
engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text) {
    auto& t = parent.CreateChild(name).AddComponent<engine::ui::Text>();
    t.set_text(text);
    return t;
}

// Every widget hangs under one root, and the expected screen lists the visible ones in the order
// they were created, each on a single line.
TEST(TerminalScreen, ListsWhatAPersonSeesOfEachWidget) {
    enginetest::TestEngine t;
    auto& root = t.scene().CreateObject("Root");
    root.AddComponent<engine::ui::Canvas>();
    // The markup tags are dropped and the line break is printed as a backslash and an n, which
    // keeps one widget to one line.
    AddText(root, "Heading", "<b>Welcome</b>\nback");
    // This text and the next two must leave no line at all: one is only blanks, one has zero alpha
    // and one sits on an inactive object.
    AddText(root, "Empty", "   ");
    AddText(root, "Invisible", "hidden").set_color({1, 1, 1, 0});
    AddText(root, "Switched", "off").gameObject().SetActive(false);
    auto& play = root.CreateChild("Play");
    play.AddComponent<engine::ui::Button>();
    // A label inside a button or toggle becomes part of that widget's line and gets no text line
    // of its own.
    AddText(play, "label", "Play now");
    auto& locked = root.CreateChild("Locked");
    locked.AddComponent<engine::ui::Button>().set_interactable(false);
    auto& name = root.CreateChild("Name");
    auto& field = name.AddComponent<engine::ui::InputField>();
    // The field refers to its two child texts, which are not listed separately. With an empty
    // value, the line shows the placeholder too.
    field.set_placeholder(&AddText(name, "placeholder", "Your name"));
    field.set_textComponent(&AddText(name, "text", ""));
    auto& secret = root.CreateChild("Secret");
    auto& password = secret.AddComponent<engine::ui::InputField>();
    password.set_contentType(engine::ui::InputField::ContentType::Password);
    // Three characters come out as three asterisks, so the printed screen never carries the
    // password.
    password.set_text("abc");
    auto& music = root.CreateChild("Music");
    music.AddComponent<engine::ui::Toggle>().set_isOn(false);
    AddText(music, "label", "Music");
    t.Step();

    // With an empty model there is no title, so the heading reads "(no page)" and the whole scene
    // is listed.
    EXPECT_EQ(RenderScreen(*t.engine, {}),
              "=== (no page) ===\n"
              "  text    Heading: Welcome\\nback\n"
              "  button  Play: Play now\n"
              "  button  Locked: (disabled)\n"
              "  input   Name: \"\" (placeholder: Your name)\n"
              "  input   Secret: \"***\"\n"
              "  toggle  Music: off Music\n");

    // The model names the page and panel, limits the content and adds the overlays on top.
    auto& popup = t.scene().CreateObject("Box");
    // Made only after the first rendering, so it cannot turn up in the expectation above.
    AddText(popup, "caption", "Sure?");
    ScreenModel model;
    model.title = [] { return std::string("Lobby"); };
    model.subtitle = [] { return std::string("List"); };
    // Narrowing the content to this one button is what removes the heading, the fields and the
    // toggle from the second rendering.
    model.content = [&] { return &play; };
    model.overlays = [&] { return std::vector<engine::GameObject*>{&popup}; };
    // Returning nullopt falls back to the widget's own text, which is why "Sure?" is printed
    // unchanged while the button's label is replaced.
    model.readText = [](const engine::ui::Text& text) -> std::optional<std::string> {
        if (text.text() == "Play now") return std::string("read aloud");
        return std::nullopt;
    };
    EXPECT_EQ(RenderScreen(*t.engine, model),
              "=== Lobby / panel List ===\n"
              "  button  Play: read aloud\n"
              "--- popup Box ---\n"
              "  text    caption: Sure?\n");
}

TEST(TerminalScreen, PrintsTheClientsPageAndPopupsWithTheTextsAsAssigned) {
    ClientTest::Client client(ClientTest::HomePageOnly());
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // screen begins without fixing the rest of it.
    EXPECT_EQ(client.Screen().rfind("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n", 0), 0u) << client.Screen();
    // The shaped form is what is drawn; the printer gives the text as it was assigned.
    EXPECT_EQ(client.output().find(Plugins::PersianSupport::PersianText::Fix("خانه")), std::string::npos);
    EXPECT_NE(client.output().find("text    title: خانه\n"), std::string::npos) << client.output();

    // Dropping what was printed so far leaves only the output that the message box causes.
    client.ClearOutput();
    client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->Error("سرور در دسترس نیست", "خطا ", nullptr);
    client.t.Step(2);
    // Printed once when it changed, with the box on top of the page.
    const std::string withBox = client.output();
    EXPECT_NE(withBox.find("--- popup MessageBox ---\n"), std::string::npos) << withBox;
    EXPECT_NE(withBox.find("  text    message: سرور در دسترس نیست\n"), std::string::npos) << withBox;
    EXPECT_NE(withBox.find("  button  button1: باشه\n"), std::string::npos) << withBox;
    EXPECT_EQ(withBox.find("button2"), std::string::npos) << "a hidden button is not listed";
    // Nothing changes during these steps, so the output must still equal the copy taken before
    // them.
    client.t.Step(5);
    EXPECT_EQ(client.output(), withBox) << "an unchanged screen is not printed again";

    // Pressing the box's button closes it after its closing animation.
    ASSERT_TRUE(client.Run({"press button1", "wait 0.5"}));
    EXPECT_EQ(client.Screen().rfind("=== HomePage / panel MainMenuPage ===\n  text    title: خانه\n", 0), 0u) << client.Screen();
    EXPECT_TRUE(client.session->failures().empty());
}

}  // namespace
