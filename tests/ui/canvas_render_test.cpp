// The canvas drawn in memory: what is listed for drawing and in which order, what the pixels
// show (fills, fill amount, right-to-left text, masks, canvas-group alpha), and window input
// reaching the widgets through the event system.

#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"
#include "engine/ui/render/DrawList.hpp"
#include "engine/ui/render/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

using namespace uitest;
using engine::ui::render::CollectDrawList;
using engine::ui::render::DrawItem;
using engine::ui::render::OffscreenCanvas;

class CanvasRender : public UiTest {
protected:
    Image& Box(engine::GameObject& parent, const std::string& name, Rect area, Color color) {
        return MakeBox(parent, name, area, color);
    }
    const DrawItem* Item(const engine::ui::render::DrawList& list, const std::string& name) {
        for (const auto& item : list.items)
            if (item.name == name) return &item;
        return nullptr;
    }
    // The columns (in screen pixels) of a row span that differ from the background.
    static std::pair<int, int> InkColumns(const OffscreenCanvas& canvas, int top, int bottom, int left, int right,
                                          OffscreenCanvas::Pixel background) {
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const auto p = canvas.PixelAt(x, y);
                if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 120) {
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
            }
        return {first, last};
    }
};

TEST_F(CanvasRender, ListsVisibleGraphicsInHierarchyOrderWithScreenRects) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::FromBytes(20, 20, 40));
    auto& panel = Box(canvasObject(), "panel", {100, 200, 400, 300}, Color::FromBytes(200, 0, 0));
    Box(panel.gameObject(), "child", {10, 10, 50, 50}, Color::FromBytes(0, 200, 0));
    Box(canvasObject(), "hidden", {0, 0, 10, 10}, Color::FromBytes(1, 2, 3)).gameObject().SetActive(false);
    Box(canvasObject(), "clear", {0, 0, 10, 10}, Color::clear());
    auto& faded = Box(canvasObject(), "faded", {600, 600, 100, 100}, Color::white());
    faded.gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f);
    Step();
    const auto list = CollectDrawList(*te.engine);
    std::vector<std::string> names;
    for (const auto& item : list.items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"back", "panel", "child", "faded"}));
    const auto* panelItem = Item(list, "panel");
    ASSERT_NE(panelItem, nullptr);
    // y grows downwards on the screen: the panel's bottom at 200 is row 1720.
    EXPECT_EQ(panelItem->rect, (engine::ui::render::PixelRect{100, 1420, 400, 300}));
    EXPECT_FLOAT_EQ(Item(list, "faded")->color.a, 0.5f);
    // Nothing changed, nothing to redraw.
    Step();
    EXPECT_EQ(CollectDrawList(*te.engine), list);
    panel.set_color(Color::FromBytes(0, 0, 200));
    EXPECT_NE(CollectDrawList(*te.engine), list);
}

