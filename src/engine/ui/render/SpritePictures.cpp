/*
 * Turns a sprite name into a description of a simple picture: a shape, an icon glyph, colours and
 * a scale, with no pixels involved. A lookup first tries the whole name in a table of fixed
 * entries, which is built on first use and only read afterwards. A name that is not there is
 * judged by the folder before its first slash, and the number at its end picks a colour and a
 * glyph from short lists, wrapping round when it is too large. The same name therefore gives the
 * same picture on each call, and a name that neither step knows gives none.
 */
#include "engine/ui/render/SpritePictures.hpp"

#include <array>
#include <charconv>
#include <map>
#include <string>

namespace engine::ui::render {

namespace {

using Shape = SpritePicture::Shape;

// Code points of the Material Design icon font (1.6).
namespace Icon {
// These all lie in Unicode's private use area (U+E000 to U+F8FF), so they show the intended
// picture only when drawn with this icon font.
constexpr char32_t Account = 0xF004, AccountStar = 0xF017,
                   Check = 0xF12C, Close = 0xF156, Coin = 0xF178, Crown = 0xF1A5, Crosshairs = 0xF1A4,
                   Diamond = 0xF1C8, Emoticon = 0xF1F2, EmoticonCool = 0xF1F3, EmoticonDevil = 0xF1F4,
                   EmoticonHappy = 0xF1F5, EmoticonSad = 0xF1F8, EmoticonTongue = 0xF1F9, Eye = 0xF208,
                   EyeOff = 0xF209, Flash = 0xF241, Gavel = 0xF29B, Ghost = 0xF2A0, Gift = 0xF2A1,
                   Heart = 0xF2D1, Help = 0xF2D7, Hexagon = 0xF2D8, HumanChild = 0xF2E7,
                   Lightbulb = 0xF335, Lock = 0xF33E, Magnify = 0xF349, Microphone = 0xF36C,
                   MicrophoneOff = 0xF36D, Owl = 0xF3D2, Pause = 0xF3E4, Pig = 0xF401, Play = 0xF40A,
                   Shield = 0xF498, ShieldOutline = 0xF499, SkipNext = 0xF4AD, Star = 0xF4CE,
                   Sword = 0xF4E5, ThumbDown = 0xF511, ThumbUp = 0xF513, Tie = 0xF519,
                   Timer = 0xF51B, TimerSand = 0xF51F, Trophy = 0xF538, Sticker = 0xF5D0, Incognito = 0xF5F9,
                   Cards = 0xF638, Face = 0xF643, FaceProfile = 0xF644, HumanFemale = 0xF649,
                   HumanMale = 0xF64D, Cat = 0xF11B, Duck = 0xF1E5, Cow = 0xF19A, ScaleBalance = 0xF5D1,
                   PlayCircle = 0xF40C, CloseCircle = 0xF159, WeatherSunny = 0xF599, WeatherNight = 0xF594,
                   AccountCardDetails = 0xF5D2, ChevronLeft = 0xF141, ChevronRight = 0xF142, Flag = 0xF23B,
                   ToggleSwitch = 0xF521, ToggleSwitchOff = 0xF522;
}

// Channels are given as 0 to 255 and are not clamped; alpha is opaque unless passed, so 90 becomes
// about 0.35.
constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

constexpr Color Grey = Rgb(0x90, 0x9A, 0xA8);
constexpr Color Gold = Rgb(0xFF, 0xC1, 0x07);
// The three side colours are shared by the role card panels in the table and the discs of the
// "roles" folder, so a change here keeps both in step.
constexpr Color CitizenBlue = Rgb(0x1E, 0x63, 0xB5);
constexpr Color MafiaRed = Rgb(0xB7, 0x1C, 0x1C);
constexpr Color IndependentAmber = Rgb(0x8D, 0x5A, 0x0B);

// The scale is the only size given, and the backing stays clear. The layout check therefore never
// counts a glyph as a fill behind a text.
SpritePicture GlyphOf(char32_t glyph, Color color, float scale = 0.8f) {
    return {Shape::Glyph, glyph, color, Color::clear(), scale};
}
// Panel is the one shape the layout check takes as filling its whole rectangle. Turning a panel
// into another shape changes which colour a text over it is measured against, and whether it hides
// letters beneath.
SpritePicture PanelOf(Color color) { return {Shape::Panel, 0, color, Color::clear(), 0}; }
// The backing comes first here, while the structure holds the glyph's colour before the backing;
// both are colours, so the compiler won't notice a swap. A glyph of 0 asks for a plain disc.
SpritePicture DiscOf(Color back, char32_t glyph, Color color = Color::white()) {
    return {Shape::Disc, glyph, color, back, 0.62f};
}

// Twelve colours far apart in hue, dark enough for white on them.
constexpr std::array<Color, 12> Palette = {
    Rgb(0xC6, 0x28, 0x28), Rgb(0xAD, 0x14, 0x57), Rgb(0x6A, 0x1B, 0x9A), Rgb(0x45, 0x27, 0xA0),
    Rgb(0x28, 0x35, 0x93), Rgb(0x15, 0x65, 0xC0), Rgb(0x00, 0x69, 0x7C), Rgb(0x00, 0x79, 0x6B),
    Rgb(0x2E, 0x7D, 0x32), Rgb(0x8A, 0x5A, 0x00), Rgb(0xBF, 0x36, 0x0C), Rgb(0x4E, 0x34, 0x2E),
};
// The order matters in this list and the ones below: a number selects by position, so inserting or
// moving an entry changes the picture of existing names.
constexpr std::array<char32_t, 12> Figures = {
    Icon::Account,      Icon::Face,          Icon::HumanMale,     Icon::HumanFemale, Icon::EmoticonCool,
    Icon::Tie,          Icon::Ghost,         Icon::FaceProfile,   Icon::Owl,         Icon::Cat,
    Icon::EmoticonHappy, Icon::HumanChild,
};
constexpr std::array<char32_t, 12> Badges = {
    Icon::Star,  Icon::Shield, Icon::Sword, Icon::Crown, Icon::Heart, Icon::Flash,
    Icon::Trophy, Icon::Diamond, Icon::Eye, Icon::Lock, Icon::Gavel, Icon::Cards,
};
constexpr std::array<char32_t, 12> Stickers = {
    Icon::Emoticon,      Icon::EmoticonHappy, Icon::EmoticonCool, Icon::EmoticonSad, Icon::EmoticonTongue,
    Icon::EmoticonDevil, Icon::Heart,         Icon::ThumbUp,      Icon::ThumbDown,   Icon::Ghost,
    Icon::Duck,          Icon::Pig,
};
constexpr std::array<char32_t, 6> Gifts = {Icon::Gift, Icon::Heart, Icon::Star, Icon::Diamond, Icon::Trophy, Icon::Cow};

// The number a name ends with ("avatars/07" is 7); none for a name without one.
std::optional<unsigned> TrailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    // At most six digits are accepted, so the value stays below 1000000 and the small offsets
    // added to it later cannot overflow. A longer run counts as no number at all rather than being
    // cut short.
    if (start == name.size() || name.size() - start > 6) return std::nullopt;
    unsigned value = 0;
    // The result needs no check, as the range holds one to six decimal digits. Leading zeros are
    // harmless: "07" reads as 7.
    std::from_chars(name.data() + start, name.data() + name.size(), value);
    return value;
}

// Returns a reference into the list, so the list must outlive the use of the result; the ones
// passed here are constants of the file.
template <std::size_t N, class T>
const T& Pick(const std::array<T, N>& list, std::optional<unsigned> number) {
    // Wraps round the list, so any number is in range: 14 in a list of 12 gives entry 2. Without a
    // number the first entry is taken.
    return list[number ? *number % N : 0];
}

// Role sides by the role's file name, for every mode: mafia, independent, else citizen. The
// names are the pictures of the role catalogue; a name means one side in every mode.
enum class Side { Citizen, Mafia, Independent };
Side SideOfRole(std::string_view role) {
    // The size must match the names given. A larger one would leave empty entries at the end, and
    // those would match an empty role name.
    static const std::array<std::string_view, 18> mafia = {
        "godfather", "immune-godfather", "role-guesser", "converter",   "mafia-strongman", "silencer",
        "fraudster", "tailor",           "saboteur",     "mafia-doctor", "yakuza",          "mafia",
        "roleblocker", "exploder",       "spy",          "traitor",     "hostage-taker",   "nato"};
    static const std::array<std::string_view, 2> independent = {"serial-killer", "nostradamus"};
    // The suffix goes before the comparison, so "spy-icon" and "spy" give the same side. What is
    // left must match a listed name exactly.
    if (role.ends_with("-icon")) role.remove_suffix(5);
    for (auto m : mafia)
        if (role == m) return Side::Mafia;
    for (auto i : independent)
        if (role == i) return Side::Independent;
    // A name in neither list lands here, so a new mafia or independent role shows as a citizen
    // until it is listed above.
    return Side::Citizen;
}

// The transparent comparison (std::less<>) lets a string_view be looked up without building a
// string. The table is a local static, so it is filled once, on the first call, and the reference
// stays valid afterwards.
const std::map<std::string, SpritePicture, std::less<>>& Named() {
    static const std::map<std::string, SpritePicture, std::less<>> table = [] {
        const Color green = Rgb(0x43, 0xA0, 0x47), red = Rgb(0xE5, 0x39, 0x35), offGrey = Rgb(0x54, 0x5E, 0x6B);
        std::map<std::string, SpritePicture, std::less<>> t;
        // The table's footer and seat marks: a coloured backing ("-bg-") and a glyph ("-icon-").
        struct Pair {
            const char* name;
            char32_t glyph;
            Color on;
        };
        const Pair pairs[] = {
            {"vote", Icon::Gavel, Rgb(0xC6, 0x28, 0x28)},
            {"defense-vote", Icon::ScaleBalance, Rgb(0x6A, 0x1B, 0x9A)},
            {"challenge", Icon::Sword, Rgb(0xE6, 0x51, 0x00)},
            {"interrogator-vote", Icon::Magnify, Rgb(0x45, 0x27, 0xA0)},
            {"status-query", Icon::Help, Rgb(0x00, 0x69, 0x7C)},
            {"mic", Icon::Microphone, Rgb(0x2E, 0x7D, 0x32)},
        };
        for (const auto& p : pairs) {
            // Each pair makes four entries: "vote" gives "game-vote-bg-on", "game-vote-bg-off",
            // "game-vote-icon-on" and "game-vote-icon-off". Only the "on" backing has a colour of
            // its own.
            const std::string base = std::string("game-") + p.name;
            t[base + "-bg-on"] = PanelOf(p.on);
            t[base + "-bg-off"] = PanelOf(offGrey);
            t[base + "-icon-on"] = GlyphOf(p.glyph, Color::white(), 0.7f);
            t[base + "-icon-off"] = GlyphOf(p.glyph, Grey, 0.7f);
        }
        // Replaces the plain microphone the loop has just stored under this name, so it must stay
        // after the loop.
        t["game-mic-icon-off"] = GlyphOf(Icon::MicrophoneOff, Grey, 0.7f);
        t["game-status-query"] = GlyphOf(Icon::Help, Color::white());
        t["game-next"] = GlyphOf(Icon::SkipNext, Color::white());
        t["game-cover-on"] = GlyphOf(Icon::Shield, green);
        t["game-cover-off"] = GlyphOf(Icon::ShieldOutline, Grey);
        t["game-target-on"] = GlyphOf(Icon::Crosshairs, red);
        t["game-target-off"] = GlyphOf(Icon::Crosshairs, Grey);
        t["game-cancel-on"] = GlyphOf(Icon::CloseCircle, red);
        t["game-cancel-off"] = GlyphOf(Icon::CloseCircle, Grey);
        t["game-cooldown"] = GlyphOf(Icon::TimerSand, Gold);
        t["game-countdown"] = GlyphOf(Icon::Timer, Color::white());
        t["game-light"] = GlyphOf(Icon::Lightbulb, Gold, 0.5f);
        t["game-day"] = GlyphOf(Icon::WeatherSunny, Gold);
        t["game-night"] = GlyphOf(Icon::WeatherNight, Rgb(0x90, 0xCA, 0xF9));
        t["game-role-card"] = GlyphOf(Icon::AccountCardDetails, Color::white());
        // The role card's steps, as a right-to-left reader turns pages: the next to the left.
        t["game-role-next"] = GlyphOf(Icon::ChevronLeft, Color::white());
        t["game-role-back"] = GlyphOf(Icon::ChevronRight, Color::white());
        // A seat's challenge mark: asked for, accepted, or not to be asked.
        t["challenge"] = GlyphOf(Icon::Sword, Rgb(0xE6, 0x51, 0x00));
        t["challenge_accepted"] = GlyphOf(Icon::Sword, green);
        t["challenge_inactive"] = GlyphOf(Icon::Sword, Grey);
        t["game-reported"] = GlyphOf(Icon::Flag, Rgb(0xE5, 0x39, 0x35), 0.9f);  // a player reported in a game
        t["game-report"] = GlyphOf(Icon::Flag, Color::white(), 0.7f);  // a seat's report button
        // A ring has no glyph; its colour is that of the ring itself.
        t["game-speaking"] = {Shape::Ring, 0, Gold, Color::clear(), 0};  // round the speaker's avatar
        t["game-sticker"] = GlyphOf(Icon::Sticker, Color::white());
        t["game-roles-show"] = GlyphOf(Icon::Eye, Color::white());
        t["game-roles-hide"] = GlyphOf(Icon::EyeOff, Color::white());
        t["game-resume"] = GlyphOf(Icon::Play, Color::white());
        t["game-pause"] = GlyphOf(Icon::Pause, Color::white());
        t["game-protections"] = GlyphOf(Icon::ShieldOutline, Color::white());
        t["game-like"] = GlyphOf(Icon::ThumbUp, green);
        t["game-dislike"] = GlyphOf(Icon::ThumbDown, red);
        t["game-mark-like"] = GlyphOf(Icon::ThumbUp, Color::white(), 0.6f);
        // A plain disc without a glyph: the thumb is a separate sprite, "game-mark-like".
        t["game-mark-like-bg"] = DiscOf(green, 0);
        t["game-mark-dislike"] = GlyphOf(Icon::ThumbDown, Color::white(), 0.6f);
        t["game-mark-dislike-bg"] = DiscOf(red, 0);
        t["game-mark-voted"] = GlyphOf(Icon::Check, Color::white());
        t["game-mark-vote-count"] = DiscOf(Rgb(0xC6, 0x28, 0x28), 0);
        t["game-interrogated"] = GlyphOf(Icon::Magnify, Gold);
        t["result/microphone-open"] = GlyphOf(Icon::Microphone, green);
        t["result/microphone-closed"] = GlyphOf(Icon::MicrophoneOff, Grey);
        // The mafia's chosen night action in its dialog.
        t["MafiaActionActive"] = PanelOf(Rgb(0x8E, 0x1B, 0x1B));
        t["gender_active"] = PanelOf(Rgb(0x15, 0x65, 0xC0));
        t["gender_inactive"] = PanelOf(Rgb(0x3A, 0x42, 0x50));
        // The role card: its background, shadow and title band in the side's colour.
        const std::pair<const char*, Color> sides[] = {
            {"citizen", CitizenBlue}, {"mafia", MafiaRed}, {"independent", IndependentAmber}};
        for (const auto& [side, colour] : sides) {
            t[std::string("role-card-") + side] = PanelOf(colour);
            t[std::string("role-shadow-") + side] = PanelOf(Rgb(0, 0, 0, 90));
            Color band = colour;
            // The entry is kept though it shows nothing: the name still resolves to a picture, so
            // the layout check does not report it as missing, and blending it at alpha 0 leaves
            // the colour beneath unchanged.
            band.a = 0.0f;  // the title itself is the role's name, written over it
            t[std::string("role-title-") + side] = PanelOf(band);
        }
        t["lobby-ready"] = GlyphOf(Icon::Check, green);
        t["switch-on"] = GlyphOf(Icon::ToggleSwitch, green);
        t["switch-off"] = GlyphOf(Icon::ToggleSwitchOff, Grey);
        t["setup-type-active"] = PanelOf(Rgb(0x15, 0x65, 0xC0));
        t["setup-type-inactive"] = PanelOf(Rgb(0x2B, 0x32, 0x45));
        t["lobby-not-ready"] = GlyphOf(Icon::TimerSand, Grey);
        t["dialog-close"] = GlyphOf(Icon::Close, Color::white(), 0.7f);
        // Without this entry the "gifts" folder rule would answer with the same gift glyph in a
        // palette colour instead of grey.
        t["gifts/none"] = GlyphOf(Icon::Gift, Grey);
        t["shop/free-video"] = GlyphOf(Icon::PlayCircle, Gold);
        return t;
    }();
    return table;
}

}  // namespace

