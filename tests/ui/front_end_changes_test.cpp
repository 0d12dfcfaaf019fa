// The screen front ends built again from what changed: the kept draw list and the kept
// terminal print must equal a whole new build after every kind of change, and visit anew
// only the changed object, its ancestors and what a moved or restyled object holds.

#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/render/DrawList.hpp"
#include "engine/ui/terminal/Terminal.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace uitest;
using engine::ui::render::CollectDrawList;
using engine::ui::render::DrawListCollector;
using engine::ui::terminal::RenderScreen;
using engine::ui::terminal::ScreenModel;
using engine::ui::terminal::ScreenPrinter;

// A canvas with a list of rows, each a box with a label and a button with its own label, a
// mask with a box inside, and a toggle.
class FrontEndChanges : public UiTest {
protected:
    // The change table below picks rows up to index 11, so this must stay at 12 or more.
    static constexpr int kRows = 12;

    // Pointers into the scene, which owns the objects. The table destroys rows[0].label near its
    // end, so nothing may read that pointer afterwards.
    struct Row {
        Image* box = nullptr;
        Text* label = nullptr;
        Button* button = nullptr;
        Text* buttonLabel = nullptr;
    };

    // Builds the whole scene before a test body runs. The twelve boxes start at 20 + 120 * i and
    // are 100 high, so the last one ends at 1440, inside the 1600 high list, and no two rows
    // touch.
    FrontEndChanges() {
        auto& list = MakeBox(canvasObject(), "list", {0, 0, 1080, 1600}, Color::FromBytes(10, 10, 30));
        listObject = &list.gameObject();
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            Row row;
            row.box = &MakeBox(*listObject, "row" + n, {20, 20.0f + 120.0f * static_cast<float>(i), 1000, 100},
                               Color::FromBytes(40, 40, 80));
            row.label = &MakeLabel(row.box->gameObject(), "label" + n, {10, 10, 600, 80}, "player " + n);
            auto& buttonBox = MakeBox(row.box->gameObject(), "vote" + n, {700, 10, 280, 80}, Color::FromBytes(0, 90, 0));
            row.button = &buttonBox.gameObject().AddComponent<Button>();
            row.buttonLabel = &MakeLabel(buttonBox.gameObject(), "voteLabel" + n, {0, 0, 280, 80}, "vote");
            rows.push_back(row);
        }
        auto& maskBox = MakeBox(canvasObject(), "mask", {100, 1650, 300, 200}, Color::FromBytes(0, 0, 120));
        maskBox.gameObject().AddComponent<RectMask2D>();
        // The box starts 50 left of its mask, so 150 of its 200 units show. A later change moves
        // it to 200, where the mask's right edge at 300 cuts it to 100.
        masked = &MakeBox(maskBox.gameObject(), "masked", {-50, 50, 200, 100}, Color::FromBytes(255, 0, 255));
        auto& toggleBox = MakeBox(canvasObject(), "music", {600, 1700, 100, 100}, Color::white());
        toggle = &toggleBox.gameObject().AddComponent<Toggle>();
        toggle->set_isOn(false);
        Step();
    }

    // Anchors and pivot all at zero make the area's min the position within the parent and its
    // size the label's own size.
    Text& MakeLabel(engine::GameObject& parent, const std::string& name, Rect area, const std::string& shown) {
        auto& rect = MakeRect(parent, name, {0, 0}, {0, 0}, area.size(), area.min(), {0, 0});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.set_text(shown);
        return text;
    }

    // The objects below (and with) `object`.
    static std::size_t Count(const engine::GameObject& object) {
        std::size_t n = 0;
        object.Walk(true, [&](const engine::GameObject&) {
            ++n;
            return true;
        });
        return n;
    }

    engine::GameObject* listObject = nullptr;
    std::vector<Row> rows;
    Image* masked = nullptr;
    Toggle* toggle = nullptr;
    ScreenModel model;  // no page: the whole scene
};