TEST_F(CanvasRender, PixelsShowFillsFillAmountMasksAndPictures) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black());
    auto& bar = Box(canvasObject(), "bar", {100, 1000, 400, 100}, Color::FromBytes(0, 255, 0));
    bar.set_type(ImageType::Filled);
    bar.set_fillMethod(FillMethod::Horizontal);
    bar.set_fillAmount(0.25f);
    auto& mask = Box(canvasObject(), "mask", {600, 1000, 100, 100}, Color::FromBytes(0, 0, 255));
    mask.gameObject().AddComponent<RectMask2D>();
    Box(mask.gameObject(), "overhang", {-50, 0, 300, 100}, Color::FromBytes(255, 0, 0));
    // A scroll view clips its content to itself.
    auto& view = Box(canvasObject(), "view", {800, 1000, 100, 100}, Color::FromBytes(0, 0, 255));
    view.gameObject().AddComponent<ScrollRect>();
    Box(view.gameObject(), "content", {0, -100, 100, 300}, Color::FromBytes(255, 0, 255));
    // Sprites without files: two avatars, an icon and a name the picture table does not know.
    Box(canvasObject(), "avatar3", {100, 400, 200, 200}, Color::white()).set_sprite("avatars/03");
    Box(canvasObject(), "avatar4", {400, 400, 200, 200}, Color::white()).set_sprite("avatars/04");
    Box(canvasObject(), "next", {700, 400, 200, 200}, Color::white()).set_sprite("game-next");
    Box(canvasObject(), "unknown", {100, 100, 300, 120}, Color::white()).set_sprite("no-such-sprite");
    Step();
    OffscreenCanvas canvas(Screen::width(), Screen::height());
    canvas.Draw(CollectDrawList(*te.engine));
    ASSERT_EQ(canvas.width(), 1080);
    ASSERT_EQ(canvas.height(), 1920);
    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"filled quarter", 150, 870, 0, 255, 0},
        {"beyond the fill amount", 350, 870, 0, 0, 0},
        {"masked child inside", 650, 870, 255, 0, 0},
        {"masked child outside the mask", 560, 870, 0, 0, 0},
        {"masked child past the right edge", 750, 870, 0, 0, 0},
        {"scrolled content inside the view", 850, 870, 255, 0, 255},
        {"scrolled content below the view", 850, 960, 0, 0, 0},
    };
    for (const auto& p : probes) {
        const auto got = canvas.PixelAt(p.x, p.y);
        EXPECT_EQ(std::make_tuple(got.r, got.g, got.b), std::make_tuple(p.r, p.g, p.b)) << p.what;
    }
    // A sprite without a file is its picture: an avatar a disc in its number's colour (the
    // rectangle's corners stay clear), another number another colour, an icon its glyph.
    const auto disc3 = canvas.PixelAt(115, 1420), disc4 = canvas.PixelAt(415, 1420);
    const auto corner = canvas.PixelAt(102, 1322);
    EXPECT_EQ(std::make_tuple(corner.r, corner.g, corner.b), std::make_tuple(0, 0, 0)) << "outside the disc";
    EXPECT_NE(std::make_tuple(disc3.r, disc3.g, disc3.b), std::make_tuple(0, 0, 0));
    EXPECT_NE(std::make_tuple(disc3.r, disc3.g, disc3.b), std::make_tuple(disc4.r, disc4.g, disc4.b));
    const auto glyph = InkColumns(canvas, 1320, 1520, 700, 900, {0, 0, 0});
    EXPECT_GT(glyph.first, 700) << "the icon is drawn";
    EXPECT_LT(glyph.second - glyph.first, 200);
    // A name the table does not know is a small neutral glyph in the middle, never its text.
    const auto unknown = InkColumns(canvas, 1700, 1820, 100, 400, {0, 0, 0});
    EXPECT_GT(unknown.first, 190);
    EXPECT_LT(unknown.second, 310);
}

TEST_F(CanvasRender, ADropdownOpensItsOptionsOnAClickAndTakesTheClickedOne) {
    auto& box = Box(canvasObject(), "month", {300, 900, 400, 100}, Color::FromBytes(43, 50, 69));
    auto& dropdown = box.gameObject().AddComponent<Dropdown>();
    dropdown.set_targetGraphic(&box);
    auto& caption = MakeRect(box.gameObject(), "caption", {0, 0}, {1, 1}).gameObject().AddComponent<Text>();
    caption.set_raycastTarget(false);
    dropdown.set_captionText(&caption);
    std::vector<std::string> options;
    for (int i = 0; i < 40; ++i) options.push_back("option " + std::to_string(i));
    dropdown.AddOptions(options);
    std::vector<int> changes;
    auto changed = dropdown.onValueChanged.SubscribeScoped([&](int v) { changes.push_back(v); });
    Step();

    engine::ui::render::WindowInput input(*te.engine);
    // A left click at the middle of the named object as the canvas draws it.
    auto click = [&](const std::string& name) {
        const auto list = CollectDrawList(*te.engine);
        const DrawItem* drawn = nullptr;
        for (const auto& item : list.items)
            if (item.name == name && item.kind == DrawItem::Kind::Image) drawn = &item;
        ASSERT_NE(drawn, nullptr) << name << " is not drawn";
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(drawn->rect.x + drawn->rect.width / 2);
        event.button.y = static_cast<int>(drawn->rect.y + drawn->rect.height / 2);
        input.Handle(event, *events, Screen::height());
        Step();
        event.type = SDL_MOUSEBUTTONUP;
        input.Handle(event, *events, Screen::height());
        Step(2);
    };

    click("month");
    ASSERT_TRUE(dropdown.expanded());
    ASSERT_NE(dropdown.list(), nullptr);
    // Forty options do not fit one column: every one is drawn, inside the screen, none on another.
    const auto list = CollectDrawList(*te.engine);
    std::vector<engine::ui::render::PixelRect> placed;
    for (const auto& item : list.items)
        if (item.kind == DrawItem::Kind::Image && item.name.rfind("monthOption", 0) == 0) placed.push_back(item.rect);
    ASSERT_EQ(placed.size(), 40u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].x, 0);
        EXPECT_GE(placed[i].y, 0);
        EXPECT_LE(placed[i].right(), 1080);
        EXPECT_LE(placed[i].bottom(), 1920);
        EXPECT_GE(placed[i].height, 48);
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_TRUE(engine::ui::render::PixelRect::Intersect(placed[i], placed[j]).empty()) << i << " " << j;
    }

    click("monthOption27");
    EXPECT_EQ(dropdown.value(), 27);
    EXPECT_EQ(caption.text(), "option 27");
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.list(), nullptr);
    Step();
    for (const auto& item : CollectDrawList(*te.engine).items) EXPECT_EQ(item.name.find("monthOption"), std::string::npos);

    // A click beside the options closes the list and keeps the value.
    click("month");
    ASSERT_TRUE(dropdown.expanded());
    click("monthList");
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.value(), 27);
    EXPECT_EQ(changes, (std::vector<int>{27}));
}