// The table is asked before the folder rules, so a full name such as "shop/free-video" can
// override its folder. The picture is returned as a copy, which a caller may change without
// touching the table.
std::optional<SpritePicture> PictureOf(std::string_view sprite) {
    const auto& named = Named();
    if (auto it = named.find(sprite); it != named.end()) return it->second;
    const auto number = TrailingNumber(sprite);
    const auto slash = sprite.find('/');
    // A name without a folder is known only through the table, so a misspelt one ends here and the
    // layout check reports it. In a known folder any name gets some picture, so a misspelling
    // there goes unreported.
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view folder = sprite.substr(0, slash);
    const std::string_view rest = sprite.substr(slash + 1);
    if (folder == "avatars") {
        if (!number) return DiscOf(Grey, Icon::Account);
        // Adding the quotient shifts the figure by one after each round of the palette. Number 1
        // takes colour 1 with figure 1, and 13 takes colour 1 again but figure 14 % 12 = 2. Pairs
        // repeat only after 144 numbers.
        return DiscOf(Pick(Palette, *number), Pick(Figures, *number / 12 + *number));
    }
    if (folder == "frames") {
        // The frames around an avatar and around a seat's number.
        SpritePicture ring{Shape::Ring, 0, number ? Pick(Palette, *number + 5) : Grey, Color::clear(), 0};
        // The offsets differ from the avatar's so that equal numbers do not share a colour: for 7
        // the avatar takes colour 7, its frame 12 % 12 = 0 and a number's frame 10.
        if (rest.starts_with("number")) ring.color = number ? Pick(Palette, *number + 3) : Rgb(0x60, 0x6A, 0x78);
        return ring;
    }
    if (folder == "logos") return DiscOf(Pick(Palette, number.value_or(0) + 2), Icon::Cards);  // a lobby's logo
    if (folder == "crowns") return GlyphOf(Icon::Crown, number ? Pick(Palette, *number + 9) : Gold, 0.9f);
    if (folder == "badges") {
        // A badge is made of two sprites: this hexagon at full scale as the backing, and a smaller
        // white glyph under the plain numbered name.
        if (rest.starts_with("background")) return GlyphOf(Icon::Hexagon, Pick(Palette, number.value_or(0)), 1.0f);
        return GlyphOf(Pick(Badges, number.value_or(0)), Color::white(), 0.55f);
    }
    if (folder == "roles") {
        // "roles/<mode>/<role>" or its "-icon".
        const auto last = rest.rfind('/');
        // Only the part after the last slash decides the side; the mode before it is ignored, and
        // a name without a mode works too.
        const std::string_view role = last == std::string_view::npos ? rest : rest.substr(last + 1);
        switch (SideOfRole(role)) {
        case Side::Mafia: return DiscOf(MafiaRed, Icon::Incognito);
        case Side::Independent: return DiscOf(IndependentAmber, Icon::AccountStar);
        case Side::Citizen: break;
        }
        return DiscOf(CitizenBlue, Icon::Account);
    }
    if (folder == "stickers") return GlyphOf(Pick(Stickers, number.value_or(0)), Gold);
    // Glyphs repeat after 6 numbers but colours after 12, so gifts 1 and 7 are both hearts, in
    // colours 3 and 9.
    if (folder == "gifts") return GlyphOf(Pick(Gifts, number.value_or(0)), Pick(Palette, number.value_or(0) + 2));
    if (folder == "shop") {
        // Even numbers, 0 included, show a diamond; odd ones and names without a number show a
        // coin.
        const bool gems = number && *number % 2 == 0;
        return GlyphOf(gems ? Icon::Diamond : Icon::Coin, gems ? Rgb(0x4F, 0xC3, 0xF7) : Gold);
    }
    return std::nullopt;
}

}  // namespace engine::ui::render
