// The JSON serializer's rules, on small models that stand for the REST, store and hub records.

#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace SerializationTest {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;
using Mafia::Services::Serialization::RawJson;

// Pins down how described structs become JSON text and how text becomes structs again. The list
// given to BOOST_DESCRIBE_STRUCT drives both directions, so the models below are the schema that
// the tests check. Write tests compare the output of Serialize with literal text, round-trip tests
// feed that output straight to Deserialize, and read tests start from handwritten text and look at
// the resulting model or the error path. The last test skips the service and drives the writer,
// the parser and ReadJson directly. The tests share one const serializer, and none of them needs
// another to run first.
enum class Side : std::int32_t { Mafia = 0, Citizen = 100, Independent = 200 };

struct Item {
    std::string title;
    std::int32_t count = 0;
    // Defaulted equality lets a test compare whole models, nested lists included, in a single
    // EXPECT_EQ.
    bool operator==(const Item&) const = default;
};
// Members are listed by hand. One that is added to the struct but not here stays out of the JSON
// in both directions, so the two lists must change together.
BOOST_DESCRIBE_STRUCT(Item, (), (title, count))

// Members in an order that is not alphabetical, so that the written order shows.
struct Base {
    std::int64_t userId = 0;
    std::string displayName;
    bool operator==(const Base&) const = default;
};
BOOST_DESCRIBE_STRUCT(Base, (), (userId, displayName))

struct Player : Base {
    // The default is 100, not 0, so a role that was never read can be told from one that was
    // zeroed.
    Side role = Side::Citizen;
    // Three states matter in the text: no key when empty, "seat":0 for the first seat, and a
    // number otherwise.
    std::optional<std::int32_t> seat;
    std::vector<Item> items;
    bool isAlive = false;
    bool operator==(const Player&) const = default;
    // computed, not described: never written
    bool HasItems() const { return !items.empty(); }
};
// Naming Base here brings userId and displayName into the JSON of a Player. They are written ahead
// of role, as plain keys of the same object and not as a nested one.
BOOST_DESCRIBE_STRUCT(Player, (Base), (role, seat, items, isAlive))

struct Everything {
    // The members cover the kinds of value the codec has to handle. Their initial values are
    // fixed, so a test can set one member and know what the others hold.
    bool flag = false;
    // The 8-bit integers are character types in C++, so a generic writer could easily print them
    // as letters. They must come out as numbers.
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Side side = Side::Mafia;
    std::optional<std::int32_t> maybeInt;
    std::optional<bool> maybeBool;
    std::optional<std::string> maybeText;
    std::vector<std::vector<std::int32_t>> grid;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so
    // reading into it cannot work the same way as for the other vectors.
    std::vector<bool> bits;
    std::vector<std::optional<std::int32_t>> sparse;
    std::map<std::string, std::int32_t> counts;
    DateTime when;
    std::optional<DateTime> maybeWhen;
    TimeSpan duration;
    // Holds a piece of JSON as text. While it is empty, its key is left out like that of an empty
    // optional.
    RawJson extra;
    Item item;
    std::optional<Item> maybeItem;
    bool operator==(const Everything&) const = default;
};
// Keep this list in step with the struct. The round-trip test compares all members, so one that is
// set there but missing here comes back with its default and fails the comparison.
BOOST_DESCRIBE_STRUCT(Everything, (),
                      (flag, i8, u8, i16, u16, i32, u32, i64, u64, f, d, text, side, maybeInt, maybeBool, maybeText,
                       grid, bits, sparse, counts, when, maybeWhen, duration, extra, item, maybeItem))

struct Defaults {
    // None of these defaults is zero or empty, so a reader that resets a member on null, rather
    // than leaving it alone, is caught.
    std::int32_t minLevelToJoin = 1;
    std::string title = "بی‌نام";
    std::optional<std::int32_t> capacity = 5;
    std::vector<std::int32_t> roles{1, 2};
};
BOOST_DESCRIBE_STRUCT(Defaults, (), (minLevelToJoin, title, capacity, roles))