TEST_F(CanvasRender, TabMovesToTheNextUsableFieldAndWrapsAround) {
    std::vector<InputField*> fields;
    for (int i = 0; i < 4; ++i) {
        auto& rect = MakeRect(canvasObject(), "field" + std::to_string(i), {0, 0}, {0, 0}, {400, 80},
                              {100, 1600 - 200 * static_cast<float>(i)}, {0, 0});
        rect.gameObject().AddComponent<Image>();
        fields.push_back(&rect.gameObject().AddComponent<InputField>());
    }
    fields[2]->set_interactable(false);  // skipped
    Step();
    engine::ui::render::WindowInput input(*te.engine);
    auto tab = [&] {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_TAB;
        input.Handle(event, *events, Screen::height());
        Step(2);
    };
    fields[0]->ActivateInputField();
    Step();
    const int expected[] = {1, 3, 0};
    for (int next : expected) {
        tab();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(fields[static_cast<std::size_t>(i)]->isFocused(), i == next) << next << " " << i;
    }
}

TEST_F(CanvasRender, TextsAlignByDirectionAndColour) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black());
    struct Case {
        const char* name;
        const char* text;
        bool rightToLeft;
        HorizontalAlignment alignment;
        bool nearLeft, nearRight;
    };
    // "salam" shaped for a right-to-left component.
    const Case cases[] = {
        {"rtlRight", "\xEF\xBA\xB3\xEF\xBB\xBC\xD9\x85", true, HorizontalAlignment::Right, false, true},
        {"ltrLeft", "Hello", false, HorizontalAlignment::Left, true, false},
        {"rtlCenter", "\xEF\xBA\xB3\xEF\xBB\xBC\xD9\x85", true, HorizontalAlignment::Center, false, false},
    };
    float y = 1700;
    for (const auto& c : cases) {
        auto& rect = MakeRect(canvasObject(), c.name, {0, 0}, {0, 0}, {800, 100}, {100, y}, {0, 0});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.set_text(c.text);
        text.set_fontSize(60);
        text.set_isRightToLeftText(c.rightToLeft);
        text.set_horizontalAlignment(c.alignment);
        text.set_color(Color::FromBytes(255, 255, 0));
        y -= 200;
    }
    Step();
    OffscreenCanvas canvas(Screen::width(), Screen::height());
    canvas.Draw(CollectDrawList(*te.engine));
    int top = 1920 - 1800;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [first, last] = InkColumns(canvas, top, top + 100, 0, 1080, {0, 0, 0});
        ASSERT_GE(first, 100);
        EXPECT_LE(last, 900);
        EXPECT_EQ(first - 100 < 20, c.nearLeft) << first;
        EXPECT_EQ(900 - last < 20, c.nearRight) << last;
        EXPECT_GT(last - first, 80);
        top += 200;
    }
}

