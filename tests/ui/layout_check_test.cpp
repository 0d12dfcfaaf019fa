// The layout check over a small scene: each kind of fault found once with its object, and a
// scene without faults found clean.

#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/render/LayoutCheck.hpp"

#include <algorithm>

namespace {

using namespace uitest;
using engine::ui::render::CheckLayout;
using engine::ui::render::ContrastRatio;

class LayoutCheck : public UiTest {
protected:
    Text& Label(engine::GameObject& parent, const std::string& text, Color color) {
        auto& label = Stretch(parent, parent.name() + "Label").gameObject().AddComponent<Text>();
        label.set_text(text);
        label.set_color(color);
        label.set_raycastTarget(false);
        return label;
    }
    std::vector<std::string> Lines() {
        Step();
        std::vector<std::string> lines;
        for (const auto& f : CheckLayout(*te.engine, {})) lines.push_back(f.Line());
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(LayoutCheck, ContrastFollowsTheStandardsFormula) {
    EXPECT_NEAR(ContrastRatio(Color::white(), Color::black()), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::white(), Color::white()), 1.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::white(), Color::FromBytes(0x3B, 0x6F, 0xE0)), 4.6f, 0.1f);
}

TEST_F(LayoutCheck, FindsEachFaultOnceWithItsObject) {
    MakeBox(canvasObject(), "back", {0, 0, 1080, 1920}, Color::FromBytes(27, 31, 42)).set_raycastTarget(false);
    // Readable: white on the dark page and on the blue button.
    auto& ok = MakeBox(canvasObject(), "ok", {100, 100, 400, 120}, Color::FromBytes(0x3B, 0x6F, 0xE0));
    ok.gameObject().AddComponent<Button>();
    Label(ok.gameObject(), "fine", Color::white());
    // White on white; a half-transparent white over white is no better.
    auto& field = MakeBox(canvasObject(), "field", {100, 400, 800, 120}, Color::white());
    Label(field.gameObject(), "typed", Color::white());
    // A button too small, two that overlap.
    MakeBox(canvasObject(), "tiny", {600, 100, 30, 30}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    MakeBox(canvasObject(), "left", {100, 800, 300, 120}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    MakeBox(canvasObject(), "right", {350, 800, 300, 120}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    // A sprite nobody can draw, and one the picture table knows.
    MakeBox(canvasObject(), "mystery", {100, 1200, 100, 100}, Color::white()).set_sprite("no/such-picture");
    MakeBox(canvasObject(), "avatar", {300, 1200, 100, 100}, Color::white()).set_sprite("avatars/03");

    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "contrast: fieldLabel (1.00:1)",
                           "overlapping targets: Canvas/left (Canvas/right)",
                           "small target: Canvas/tiny (30 x 30)",
                           "sprite without picture: mystery (no/such-picture)",
                       }));
}

// Texts measured in their boxes and placed by their alignment: a line too wide and a wrapped
// text too tall are cut, two texts whose letters meet overlap; texts side by side, or whose
// boxes overlap while their letters do not, are fine.
TEST_F(LayoutCheck, FindsTextsCutByTheirBoxesAndTextsOverLetters) {
    MakeBox(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black()).set_raycastTarget(false);
    const auto label = [&](const char* name, Rect rect, const std::string& text) -> Text& {
        auto& box = MakeBox(canvasObject(), name, rect, Color::clear());
        box.set_raycastTarget(false);
        return Label(box.gameObject(), text, Color::white());
    };
    label("wide", {100, 100, 100, 60}, "abcdefghij");  // 10 letters of half the size: 180 wide
    label("tall", {100, 300, 600, 50}, "one two three four five six seven eight nine ten eleven twelve")
        .set_enableWordWrapping(true);
    label("first", {100, 600, 400, 60}, "first text").set_horizontalAlignment(HorizontalAlignment::Right);
    label("second", {300, 600, 400, 60}, "second");  // its letters start where the first's end
    label("near", {100, 900, 400, 60}, "near").set_horizontalAlignment(HorizontalAlignment::Right);
    label("far", {300, 900, 400, 60}, "far").set_horizontalAlignment(HorizontalAlignment::Right);
    label("fits", {100, 1200, 400, 100}, "fits on two lines").set_enableWordWrapping(true);
    // Two texts over each other, the second on a solid panel that hides the first.
    label("hidden", {100, 1500, 400, 60}, "hidden below");
    Label(MakeBox(canvasObject(), "panel", {80, 1480, 500, 100}, Color::FromBytes(40, 40, 40)).gameObject(), "on top",
          Color::white());

    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "clipped text: tallLabel (one two three four five six seven eight nine ten eleven twelve)",
                           "clipped text: wideLabel (abcdefghij)",
                           "overlapping texts: firstLabel (secondLabel)",
                       }));
}

