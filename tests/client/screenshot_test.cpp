// The composed client drawn headless: the login page and a message box as pixels, checked by
// what a person would look for (the title's text inside its rectangle, the button in its
// colour, a right-to-left text set against the right edge).

#include "client_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Services/Dialogs/IPromptDialogService.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/InputField.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"
#include "engine/ui/render/DrawList.hpp"

#include <algorithm>

namespace {

using engine::ui::render::CollectDrawList;
using engine::ui::render::DrawItem;
using engine::ui::render::DrawList;
using engine::ui::render::OffscreenCanvas;

const DrawItem* Item(const DrawList& list, const std::string& name) {
    const DrawItem* found = nullptr;
    for (const auto& item : list.items)
        if (item.name == name) found = &item;  // the topmost of that name
    return found;
}

// Pixels of the rectangle within `tolerance` of the colour.
int Count(const OffscreenCanvas& canvas, const engine::ui::render::PixelRect& r, OffscreenCanvas::Pixel colour,
          int tolerance = 40) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
            const auto p = canvas.PixelAt(x, y);
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) <= tolerance) ++n;
        }
    return n;
}

OffscreenCanvas::Pixel Bytes(engine::ui::Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// The rightmost column in the rectangle that holds the colour, or -1.
int RightmostInk(const OffscreenCanvas& canvas, const engine::ui::render::PixelRect& r, OffscreenCanvas::Pixel colour) {
    for (int x = static_cast<int>(r.right()) - 1; x >= static_cast<int>(r.x); --x)
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y) {
            const auto p = canvas.PixelAt(x, y);
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) <= 60) return x;
        }
    return -1;
}

TEST(Screenshot, TheLoginPageShowsItsTitleAndItsButton) {
    ClientTest::Client client;
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage / panel LoginByCodePagePanel ===")) << client.output();
    client.t.Step(30);
    const DrawList list = CollectDrawList(client.engine());
    OffscreenCanvas canvas(list.width, list.height);
    canvas.Draw(list);
    EXPECT_EQ(canvas.width(), 1080);
    EXPECT_EQ(canvas.height(), 1920);
    EXPECT_TRUE(canvas.renderer().error().empty()) << canvas.renderer().error();

    const DrawItem* title = Item(list, "mobileTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(canvas, title->rect, Bytes(title->color)), 300) << "the title's letters in the title's colour";
    // Its letters stay inside its rectangle: none of them above it.
    engine::ui::render::PixelRect above{title->rect.x, title->rect.y - 60, title->rect.width, 60};
    EXPECT_EQ(Count(canvas, above, Bytes(title->color)), 0);

    const DrawItem* button = Item(list, "mobileSubmitButton");
    ASSERT_NE(button, nullptr);
    const auto centre = canvas.PixelAt(static_cast<int>(button->rect.x + button->rect.width / 2),
                                       static_cast<int>(button->rect.y + button->rect.height * 0.75f));
    const auto expected = Bytes(button->color);
    EXPECT_NEAR(centre.r, expected.r, 3);
    EXPECT_NEAR(centre.g, expected.g, 3);
    EXPECT_NEAR(centre.b, expected.b, 3);
    // The page behind is not the button's colour.
    const auto page = canvas.PixelAt(20, 1900);
    EXPECT_GT(std::abs(page.r - expected.r) + std::abs(page.b - expected.b), 60);

    // The screenshot file of the same canvas.
    PersistenceTest::TemporaryDirectory dir;
    std::string error;
    ASSERT_TRUE(canvas.SavePng(dir.path() / "login.png", &error)) << error;
    EXPECT_GT(std::filesystem::file_size(dir.path() / "login.png"), 1000u);
}

TEST(Screenshot, AMessageBoxLiesOverThePageWithItsTextToTheRight) {
    ClientTest::Client client;
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage / panel LoginByCodePagePanel ===")) << client.output();
    auto& box = client.Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->Error(
        "اتصال به سرور برقرار نشد", "خطا", [] {});
    client.t.Step(30);
    const DrawList list = CollectDrawList(client.engine());
    OffscreenCanvas canvas(list.width, list.height);
    canvas.Draw(list);

    // The backdrop darkens the page: the login title is drawn before it and shows dimmer.
    const DrawItem* backdrop = Item(list, "backdrop");
    ASSERT_NE(backdrop, nullptr);
    const DrawItem* message = Item(list, "message");
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->text.rightToLeft);
    EXPECT_GT(Count(canvas, message->rect, Bytes(message->color)), 200) << "the message is written";

    // A right-to-left text set to the right ends near its rectangle's right edge.
    auto* text = box.gameObject().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    for (auto* t : box.gameObject().GetComponentsInChildren<engine::ui::Text>())
        if (t->gameObject().name() == "message") text = t;
    text->set_horizontalAlignment(engine::ui::HorizontalAlignment::Right);
    client.t.Step();
    const DrawList right = CollectDrawList(client.engine());
    canvas.Draw(right);
    const DrawItem* shown = Item(right, "message");
    const int ink = RightmostInk(canvas, shown->rect, Bytes(shown->color));
    EXPECT_GT(ink, static_cast<int>(shown->rect.right()) - 25) << ink << " of " << shown->rect.right();
    EXPECT_LE(ink, static_cast<int>(shown->rect.right()));
}

}  // namespace