// A canvas that drew the screen before and draws only what changed ends with the pixels of a
// canvas that draws the new screen whole, for each kind of change; a small change redraws a
// small place, and an unchanged text is composed once however often it is drawn or faded.
TEST_F(CanvasRender, RedrawingWhatChangedLeavesThePixelsOfAWholeDraw) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::FromBytes(20, 30, 40));
    auto& bar = Box(canvasObject(), "bar", {100, 1500, 800, 40}, Color::FromBytes(0, 200, 0));
    bar.set_type(ImageType::Filled);
    bar.set_fillMethod(FillMethod::Horizontal);
    bar.set_fillAmount(0.5f);
    auto& dial = Box(canvasObject(), "dial", {700, 1100, 200, 200}, Color::FromBytes(200, 200, 0));
    dial.set_type(ImageType::Filled);
    dial.set_fillMethod(FillMethod::Radial360);
    dial.set_fillAmount(0.3f);
    auto& panel = Box(canvasObject(), "panel", {100, 1000, 500, 300}, Color::FromBytes(90, 0, 0));
    auto& mask = Box(canvasObject(), "mask", {100, 300, 300, 200}, Color::FromBytes(0, 0, 120));
    mask.gameObject().AddComponent<RectMask2D>();
    auto& inner = Box(mask.gameObject(), "inner", {-50, 50, 200, 100}, Color::FromBytes(255, 0, 255));
    auto& avatar = Box(canvasObject(), "avatar", {500, 300, 200, 200}, Color::white());
    avatar.set_sprite("avatars/03");
    auto makeText = [&](const char* name, Rect area, const char* shown, bool rightToLeft) -> Text& {
        auto& rect = MakeRect(canvasObject(), name, {0, 0}, {0, 0}, {area.width, area.height}, {area.x, area.y}, {0, 0});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.set_text(shown);
        text.set_fontSize(48);
        text.set_isRightToLeftText(rightToLeft);
        text.set_color(Color::FromBytes(250, 250, 250));
        return text;
    };
    auto& title = makeText("title", {150, 1150, 600, 100}, "Hello <color=#ff8000>table</color>", false);
    auto& timer = makeText("timer", {100, 1560, 300, 80}, "30", false);
    makeText("persian", {400, 1700, 600, 100}, "\xEF\xBA\xB3\xEF\xBB\xBC\xD9\x85", true);
    auto& extra = Box(canvasObject(), "extra", {800, 200, 100, 100}, Color::FromBytes(0, 255, 255));
    extra.gameObject().SetActive(false);
    // A row of small marks apart from each other, more than a draw takes places, as a game
    // state touches every seat.
    std::vector<Image*> marks;
    for (int i = 0; i < 40; ++i)
        marks.push_back(&Box(canvasObject(), "mark", {20.0f + 26.0f * static_cast<float>(i), 1850, 16, 16},
                             Color::FromBytes(200, 200, 200)));
    Step();

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool partial;  // drawn again in part (not whole)
    };
    const Change changes[] = {
        {"a timer bar moves", [&] { bar.set_fillAmount(0.45f); }, true},
        {"a radial fill moves", [&] { dial.set_fillAmount(0.6f); }, true},
        {"a countdown text changes", [&] { timer.set_text("29"); }, true},
        {"a text fades", [&] { title.set_color(Color::FromBytes(250, 250, 250, 128)); }, true},
        {"a panel under a text moves", [&] { RectTransform::Of(panel.gameObject())->set_anchoredPosition({160, 1020}); }, true},
        {"a masked child moves inside its mask", [&] { RectTransform::Of(inner.gameObject())->set_anchoredPosition({100, 40}); }, true},
        {"an object is shown", [&] { extra.gameObject().SetActive(true); }, true},
        {"an object is hidden", [&] { avatar.gameObject().SetActive(false); }, true},
        {"many small places change at once",
         [&] {
             for (auto* mark : marks) mark->set_color(Color::FromBytes(255, 60, 60));
         },
         true},
        {"two overlapping graphics change places", [&] { panel.gameObject().SetSiblingIndex(6); }, false},
    };
    OffscreenCanvas kept(Screen::width(), Screen::height());
    kept.Draw(CollectDrawList(*te.engine));
    const auto& stats = kept.renderer().stats();
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Step();
        const auto list = CollectDrawList(*te.engine);
        const auto partialBefore = stats.partialDraws;
        kept.Draw(list);
        EXPECT_EQ(stats.partialDraws - partialBefore, change.partial ? 1u : 0u);
        if (change.partial) {
            EXPECT_LT(stats.lastRedrawnArea, 1080.0 * 1920.0 / 4);
        }
        OffscreenCanvas whole(Screen::width(), Screen::height());
        whole.Draw(list);
        int differing = 0;
        for (int y = 0; y < whole.height(); y += 1)
            for (int x = 0; x < whole.width(); x += 1) {
                const auto a = kept.PixelAt(x, y), b = whole.PixelAt(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
    // The same list again draws nothing.
    const auto unchangedBefore = stats.unchangedDraws;
    kept.Draw(CollectDrawList(*te.engine));
    EXPECT_EQ(stats.unchangedDraws, unchangedBefore + 1);
    // Drawing and fading a text again composes nothing new.
    const auto composed = stats.textsComposed;
    title.set_color(Color::FromBytes(250, 250, 250, 200));
    Step();
    kept.Draw(CollectDrawList(*te.engine));
    kept.Invalidate();
    kept.Draw(CollectDrawList(*te.engine));
    EXPECT_EQ(stats.textsComposed, composed);
}

// A fill moves the list only when a pixel of it moves: a timer bar's fill changes a little in
// every frame, and the screen would be drawn again in every frame for nothing.
TEST_F(CanvasRender, AFillChangesTheListOnlyWhenAPixelOfItMoves) {
    auto& bar = Box(canvasObject(), "bar", {100, 1500, 114, 6}, Color::FromBytes(0, 200, 0));
    bar.set_type(ImageType::Filled);
    bar.set_fillMethod(FillMethod::Horizontal);
    auto& dial = Box(canvasObject(), "dial", {700, 1100, 40, 40}, Color::FromBytes(200, 200, 0));
    dial.set_type(ImageType::Filled);
    dial.set_fillMethod(FillMethod::Radial360);
    struct Case {
        const char* what;
        Image* image;
        float from, to;
        bool moves;
    };
    const Case cases[] = {
        {"a bar by a fifth of a pixel", &bar, 0.5f, 0.5f + 0.2f / 114, false},
        {"a bar by a pixel", &bar, 0.5f, 0.5f + 1.0f / 114, true},
        {"a bar to its end", &bar, 0.998f, 1.0f, false},
        {"a bar to nothing", &bar, 0.002f, 0.0f, false},
        {"a dial by a fraction of its edge's pixel", &dial, 0.3f, 0.3f + 0.2f / 160, false},
        {"a dial by a few of its edge's pixels", &dial, 0.3f, 0.3f + 3.0f / 160, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.image->set_fillAmount(c.from);
        Step();
        const auto before = CollectDrawList(*te.engine);
        c.image->set_fillAmount(c.to);
        Step();
        EXPECT_EQ(CollectDrawList(*te.engine) != before, c.moves);
    }
    // What is drawn is the fill to the pixel.
    bar.set_fillAmount(0.25f + 0.3f / 114);
    Step();
    OffscreenCanvas canvas(Screen::width(), Screen::height());
    canvas.Draw(CollectDrawList(*te.engine));
    const int filledTo = 100 + 29;  // 28.8 pixels of fill show as 29
    EXPECT_EQ(canvas.PixelAt(filledTo - 1, 417).g, 200);
    EXPECT_EQ(canvas.PixelAt(filledTo, 417).g, 0);
}

// However many different texts pass (a line typed out letter by letter), the text cache
// stays within what the screen shows: half a screen of pixels here, where one text is shown.
TEST_F(CanvasRender, TheTextCacheIsBounded) {
    auto& rect = MakeRect(canvasObject(), "counter", {0, 0}, {0, 0}, {400, 100}, {100, 100}, {0, 0});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.set_fontSize(40);
    OffscreenCanvas canvas(Screen::width(), Screen::height());
    const std::size_t halfScreen = static_cast<std::size_t>(Screen::width()) * static_cast<std::size_t>(Screen::height()) * 2;
    const std::size_t passes = engine::ui::render::CanvasRenderer::kTextCacheEntries + 100;
    for (std::size_t i = 0; i < passes; ++i) {
        text.set_text("count " + std::to_string(i));
        Step();
        canvas.Draw(CollectDrawList(*te.engine));
        ASSERT_LE(canvas.renderer().cachedTexts(), engine::ui::render::CanvasRenderer::kTextCacheEntries);
        ASSERT_LE(canvas.renderer().cachedTextBytes(), halfScreen);
    }
    EXPECT_EQ(canvas.renderer().textCacheLimit(), halfScreen);
    EXPECT_EQ(canvas.renderer().stats().textsComposed, passes);
    // The latest text is still drawn.
    const auto [first, last] = InkColumns(canvas, 1920 - 200, 1920 - 100, 100, 500, {0, 0, 0});
    EXPECT_GE(first, 100);
    EXPECT_GT(last - first, 100);
}

// Texts in many sizes open a font for each size; between draws only the fonts of the sizes
// drawn lately stay open, their glyphs within the glyph cache's bytes. A size drawn again
// after its font was closed draws as it did the first time (no glyph of a closed font kept).
TEST_F(CanvasRender, TheFontsAndGlyphsKeptBetweenDrawsAreBounded) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black());
    auto& rect = MakeRect(canvasObject(), "sized", {0, 0}, {0, 0}, {1000, 400}, {40, 100}, {0, 0});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.set_text("Sized text 0123456789");
    text.set_color(Color::white());
    OffscreenCanvas canvas(Screen::width(), Screen::height());
    const auto& renderer = canvas.renderer();
    auto inkOf = [&](int size) {
        text.set_fontSize(static_cast<float>(size));
        Step();
        canvas.Draw(CollectDrawList(*te.engine));
        EXPECT_LE(renderer.openFonts(), engine::ui::render::CanvasRenderer::kMostOpenFonts) << size;
        EXPECT_LE(renderer.glyphs().bytes(), renderer.glyphs().limitBytes()) << size;
        return InkColumns(canvas, 1920 - 500, 1920 - 100, 0, 1080, {0, 0, 0});
    };
    const auto first = inkOf(30);
    ASSERT_GT(first.second - first.first, 200);
    for (int size = 31; size < 31 + 3 * static_cast<int>(engine::ui::render::CanvasRenderer::kMostOpenFonts); ++size) inkOf(size);
    text.set_text("Sized text 0123456789 ");  // a text not cached, composed anew at the first size
    EXPECT_EQ(inkOf(30), first);
}