// Two members that differ only in letter case, as the server's PascalCase keys sometimes do.
struct TwoCases {
    std::int32_t platform = 0;
    std::int32_t Platform = 0;
};
BOOST_DESCRIBE_STRUCT(TwoCases, (), (platform, Platform))

struct Envelope {
    // Wraps a list of models in an optional, which gives the error-path test several levels to
    // walk through.
    std::int32_t code = 0;
    std::optional<std::string> message;
    std::optional<std::vector<Player>> model;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (code, message, model))

}  // namespace SerializationTest

namespace {

using namespace SerializationTest;
using Mafia::Services::Serialization::DefaultJsonSerializerService;
using testing::HasSubstr;

const DefaultJsonSerializerService serializer;

// Packs several edge cases into one model: an id beyond double precision, quotes that need
// escaping, a seat of 0 and an item whose members are empty and zero.
Player SamplePlayer() {
    Player p;
    // Doubles hold integers exactly only up to 9007199254740992, so an id that passed through a
    // double would come out ending in 992 instead of 993.
    p.userId = 9'007'199'254'740'993;  // not exact in a double
    p.displayName = "علی \"شیر\"";
    p.role = Side::Independent;
    p.seat = 0;
    p.items = {{"تفنگ", 2}, {"", 0}};
    p.isAlive = true;
    return p;
}

TEST(SerializationWrite, WritesDeclaredMembersInOrderBaseFirstCompactWithoutNulls) {
    Player p = SamplePlayer();
    // The whole text is compared, so an extra space, a changed member order or an escaped
    // non-ASCII letter would fail the test.
    const std::string expected =
        R"({"userId":9007199254740993,"displayName":"علی \"شیر\"","role":200,"seat":0,)"
        R"("items":[{"title":"تفنگ","count":2},{"title":"","count":0}],"isAlive":true})";
    EXPECT_EQ(serializer.Serialize(p), expected);
    EXPECT_EQ(serializer.Serialize(p, true), expected);  // pretty printing changes nothing

    // Emptying the optional must remove the key itself, not write "seat":null. The word occurs
    // nowhere else in this sample, so a plain search is enough.
    p.seat.reset();
    EXPECT_EQ(serializer.Serialize(p).find("seat"), std::string::npos);
}