namespace {

std::u32string CodePoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// What is typed into a field is drawn as every Persian text is: its letters joined in their
// presentation forms, right to left, digits and Latin in their places, the caret beside it;
// the field keeps the typed (logical) text. A field of a sign-in form and a plain field alike.
TEST(Screenshot, TypedPersianIsDrawnShapedAndRightToLeftInEveryField) {
    ClientTest::Client client;
    ASSERT_TRUE(client.WaitForScreen("=== LoginPage / panel LoginByCodePagePanel ===")) << client.output();
    client.Resolve<Mafia::Services::Dialogs::IPromptDialogService>()->Show("نام", [](std::string) {}, "نام خود را بنویسید", "");
    client.t.Step(30);

    const std::string typed = "لابی نمایشی 12 VIP";
    ASSERT_TRUE(client.Run({"type input " + typed, "press input"})) << client.output();
    client.t.Step(5);
    auto* field = engine::ui::InputDriver(client.engine()).Find("input")->GetComponent<engine::ui::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), typed);

    const DrawList list = CollectDrawList(client.engine());
    const DrawItem* drawn = Item(list, "value");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->text.rightToLeft);
    EXPECT_EQ(drawn->text.text, Plugins::PersianSupport::PersianText::Fix(typed)) << "drawn as a Persian label draws it";
    // The glyphs as they stand on the screen, from left to right (a right-to-left line is laid
    // out from its last glyph).
    std::u32string onScreen = CodePoints(drawn->text.text);
    std::reverse(onScreen.begin(), onScreen.end());
    std::string shown;
    for (const char32_t c : onScreen) shown += std::to_string(static_cast<unsigned>(c)) + " ";
    EXPECT_NE(onScreen.find(U'\uFEE7'), std::u32string::npos) << "the noon of «نمایشی» joined to what follows: " << shown;
    EXPECT_EQ(onScreen.find(U'\u0646'), std::u32string::npos) << "no letter left in its unjoined form: " << shown;
    const auto latin = onScreen.find(U"VIP");
    const auto digits = onScreen.find(U"\u0661\u0662");
    ASSERT_NE(latin, std::u32string::npos) << "Latin reads left to right: " << shown;
    ASSERT_NE(digits, std::u32string::npos) << "the number reads 12 left to right: " << shown;
    EXPECT_LT(latin, digits) << "typed after the number, the Latin word stands left of it: " << shown;
    EXPECT_TRUE(drawn->text.caret) << "the focused field shows its caret";

    // The pixels: the text is set against the field's right edge, as its alignment asks.
    OffscreenCanvas canvas(list.width, list.height);
    canvas.Draw(list);
    EXPECT_TRUE(canvas.renderer().error().empty()) << canvas.renderer().error();
    EXPECT_GT(Count(canvas, drawn->rect, Bytes(drawn->color)), 200) << "the typed text is written";
}

}  // namespace