// One collector and one printer live through the whole test, so each result after the first builds
// on what they kept. CollectDrawList and RenderScreen start from nothing and give the value to
// compare with, while rebuiltObjects shows how much work the kept version did.
TEST_F(FrontEndChanges, EachChangeShowsInTheNextListAndPrintAndOnlyItsSubtreeIsVisitedAgain) {
    DrawListCollector collector;
    ScreenPrinter printer;
    collector.Collect(*te.engine);
    printer.Print(*te.engine, model);
    // The canvas, the list, 12 rows of 4 objects, the mask with its box and the toggle: 53, and
    // the first collection has to visit them all.
    const std::size_t all = Count(canvasObject());
    EXPECT_EQ(collector.rebuiltObjects(), all);

    // Nothing changed: nothing is visited again, and the results stay.
    Step();
    const auto listBefore = collector.Collect(*te.engine);
    const auto printBefore = printer.Print(*te.engine, model);
    EXPECT_EQ(collector.rebuiltObjects(), 0u);
    EXPECT_FALSE(collector.mayHaveChanged());
    EXPECT_EQ(printer.rebuiltObjects(), 0u);
    EXPECT_EQ(listBefore, CollectDrawList(*te.engine));
    EXPECT_EQ(printBefore, RenderScreen(*te.engine, model));

    // The canvas, the list, the row and the changed object (a row's own objects: 5).
    const std::size_t aPath = 4;
    // A row is its box, its label, the button and the button's label, so this comes to 1 + 4 + 1 =
    // 6.
    const std::size_t aRow = 1 + Count(rows[0].box->gameObject()) + 1;  // the canvas, the row, the list
    // The two flags are checked both ways: a result that changes where false is written fails as
    // well. mostVisited is only an upper limit.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool showsInList;
        bool showsInPrint;
        std::size_t mostVisited;  // objects each front end visits anew
    };
    // The changes pile up in one scene, so their order counts: row 7's label is hidden before it
    // is shown again, and row 1 moves while it still has the four objects that aRow assumes. The
    // counts in the table are taken now, before any change is applied.
    const Change changes[] = {
        {"a text deep in the tree", [&] { rows[5].label->set_text("player five"); }, true, true, aPath},
        {"a button's label", [&] { rows[6].buttonLabel->set_text("voted"); }, true, true, aPath + 1},
        {"a colour", [&] { rows[2].box->set_color(Color::FromBytes(200, 0, 0)); }, true, false, 3},
        {"a sprite", [&] { rows[3].box->set_sprite("avatars/03"); }, true, false, 3},
        {"a fill", [&] {
             rows[4].box->set_type(ImageType::Filled);
             rows[4].box->set_fillAmount(0.25f);
         }, true, false, 3},
        {"an object hidden", [&] { rows[7].label->gameObject().SetActive(false); }, true, true, aPath},
        {"an object shown again", [&] { rows[7].label->gameObject().SetActive(true); }, true, true, aPath},
        {"an object renamed", [&] { rows[3].label->gameObject().set_name("renamed"); }, true, true, aPath},
        {"a component disabled", [&] { rows[8].label->set_enabled(false); }, true, true, aPath},
        {"a button made unusable", [&] { rows[9].button->set_interactable(false); }, true, true, aPath},
        {"a toggle turned on", [&] { toggle->set_isOn(true); }, false, true, 2},
        {"a parent moved", [&] {
             // Moving the row shifts everything inside it, so the limit is the whole row and not
             // just a path. The print stays equal.
             RectTransform::Of(rows[1].box->gameObject())->set_anchoredPosition({40, 150});
         }, true, false, aRow},
        {"a parent faded", [&] { rows[10].box->gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f); }, true, false, aRow},
        {"a masked child moved", [&] {
             RectTransform::Of(masked->gameObject())->set_anchoredPosition({200, 50});
         }, true, false, 3},
        {"siblings reordered", [&] { rows[11].box->gameObject().SetSiblingIndex(0); }, true, true, 2 + Count(rows[11].box->gameObject())},
        {"an object destroyed", [&] { te.engine->Destroy(rows[0].label->gameObject()); }, true, true, 3},
        {"an object created", [&] { MakeLabel(rows[1].box->gameObject(), "extra", {0, 0, 100, 50}, "new"); }, true, true, aPath},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // Kept by value: the collector and the printer update the results they hold, and a
        // reference could end up compared with itself.
        const auto listBeforeChange = collector.Collect(*te.engine);
        const auto printBeforeChange = printer.Print(*te.engine, model);
        change.apply();
        Step();
        const auto& list = collector.Collect(*te.engine);
        const auto& print = printer.Print(*te.engine, model);
        EXPECT_EQ(list, CollectDrawList(*te.engine));
        EXPECT_EQ(print, RenderScreen(*te.engine, model));
        EXPECT_EQ(list != listBeforeChange, change.showsInList);
        EXPECT_EQ(print != printBeforeChange, change.showsInPrint) << print;
        EXPECT_LE(collector.rebuiltObjects(), change.mostVisited);
        EXPECT_LE(printer.rebuiltObjects(), change.mostVisited);
        // Holds for the toggle too, whose draw list stays equal: the collector still visits it
        // again to find that out.
        EXPECT_GT(collector.rebuiltObjects(), 0u);
    }
}

// A new screen size places everything anew.
TEST_F(FrontEndChanges, ANewScreenSizeCollectsEverything) {
    DrawListCollector collector;
    collector.Collect(*te.engine);
    // The collector already holds a list for the old size, so a kept part that ignored the resize
    // would show up in the comparison.
    Screen::SetResolution(720, 1280);
    Step();
    const auto& list = collector.Collect(*te.engine);
    EXPECT_EQ(list, CollectDrawList(*te.engine));
    EXPECT_EQ(list.width, 720);
    EXPECT_EQ(collector.rebuiltObjects(), Count(canvasObject()));
}

}  // namespace