// Each row changes one member of a default model and looks for the piece of text that this member
// should produce.
TEST(SerializationWrite, ValueForms) {
    struct Case {
        const char* name;
        std::function<void(Everything&)> set;
        const char* expectedFragment;
    };
    // NaN has no JSON form, so it is written as null. Text that is not UTF-8 is repaired and not
    // refused: in "ok\xC3(\xFF" the byte C3 opens a two-byte sequence, but "(" cannot continue it,
    // so C3 alone becomes U+FFFD, the bracket stays, and FF is replaced too. The control-character
    // row passes an explicit length of 5, which counts a, newline, tab, byte 1 and one backslash.
    // Raw JSON loses its spaces on parsing.
    const Case cases[] = {
        {"int64 min", [](Everything& e) { e.i64 = std::numeric_limits<std::int64_t>::min(); }, R"("i64":-9223372036854775808)"},
        {"int64 max", [](Everything& e) { e.i64 = std::numeric_limits<std::int64_t>::max(); }, R"("i64":9223372036854775807)"},
        {"uint64 max", [](Everything& e) { e.u64 = std::numeric_limits<std::uint64_t>::max(); }, R"("u64":18446744073709551615)"},
        {"int8 is a number", [](Everything& e) { e.i8 = -5; }, R"("i8":-5)"},
        {"double decimal", [](Everything& e) { e.d = 12.5; }, R"("d":12.5)"},
        {"double shortest", [](Everything& e) { e.d = 0.1; }, R"("d":0.1)"},
        {"double whole", [](Everything& e) { e.d = 3; }, R"("d":3)"},
        {"double huge", [](Everything& e) { e.d = 1e300; }, R"("d":1e+300)"},
        {"double NaN", [](Everything& e) { e.d = std::numeric_limits<double>::quiet_NaN(); }, R"("d":null)"},
        {"float shortest", [](Everything& e) { e.f = 0.2f; }, R"("f":0.2)"},
        {"enum without a name", [](Everything& e) { e.side = static_cast<Side>(999); }, R"("side":999)"},
        {"optional zero", [](Everything& e) { e.maybeInt = 0; }, R"("maybeInt":0)"},
        {"optional false", [](Everything& e) { e.maybeBool = false; }, R"("maybeBool":false)"},
        {"optional empty text", [](Everything& e) { e.maybeText = ""; }, R"("maybeText":"")"},
        {"nested JSON in a string", [](Everything& e) { e.text = R"({"iconId":1,"backgroundId":2})"; },
         R"("text":"{\"iconId\":1,\"backgroundId\":2}")"},
        {"control characters", [](Everything& e) { e.text = std::string("a\n\t\x01\\", 5); }, R"("text":"a\n\t\u0001\\")"},
        {"bytes that are not UTF-8", [](Everything& e) { e.text = "ok\xC3(\xFF"; }, "\"text\":\"ok\xEF\xBF\xBD(\xEF\xBF\xBD\""},
        {"nested vectors", [](Everything& e) { e.grid = {{1, 2}, {}, {3}}; }, R"("grid":[[1,2],[],[3]])"},
        {"vector of bool", [](Everything& e) { e.bits = {true, false}; }, R"("bits":[true,false])"},
        {"null inside a list", [](Everything& e) { e.sparse = {1, std::nullopt}; }, R"("sparse":[1,null])"},
        {"map in key order", [](Everything& e) { e.counts = {{"b", 2}, {"a", 1}}; }, R"("counts":{"a":1,"b":2})"},
        {"date-time UTC", [](Everything& e) { e.when = *DateTime::ParseIso("2026-12-27T12:34:56.1234567Z"); },
         R"("when":"2026-12-27T12:34:56.1234567Z")"},
        {"date-time with offset", [](Everything& e) { e.when = *DateTime::ParseIso("2026-12-27T16:04:56+03:30"); },
         R"("when":"2026-12-27T16:04:56.0000000+03:30")"},
        {"duration", [](Everything& e) { e.duration = TimeSpan::Parse("1.02:30:00").value(); }, R"("duration":"1.02:30:00")"},
        {"raw JSON", [](Everything& e) { e.extra = *RawJson::Parse(R"( { "a" : [1, 2.5] } )"); }, R"("extra":{"a":[1,2.5]})"},
    };
    for (const Case& c : cases) {
        // A new model for each row keeps one row's change from leaking into the next.
        Everything e;
        c.set(e);
        EXPECT_THAT(serializer.Serialize(e), HasSubstr(c.expectedFragment)) << c.name;
    }
}

TEST(SerializationWrite, EmptyOptionalsAndRawJsonAreLeftOut) {
    const std::string text = serializer.Serialize(Everything{});
    // Searching for the key with both quotes keeps a longer key or a piece of a value from
    // matching by accident.
    for (const char* key : {"maybeInt", "maybeBool", "maybeText", "maybeWhen", "extra", "maybeItem"})
        EXPECT_EQ(text.find(std::string("\"") + key + "\""), std::string::npos) << key;
    // A plain DateTime or TimeSpan has no empty state, so its default is written as a real value:
    // tick 0 at UTC, and a zero duration.
    EXPECT_THAT(text, HasSubstr(R"("when":"0001-01-01T00:00:00.0000000Z")"));
    EXPECT_THAT(text, HasSubstr(R"("duration":"00:00:00")"));
}

// Uses the ends of the ranges and values that look empty but are not, since those are the ones a
// lossy conversion changes first.
TEST(SerializationRoundTrip, EveryMemberTypeComesBackUnchanged) {
    Everything e;
    e.flag = true;
    e.i8 = std::numeric_limits<std::int8_t>::min();
    e.u8 = 255;
    e.i16 = -32768;
    e.u16 = 65535;
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.u32 = std::numeric_limits<std::uint32_t>::max();
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = std::numeric_limits<float>::max();
    // The smallest subnormal in magnitude. A reader that flushes tiny numbers to zero would lose
    // it.
    e.d = -std::numeric_limits<double>::denorm_min();
    e.text = "سلام دنیا 👋 \"quoted\" \\ /";
    // No enumerator has this value, yet it is valid because the enum has a fixed underlying type.
    // Unknown numbers must pass through unchanged.
    e.side = static_cast<Side>(-7);
    // An optional holding 0, false or "" must come back filled. If the writer skipped such values,
    // these three would return empty.
    e.maybeInt = 0;
    e.maybeBool = false;
    e.maybeText = "";
    e.grid = {{1}, {2, 3}};
    e.bits = {false, true, true};
    e.sparse = {std::nullopt, 4};
    e.counts = {{"شهروند", 3}, {"mafia", 2}};
    // The last seven digits are a fraction of 0.1234567 seconds, so rounding to milliseconds would
    // show. The offset of 210 minutes is +03:30.
    e.when = DateTime::FromUtcTicks(639'000'000'001'234'567, 210);
    e.maybeWhen = DateTime::MaxValue();
    // The magnitude of the minimum is one tick larger than the maximum, so parsing the digits as a
    // positive number and negating afterwards would overflow.
    e.duration = TimeSpan::MinValue();
    // The text is already compact. With spaces in it, the comparison below would fail, because
    // reading normalises raw JSON.
    e.extra = RawJson{R"({"x":[true,null,"y"]})"};
    e.item = {"کلاه", -1};
    // Equal to a default Item, but present. It must not be confused with an empty optional.
    e.maybeItem = Item{"", 0};

    const std::string text = serializer.Serialize(e);
    std::string error;
    const auto back = serializer.Deserialize<Everything>(text, &error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_EQ(*back, e);
    EXPECT_TRUE(back->when.IsIdentical(e.when));  // the offset survives, not only the instant
    // Writing the result again must give the same text, which also catches differences that
    // operator== does not see.
    EXPECT_EQ(serializer.Serialize(*back), text);
}

// Random bit patterns reach subnormals and extreme exponents that handpicked decimals would miss.
// The fixed seed lets a failure be repeated.
TEST(SerializationRoundTrip, FloatingPointValuesComeBackBitForBit) {
    std::mt19937_64 random(20261227);
    std::uniform_int_distribution<std::uint64_t> bits64;
    for (int i = 0; i < 4000; ++i) {
        Everything e;
        // Infinities and NaN are drawn again, since NaN is written as null and could not come
        // back.
        do {
            e.d = std::bit_cast<double>(bits64(random));
        } while (!std::isfinite(e.d));
        do {
            e.f = std::bit_cast<float>(static_cast<std::uint32_t>(bits64(random)));
        } while (!std::isfinite(e.f));
        const std::string text = serializer.Serialize(e);
        const auto back = serializer.Deserialize<Everything>(text);
        ASSERT_TRUE(back) << text;
        // Bits are compared because == treats 0.0 and -0.0 as equal and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back->d), std::bit_cast<std::uint64_t>(e.d)) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(e.f)) << text;
    }
    // Negative zero (what a server's -1e-400 reads as) keeps its sign: written as "-0" it would
    // read back as the integer 0.
    Everything zero;
    zero.d = -0.0;
    zero.f = -0.0f;
    const std::string text = serializer.Serialize(zero);
    const auto back = serializer.Deserialize<Everything>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_TRUE(std::signbit(back->d)) << text;
    EXPECT_TRUE(std::signbit(back->f)) << text;
    EXPECT_EQ(serializer.Serialize(*back), text);
}

// An exact key match is tried before one that ignores case, and keys are applied in the order of
// the text.
TEST(SerializationRead, KeysMatchExactlyThenIgnoringCaseInTextOrder) {
    struct Case {
        const char* json;
        Player expected;
    };
    Player upper;
    upper.userId = 7;
    upper.displayName = "b";
    Player lastWins;
    lastWins.displayName = "second";
    // In the second row both keys land on displayName, so the later one wins. In the third,
    // unknown keys are skipped together with whatever is nested in them.
    const Case cases[] = {
        {R"({"USERID":7,"DisplayName":"b"})", upper},
        {R"({"displayName":"first","DISPLAYNAME":"second"})", lastWins},
        {R"({"unknown":{"deep":[1,2,{"x":null}]},"another":"x"})", Player{}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto p = serializer.Deserialize<Player>(c.json, &error);
        ASSERT_TRUE(p) << c.json << ": " << error;
        EXPECT_EQ(*p, c.expected) << c.json;
    }

    // With members "platform" and "Platform", each exact key finds its own member.
    const auto both = serializer.Deserialize<TwoCases>(R"({"Platform":2,"platform":1})");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->platform, 1);
    // If letter case were ignored from the start, both keys could go to the first member: platform
    // would end as 1 and Platform would stay 0.
    EXPECT_EQ(both->Platform, 2);
}

TEST(SerializationRead, NullAndMissingKeysLeaveTheModelsDefaults) {
    for (const char* json : {R"({})", R"({"minLevelToJoin":null,"title":null,"capacity":null,"roles":null})"}) {
        const auto d = serializer.Deserialize<Defaults>(json);
        ASSERT_TRUE(d) << json;
        EXPECT_EQ(d->minLevelToJoin, 1) << json;
        EXPECT_EQ(d->title, "بی‌نام") << json;
        // Null does not clear an optional that has a default. Capacity keeps its 5, just as when
        // the key is missing.
        EXPECT_EQ(d->capacity, 5) << json;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(d->roles, (std::vector<std::int32_t>{1, 2})) << json;
    }
    // A list in the text replaces the default list; it is not appended to it.
    const auto replaced = serializer.Deserialize<Defaults>(R"({"roles":[7]})");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->roles, std::vector<std::int32_t>{7});

    // Optional members stay empty when absent and are distinct from 0, false and "" when present.
    const auto empty = serializer.Deserialize<Everything>(R"({})");
    ASSERT_TRUE(empty);
    // These checks ask whether a value is present, while the ones below compare the value, because
    // an optional holding 0 or false is itself true in a condition.
    EXPECT_FALSE(empty->maybeInt);
    EXPECT_FALSE(empty->maybeBool);
    EXPECT_FALSE(empty->maybeText);
    const auto zeros = serializer.Deserialize<Everything>(R"({"maybeInt":0,"maybeBool":false,"maybeText":""})");
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->maybeInt, 0);
    EXPECT_EQ(zeros->maybeBool, false);
    EXPECT_EQ(zeros->maybeText, "");
}

TEST(SerializationRead, ValueForms) {
    struct Case {
        const char* json;
        std::function<bool(const Everything&)> check;
    };
    const Case cases[] = {
        {R"({"i64":-9223372036854775808,"u64":18446744073709551615})",
         [](const Everything& e) {
             // The unsigned maximum does not fit a signed 64-bit integer, and neither limit is
             // exact in a double, so both must be kept as integers while parsing.
             return e.i64 == std::numeric_limits<std::int64_t>::min() && e.u64 == std::numeric_limits<std::uint64_t>::max();
         }},
        {R"({"i64":9223372036854775807})", [](const Everything& e) { return e.i64 == std::numeric_limits<std::int64_t>::max(); }},
        {R"({"i32":3.0,"u8":1e2})", [](const Everything& e) { return e.i32 == 3 && e.u8 == 100; }},
        {R"({"d":5,"f":-0.25})", [](const Everything& e) { return e.d == 5.0 && e.f == -0.25f; }},
        {R"({"d":0.30000000000000004})", [](const Everything& e) { return e.d == 0.1 + 0.2; }},
        {R"({"side":200})", [](const Everything& e) { return e.side == Side::Independent; }},
        {R"({"side":12345})", [](const Everything& e) { return static_cast<std::int32_t>(e.side) == 12345; }},
        {R"({"text":"\u0633\u0644\u0627\u0645 \ud83d\udc4b"})", [](const Everything& e) { return e.text == "سلام 👋"; }},
        {R"({"sparse":[null,2],"bits":[true,null]})",
         [](const Everything& e) {
             return e.sparse == std::vector<std::optional<std::int32_t>>{std::nullopt, 2} &&
                    e.bits == std::vector<bool>{true, false};
         }},
        {R"({"counts":{"x":1,"y":null}})",
         [](const Everything& e) { return e.counts == std::map<std::string, std::int32_t>{{"x", 1}, {"y", 0}}; }},
        {R"({"extra":[1, {"a" : "b"}, 2.5e0]})", [](const Everything& e) { return e.extra.json == R"([1,{"a":"b"},2.5])"; }},
        {R"({"extra":"text"})", [](const Everything& e) { return e.extra.json == R"("text")"; }},
        {R"({"maybeItem":{"title":"x"}})", [](const Everything& e) { return e.maybeItem == Item{"x", 0}; }},
        {" \n{\"flag\":true}\t\r\n ", [](const Everything& e) { return e.flag; }},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto e = serializer.Deserialize<Everything>(c.json, &error);
        ASSERT_TRUE(e) << c.json << ": " << error;
        EXPECT_TRUE(c.check(*e)) << c.json;
    }
}

TEST(SerializationRead, WrongValuesAndBrokenTextFailWithAReason) {
    struct Case {
        std::string json;
        const char* errorFragment;
    };
    // Reading is strict about types: "5" is not an integer, 1 is not a boolean, and an enum is not
    // read by name. The range rows sit just past a limit, such as 2147483648 for i32. Null for the
    // whole document fails, although null for a member keeps its default. Invalid UTF-8 is refused
    // here, whereas the writer repairs it.
    const Case cases[] = {
        {R"({"i32":"5"})", "$.i32: expected an integer, found a string"},
        {R"({"i32":1.5})", "$.i32: expected an integer, found a number with a fraction"},
        {R"({"i32":2147483648})", "$.i32: the number is out of range"},
        {R"({"u32":-1})", "$.u32: the number is out of range"},
        {R"({"i64":9223372036854775808})", "$.i64: the number is out of range"},
        {R"({"u64":18446744073709551616})", "$.u64: the number is out of range"},
        {R"({"f":1e39})", "$.f: the number is out of range"},
        {R"({"flag":1})", "$.flag: expected a boolean, found an integer"},
        {R"({"text":5})", "$.text: expected a string, found an integer"},
        {R"({"side":"Citizen"})", "$.side: expected an integer, found a string"},
        {R"({"grid":[[1],[2,"x"]]})", "$.grid[1][1]: expected an integer"},
        {R"({"item":[]})", "$.item: expected an object, found an array"},
        {R"({"maybeItem":{"count":true}})", "$.maybeItem.count: expected an integer, found a boolean"},
        {R"({"when":"2026-02-30T00:00:00Z"})", "$.when: not an ISO 8601 date-time"},
        {R"({"when":1700000000})", "$.when: expected an ISO 8601 date-time string"},
        {R"({"duration":"25:00:00"})", "$.duration: not a duration"},
        {R"({"counts":{"a":"b"}})", "$.counts.a: expected an integer"},
        {R"([1,2])", "$: expected an object, found an array"},
        {"null", "the value is null"},
        {"", "empty"},
        {"   ", "invalid JSON"},
        {R"({"flag":true)", "invalid JSON"},
        {R"({"text":"abc)", "invalid JSON"},
        {R"({"flag":tru})", "invalid JSON"},
        {R"({"flag":true,})", "invalid JSON"},
        {R"({"flag":true} {})", "invalid JSON"},
        {"{\"text\":\"\xC3\x28\"}", "invalid JSON"},
        {"{\"text\":\"\xED\xA0\x80\"}", "invalid JSON"},  // an encoded surrogate
        {R"({'flag':true})", "invalid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(serializer.Deserialize<Everything>(c.json, &error)) << c.json;
        // Only a fragment is compared, so a row can fix the path and the reason without repeating
        // the full message.
        EXPECT_THAT(error, HasSubstr(c.errorFragment)) << c.json;
    }
    // The error text is optional.
    EXPECT_FALSE(serializer.Deserialize<Everything>("{"));
}

TEST(SerializationRead, ErrorPathNamesTheRecordInsideAList) {
    const std::string reply =
        R"({"code":0,"model":[{"userId":1,"items":[]},{"userId":2,"items":[{"title":"a"},{"title":"b","count":"2"}]}]})";
    std::string error;
    EXPECT_FALSE(serializer.Deserialize<Envelope>(reply, &error));
    // The whole message is compared here. Indexes count from 0, so this is the second item of the
    // second player. The first item has no count at all, which is allowed and must not be
    // reported.
    EXPECT_EQ(error, "$.model[1].items[1].count: expected an integer, found a string");
}

TEST(SerializationRead, DeepNestingIsBounded) {
    // Within the parser's depth limit a deep text reads; far past it the parser refuses it
    // instead of running out of stack.
    const auto nested = [](int depth) {
        // Opening and closing brackets match in number, so depth is the only reason for the parser
        // to refuse the text.
        return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
    };
    EXPECT_TRUE(Mafia::Services::Serialization::RawJson::Parse(nested(60)));
    std::string error;
    EXPECT_FALSE(serializer.Deserialize<Everything>("{\"extra\":" + nested(100000) + "}", &error));
    EXPECT_THAT(error, HasSubstr("invalid JSON"));
}

TEST(SerializationCodec, HubStyleFramesAndArgumentsWithoutTheService) {
    namespace ser = Mafia::Services::Serialization;
    // A frame written by hand around a model...
    std::string frame;
    // The writer puts its output into frame, which therefore has to outlive it. No closing call is
    // needed before frame is read.
    ser::JsonWriter w(frame);
    w.BeginObject();
    // A key comes right before its value. The commas and colons are the writer's job, so the
    // caller only has to balance Begin and End.
    w.Key("type");
    w.Int(1);
    w.Key("target");
    w.String("PlayerJoined");
    w.Key("arguments");
    w.BeginArray();
    // A model can be written wherever a value may stand. Here it becomes the first array element,
    // followed by the number 3.
    ser::WriteJson(w, SamplePlayer());
    w.Int(3);
    w.EndArray();
    w.EndObject();

    // ...and read back argument by argument.
    boost::json::value document;
    std::string error;
    ASSERT_TRUE(ser::ParseJson(frame, document, &error)) << error;
    // This reference points into document, which must stay alive and unchanged while the arguments
    // are read.
    const auto& arguments = document.as_object().at("arguments").as_array();
    Player player;
    // The type of the target variable decides how an argument is read, so the caller has to know
    // the types and order that belong to the frame's target.
    ASSERT_TRUE(ser::ReadJson(arguments[0], player, &error)) << error;
    EXPECT_EQ(player, SamplePlayer());
    std::int32_t count = 0;
    ASSERT_TRUE(ser::ReadJson(arguments[1], count, &error));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(ser::ReadJson(arguments[0], count, &error));
    // The path starts again at "$" because ReadJson was given the argument alone and knows nothing
    // of its place in the frame.
    EXPECT_EQ(error, "$: expected an integer, found an object");
}

}  // namespace