TEST_F(LayoutCheck, TargetsInsideOneAnotherOrOffTheScreenOrUnusableAreNotFaults) {
    MakeBox(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black()).set_raycastTarget(false);
    auto& outer = MakeBox(canvasObject(), "outer", {100, 100, 600, 300}, Color::FromBytes(90, 90, 90));
    outer.gameObject().AddComponent<Button>();
    MakeTarget(outer.gameObject(), "inner", {10, 10, 100, 100}).gameObject().AddComponent<Button>();
    // A sibling drawn wholly within the outer target's rectangle: a button on a card.
    MakeBox(canvasObject(), "onCard", {550, 300, 100, 80}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    MakeBox(canvasObject(), "away", {2000, 100, 10, 10}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    auto& off = MakeBox(canvasObject(), "off", {600, 150, 10, 10}, Color::FromBytes(90, 90, 90)).gameObject().AddComponent<Button>();
    off.set_interactable(false);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
}

// A control is covered when what lies topmost at its centre hands a tap to another handler:
// a picture drawn over a card's transparent tap area, a sibling button. A label that hands its
// tap up to its own button, a page under an open dialog's backdrop and a cell scrolled out of
// its list's viewport are not covered.
TEST_F(LayoutCheck, FindsControlsCoveredAtTheirCentre) {
    const Color grey = Color::FromBytes(90, 90, 90);
    MakeBox(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black()).set_raycastTarget(false);
    // A card: its tap area is transparent and a picture is drawn over it.
    auto& card = MakeRect(canvasObject(), "card", {0, 0}, {0, 0}, {300, 300}, {100, 100}, {0, 0});
    MakeBox(card.gameObject(), "cardButton", {0, 0, 300, 300}, Color::clear()).gameObject().AddComponent<Button>();
    MakeBox(card.gameObject(), "picture", {50, 50, 200, 200}, Color::white());
    // A button drawn under another one, wholly.
    MakeBox(canvasObject(), "under", {500, 100, 200, 200}, grey).gameObject().AddComponent<Button>();
    MakeBox(canvasObject(), "over", {450, 50, 300, 300}, grey).gameObject().AddComponent<Button>();
    // A button whose label takes the tap and hands it to the button.
    auto& labelled = MakeBox(canvasObject(), "labelled", {100, 500, 400, 120}, Color::FromBytes(0x3B, 0x6F, 0xE0));
    labelled.gameObject().AddComponent<Button>();
    Label(labelled.gameObject(), "ok", Color::white()).set_raycastTarget(true);
    // A list whose second cell is scrolled out of its viewport, under the header drawn after it.
    auto& viewport = MakeTarget(canvasObject(), "viewport", {100, 700, 400, 200});
    viewport.set_raycastTarget(false);
    viewport.gameObject().AddComponent<RectMask2D>();
    MakeBox(viewport.gameObject(), "cellA", {0, 50, 400, 100}, grey).gameObject().AddComponent<Button>();
    MakeBox(viewport.gameObject(), "cellB", {0, 250, 400, 100}, grey).gameObject().AddComponent<Button>();
    MakeBox(canvasObject(), "header", {100, 900, 400, 200}, grey);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "covered control: Canvas/card/cardButton (Canvas/card/picture)",
                           "covered control: Canvas/under (Canvas/over)",
                       }));

    // An open dialog over the page: its backdrop and panel lie over every page control on
    // purpose; its own button is reachable; a button covered inside the dialog still counts.
    // The backdrop closes the dialog on a tap beside the panel: a control, though not at its
    // middle, where the panel lies.
    auto& dialog = Stretch(canvasObject(), "dialog");
    auto& backdrop = MakeBox(dialog.gameObject(), "backdrop", {0, 0, 1080, 1920}, Color{0, 0, 0, 0.6f});
    backdrop.gameObject().AddComponent<Button>();
    MakeBox(dialog.gameObject(), "panel", {80, 80, 900, 900}, grey);
    MakeBox(dialog.gameObject(), "confirm", {200, 1100, 400, 120}, grey).gameObject().AddComponent<Button>();
    MakeBox(dialog.gameObject(), "hidden", {700, 1100, 200, 120}, grey).gameObject().AddComponent<Button>();
    MakeBox(dialog.gameObject(), "sticker", {700, 1100, 200, 120}, Color::white());
    EXPECT_EQ(Lines(), std::vector<std::string>{"covered control: Canvas/dialog/hidden (Canvas/dialog/sticker)"});
}

}  // namespace
