// The fonts the renderer draws with have a glyph for everything the Persian shaping puts out:
// the Persian font every letter in each of its joined forms, the lam-alef ligatures and the
// Persian digits and punctuation; the Persian font or its fallback the digits, Latin and the
// punctuation the shaping keeps. The icon font holds every glyph of the picture table.

#include "Plugins/PersianSupport/PersianTextShaping.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/render/Fonts.hpp"
#include "engine/ui/render/SpritePictures.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string Utf8(char32_t c) { return engine::ui::EncodeUtf8({c}); }

TEST(FontCoverage, TheFontsDrawEveryCodePointTheShapingProduces) {
    const auto path = engine::ui::render::FindDefaultFont(false);
    const auto fallbackPath = engine::ui::render::FindFallbackFont(false);
    ASSERT_TRUE(path && fallbackPath) << "no fonts (scripts/setup installs fonts-noto-ui-core, fonts-dejavu-core)";
    EXPECT_NE(path->string().find("NotoSansArabic"), std::string::npos) << "a font made for Persian: " << *path;
    ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(path->c_str(), 32);
    TTF_Font* fallback = TTF_OpenFont(fallbackPath->c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    ASSERT_NE(fallback, nullptr) << TTF_GetError();

    // Every letter alone, first, in the middle and last of a word, and before alef.
    const std::u32string letters =
        U"\u0621\u0622\u0623\u0624\u0625\u0626\u0627\u0628\u0629\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631"
        U"\u0632\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648"
        U"\u0649\u064A\u067E\u0686\u0698\u06A9\u06AF\u06CC";
    std::set<char32_t> produced;
    auto shape = [&](const std::u32string& text) {
        std::vector<char32_t> cps(text.begin(), text.end());
        for (char32_t c : engine::ui::DecodeUtf8(
                 Plugins::PersianSupport::PersianTextShaping::Fix(engine::ui::EncodeUtf8(cps))))
            produced.insert(c);
    };
    const char32_t beh = U'\u0628';
    for (char32_t c : letters) {
        shape({c});
        shape({c, beh});
        shape({beh, c, beh});
        shape({beh, c});
        shape({c, U'\u0627'});
        shape({beh, c, U'\u0622'});
    }
    shape(U"0123456789 ABCxyz !?.,:;()[]{}<>\u00AB\u00BB-_+=/*%#@ \u060C\u061F\u06F0\u06F9");
    ASSERT_GT(produced.size(), 150u);

    std::string missing;
    for (char32_t c : produced) {
        const bool zeroWidth = (c >= 0x200B && c <= 0x200F);
        if (zeroWidth || c == U' ') continue;  // the renderer leaves these out
        const bool arabicScript = c >= 0x0600;
        const bool drawn = TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) ||
                           (!arabicScript && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(c)));
        if (!drawn) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
            missing += code + Utf8(c) + "\n";
        }
    }
    EXPECT_EQ(missing, "");
    // The presentation forms are among what was checked.
    EXPECT_TRUE(produced.count(U'\uFB58'));  // peh, initial
    EXPECT_TRUE(produced.count(U'\uFEFB'));  // lam-alef
    TTF_CloseFont(font);
    TTF_CloseFont(fallback);
}

TEST(FontCoverage, TheIconFontHoldsEveryGlyphOfThePictureTable) {
    const auto path = engine::ui::render::FindIconFont();
    ASSERT_TRUE(path) << "no icon font (scripts/setup installs fonts-materialdesignicons-webfont)";
    ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(path->c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // A sample of every family the table knows, numbered ones across their numbers.
    std::vector<std::string> names = {"game-next", "game-vote-icon-on", "game-mic-icon-off", "game-cooldown",
                                      "game-light", "game-target-on", "game-cover-on", "game-status-query",
                                      "game-mark-like", "crowns/not-supported", "avatars/not-supported",
                                      "roles/role-playing/godfather-icon", "roles/commando/doctor-icon",
                                      "roles/role-playing/serial-killer-icon", "shop/free-video", "gifts/none",
                                      "game-pause"};
    for (int n = 1; n <= 24; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        for (const char* folder : {"avatars/", "badges/icon-", "badges/background-", "stickers/", "gifts/", "shop/"})
            names.push_back(std::string(folder) + number);
    }
    std::string missing;
    for (const auto& name : names) {
        const auto picture = engine::ui::render::PictureOf(name);
        if (!picture) {
            missing += name + " has no picture\n";
            continue;
        }
        if (picture->glyph != 0 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(picture->glyph)))
            missing += name + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(engine::ui::render::UnknownSpriteGlyph)));
    TTF_CloseFont(font);
}

}  // namespace