// A window smaller than the screen draws the list at its own size: places, masks and texts
// (their tagged sizes too) scaled, and a redraw of what changed leaves the pixels of a whole
// draw at that size.
TEST_F(CanvasRender, AScaledCanvasDrawsTheListAtItsSize) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::FromBytes(20, 30, 40));
    auto& box = Box(canvasObject(), "box", {100, 800, 300, 150}, Color::FromBytes(200, 0, 0));
    auto& mask = Box(canvasObject(), "mask", {600, 800, 200, 200}, Color::FromBytes(0, 0, 120));
    mask.gameObject().AddComponent<RectMask2D>();
    Box(mask.gameObject(), "inner", {-100, 50, 400, 100}, Color::FromBytes(255, 0, 255));
    auto makeText = [&](Rect area, const char* shown) -> Text& {
        auto& rect = MakeRect(canvasObject(), "text", {0, 0}, {0, 0}, {area.width, area.height}, {area.x, area.y}, {0, 0});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.set_text(shown);
        text.set_fontSize(48);
        text.set_color(Color::FromBytes(250, 250, 250));
        return text;
    };
    auto& plain = makeText({100, 1200, 900, 100}, "Hello table 30");
    makeText({100, 1500, 900, 200}, "<size=96>Big</size> text");
    Step();
    const float scale = 0.5f;
    OffscreenCanvas whole(Screen::width(), Screen::height());
    OffscreenCanvas small(Screen::width() / 2, Screen::height() / 2);
    small.SetScale(scale);
    const auto list = CollectDrawList(*te.engine);
    whole.Draw(list);
    small.Draw(list);
    auto same = [](OffscreenCanvas::Pixel a, OffscreenCanvas::Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(small.PixelAt(125, 520), {200, 0, 0}));   // inside the box, scaled
    EXPECT_TRUE(same(small.PixelAt(210, 520), {20, 30, 40}));  // right of it
    EXPECT_TRUE(same(small.PixelAt(350, 510), {255, 0, 255})); // the masked child within its mask
    EXPECT_TRUE(same(small.PixelAt(290, 510), {20, 30, 40}));  // and cut at the mask's edges
    EXPECT_TRUE(same(small.PixelAt(410, 510), {20, 30, 40}));
    // Each text's ink spans about half of what it spans on the whole screen.
    for (const auto& [top, bottom] : {std::pair{600, 740}, std::pair{200, 440}}) {
        SCOPED_TRACE(top);
        const auto [wholeFirst, wholeLast] = InkColumns(whole, top, bottom, 0, 1080, {20, 30, 40});
        const auto [smallFirst, smallLast] = InkColumns(small, top / 2, bottom / 2, 0, 540, {20, 30, 40});
        ASSERT_GT(wholeLast - wholeFirst, 100);
        EXPECT_NEAR(smallFirst, wholeFirst * scale, 4);
        EXPECT_NEAR(smallLast - smallFirst, (wholeLast - wholeFirst) * scale, 8);
    }
    // What changed drawn again at the small size, against a whole draw at it.
    plain.set_text("Hello table 29");
    RectTransform::Of(box.gameObject())->set_anchoredPosition({140, 820});
    Step();
    const auto changed = CollectDrawList(*te.engine);
    const auto partialBefore = small.renderer().stats().partialDraws;
    small.Draw(changed);
    EXPECT_EQ(small.renderer().stats().partialDraws, partialBefore + 1);
    OffscreenCanvas fresh(Screen::width() / 2, Screen::height() / 2);
    fresh.SetScale(scale);
    fresh.Draw(changed);
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (!same(small.PixelAt(x, y), fresh.PixelAt(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(CanvasRender, AClickAtTheButtonsDrawnPlaceReachesItThroughTheEventSystem) {
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black()).set_raycastTarget(false);
    auto& left = Box(canvasObject(), "left", {100, 800, 300, 150}, Color::FromBytes(200, 0, 0));
    auto& right = Box(canvasObject(), "right", {600, 800, 300, 150}, Color::FromBytes(0, 0, 200));
    int leftClicks = 0, rightClicks = 0;
    auto& leftButton = left.gameObject().AddComponent<Button>();
    auto& rightButton = right.gameObject().AddComponent<Button>();
    auto a = leftButton.onClick.SubscribeScoped([&] { ++leftClicks; });
    auto b = rightButton.onClick.SubscribeScoped([&] { ++rightClicks; });
    Step();
    const auto list = CollectDrawList(*te.engine);
    const auto* drawn = Item(list, "right");
    ASSERT_NE(drawn, nullptr);
    const int x = static_cast<int>(drawn->rect.x + drawn->rect.width / 2);
    const int y = static_cast<int>(drawn->rect.y + drawn->rect.height / 2);

    engine::ui::render::WindowInput input(*te.engine);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    EXPECT_FALSE(input.Handle(event, *events, Screen::height()));
    Step();
    event.type = SDL_MOUSEBUTTONUP;
    EXPECT_FALSE(input.Handle(event, *events, Screen::height()));
    Step(2);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);

    // Typed text goes into the focused field, which shows a caret.
    auto& fieldRect = MakeRect(canvasObject(), "field", {0, 0}, {0, 0}, {400, 80}, {100, 400}, {0, 0});
    fieldRect.gameObject().AddComponent<Image>();
    auto& field = fieldRect.gameObject().AddComponent<InputField>();
    auto& shown = MakeRect(fieldRect.gameObject(), "shown", {0, 0}, {1, 1}).gameObject().AddComponent<Text>();
    field.set_textComponent(&shown);
    Step();
    auto caretOf = [&] {
        const auto l = CollectDrawList(*te.engine);
        const auto* t = Item(l, "shown");
        return t && t->text.caret;
    };
    EXPECT_FALSE(caretOf());
    const auto fieldList = CollectDrawList(*te.engine);
    const auto* fieldItem = Item(fieldList, "field");
    ASSERT_NE(fieldItem, nullptr);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(fieldItem->rect.x + 20);
    press.button.y = static_cast<int>(fieldItem->rect.y + 20);
    input.Handle(press, *events, Screen::height());
    press.type = SDL_MOUSEBUTTONUP;
    input.Handle(press, *events, Screen::height());
    Step(2);
    ASSERT_TRUE(field.isFocused());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Ø³Ù");
    input.Handle(typed, *events, Screen::height());
    Step();
    EXPECT_EQ(field.text(), "Ø³Ù");
    EXPECT_TRUE(caretOf());

    // Escape is the back key; closing the window asks to quit.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    input.Handle(key, *events, Screen::height());
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(input.Handle(quit, *events, Screen::height()));
}

// A sprite with a file below the sprites folder draws the file, tinted by the colour; a name
// that would reach outside the folder is never looked up.
TEST_F(CanvasRender, SpritesWithAFileDrawTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("canvas-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "icons");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 128, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (folder / "icons" / "coin.png").c_str()), 0);
    SDL_FreeSurface(surface);

    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::black());
    Box(canvasObject(), "coin", {100, 100, 200, 200}, Color::white()).set_sprite("icons/coin");
    Box(canvasObject(), "tinted", {400, 100, 200, 200}, Color::FromBytes(255, 0, 255)).set_sprite("icons/coin");
    Step();
    engine::ui::render::RenderOptions options;
    options.sprites = folder;
    OffscreenCanvas canvas(Screen::width(), Screen::height(), options);
    canvas.Draw(CollectDrawList(*te.engine));
    const auto plain = canvas.PixelAt(200, 1720);
    EXPECT_EQ(std::make_tuple(plain.r, plain.g, plain.b), std::make_tuple(255, 128, 0));
    const auto tinted = canvas.PixelAt(500, 1720);
    EXPECT_EQ(std::make_tuple(tinted.r, tinted.g, tinted.b), std::make_tuple(255, 0, 0));
    std::filesystem::remove_all(folder);

    using engine::ui::render::CanvasRenderer;
    for (const char* good : {"coin", "icons/coin", "Avatar 3", "a.b-c_d"}) EXPECT_TRUE(CanvasRenderer::IsSafeSpriteName(good)) << good;
    for (const char* bad : {"", "/etc/passwd", "../secret", "icons/../../x", "a//b", "icons/", "a\\b", "x;y"})
        EXPECT_FALSE(CanvasRenderer::IsSafeSpriteName(bad)) << bad;
}

// The window draws once, and again only when what it shows changed.
TEST_F(CanvasRender, TheWindowRedrawsOnlyWhenTheCanvasChanged) {
    // SDL's dummy video driver: a window without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto& image = Box(canvasObject(), "box", {0, 0, 100, 100}, Color::white());
    auto& window = te.engine->persistentScene().CreateObject("Window").AddComponent<engine::ui::render::Window>();
    std::string error;
    if (!window.Open("test", 400, {}, &error)) GTEST_SKIP() << error;
    Step(3);
    EXPECT_EQ(window.draws(), 1);
    image.set_color(Color::FromBytes(10, 20, 30));
    Step(3);
    EXPECT_EQ(window.draws(), 2);
    window.Close();
    unsetenv("SDL_VIDEODRIVER");
}

// Without a graphics device the window shows only the places that changed, scaled from the
// canvas: what it shows then is what showing the whole canvas again shows, and a click lands
// where the window shows the button.
TEST_F(CanvasRender, TheWindowShowsChangedPlacesAsAWholeShowWould) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Box(canvasObject(), "back", {0, 0, 1080, 1920}, Color::FromBytes(20, 30, 40));
    auto& bar = Box(canvasObject(), "bar", {100, 1500, 800, 40}, Color::FromBytes(0, 200, 0));
    bar.set_type(ImageType::Filled);
    bar.set_fillAmount(0.5f);
    auto& panel = Box(canvasObject(), "panel", {301, 1001, 333, 201}, Color::FromBytes(90, 0, 0));
    auto& button = panel.gameObject().AddComponent<Button>();
    int clicks = 0;
    auto clicked = button.onClick.SubscribeScoped([&] { ++clicks; });
    auto& window = te.engine->persistentScene().CreateObject("Window").AddComponent<engine::ui::render::Window>();
    std::string error;
    if (!window.Open("test", 400, {}, &error)) GTEST_SKIP() << error;
    Step(3);
    const SDL_Surface* shown = window.shownPixels();
    ASSERT_NE(shown, nullptr);
    auto pixels = [&] {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < shown->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch);
            out.insert(out.end(), row, row + shown->w);
        }
        return out;
    };
    bar.set_fillAmount(0.37f);
    panel.set_color(Color::FromBytes(250, 250, 0));
    Step(3);
    EXPECT_EQ(window.draws(), 2);
    const auto changed = pixels();
    // The panel's middle in the window (the canvas is scaled to the window's height).
    const double scale = static_cast<double>(shown->h) / Screen::height();
    const int px = static_cast<int>((301 + 333 / 2) * scale), py = static_cast<int>((1920 - 1001 - 201 / 2) * scale);
    EXPECT_EQ(changed[static_cast<std::size_t>(py * shown->w + px)] & 0xffffffu, 0xfafa00u);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Step(3);
    EXPECT_EQ(window.draws(), 3);
    EXPECT_TRUE(pixels() == changed);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = px;
    press.button.y = py;
    SDL_PushEvent(&press);
    Step(2);
    press.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&press);
    Step(3);
    EXPECT_EQ(clicks, 1);
    window.Close();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
