// A server's records read into what the connection acts on, without a connection.

#include "engine/hub/HubProtocol.hpp"

#include <boost/json/serialize.hpp>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using engine::hub::detail::MessageParser;
using engine::hub::detail::ReadServerMessage;
using engine::hub::detail::ServerMessage;
using ::testing::HasSubstr;
using Kind = ServerMessage::Kind;

// Feeds single JSON records to ReadServerMessage and checks the message that comes back. The
// numeric "type" picks the kind, and a record that cannot be used comes back as Invalid with the
// reason in its problem text. The first test goes through the kinds and the faults; the other two
// look at the parts that invocations, completions and closes carry. The caller supplies both the
// parser, which is reused from record to record, and the JSON value, which stays in scope for as
// long as the message's pointers are read.
TEST(HubServerMessageTest, RecordsAreReadByTheirType) {
    struct Case {
        const char* record;
        Kind kind;
        const char* problemPart;  // with Invalid
    };
    // An unfamiliar number such as 99 is Unknown, not Invalid, while a type that is absent or is
    // the string "1" counts as no type at all. Missing and null arguments are both accepted, but
    // an object in their place is not.
    const std::vector<Case> cases = {
        {R"({"type":1,"target":"LobbyRemoved","arguments":[1]})", Kind::Invocation, ""},
        {R"({"type":1,"target":"NoArguments"})", Kind::Invocation, ""},
        {R"({"type":1,"target":"NullArguments","arguments":null})", Kind::Invocation, ""},
        {R"({"type":1,"arguments":[]})", Kind::Invalid, "no target"},
        {R"({"type":1,"target":7})", Kind::Invalid, "no target"},
        {R"({"type":1,"target":"T","arguments":{"a":1}})", Kind::Invalid, "not an array"},
        {R"({"type":3,"invocationId":"1","result":5})", Kind::Completion, ""},
        {R"({"type":6})", Kind::Ping, ""},
        {R"({"type":7})", Kind::Close, ""},
        {R"({"type":2,"invocationId":"1","item":1})", Kind::Streaming, ""},
        {R"({"type":5,"invocationId":"1"})", Kind::Streaming, ""},
        {R"({"type":99,"extra":true})", Kind::Unknown, ""},
        {R"({"target":"T"})", Kind::Invalid, "no type"},
        {R"({"type":"1"})", Kind::Invalid, "no type"},
        {R"([1,2])", Kind::Invalid, "not a JSON object"},
        {R"({"type":1,)", Kind::Invalid, "not valid JSON"},
    };
    MessageParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        json::value value;
        const auto message = ReadServerMessage(parser, c.record, value);
        EXPECT_EQ(message.kind, c.kind) << message.problem;
        if (c.kind == Kind::Invalid) { EXPECT_THAT(message.problem, HasSubstr(c.problemPart)); }
        // Holds for the records with missing or null arguments too, so whoever handles an
        // invocation can dereference the pointer without a check.
        if (c.kind == Kind::Invocation) { ASSERT_NE(message.arguments, nullptr); }
    }
}

TEST(HubServerMessageTest, InvocationsAndCompletionsCarryTheirParts) {
    MessageParser parser;
    json::value value;
    auto invocation =
        ReadServerMessage(parser, R"({"type":1,"invocationId":"9","target":"Echo","arguments":[1,"a"]})", value);
    EXPECT_EQ(invocation.target, "Echo");
    EXPECT_EQ(invocation.invocationId, "9");
    EXPECT_EQ(json::serialize(*invocation.arguments), R"([1,"a"])");

    // Both reads below share this value; each message is used up within its own statement, before
    // the next read fills the value again.
    json::value noId;
    EXPECT_EQ(ReadServerMessage(parser, R"({"type":1,"target":"Echo"})", noId).invocationId, std::nullopt);
    EXPECT_TRUE(ReadServerMessage(parser, R"({"type":1,"target":"Echo"})", noId).arguments->empty());

    struct Completion {
        const char* record;
        std::optional<std::string> error;
        const char* result;  // serialized; "" when none
    };
    // An error that is not a string is kept as its JSON text, so {"code":4} is not lost. A null
    // error counts as no error, which lets the last record deliver its result 2.
    for (const auto& c : std::vector<Completion>{
             {R"({"type":3,"invocationId":"1","result":{"a":[1]}})", std::nullopt, R"({"a":[1]})"},
             {R"({"type":3,"invocationId":"1","result":null})", std::nullopt, "null"},
             {R"({"type":3,"invocationId":"1"})", std::nullopt, ""},
             {R"({"type":3,"invocationId":"1","error":"no such lobby"})", "no such lobby", ""},
             {R"({"type":3,"invocationId":"1","error":{"code":4}})", R"({"code":4})", ""},
             {R"({"type":3,"invocationId":"1","error":null,"result":2})", std::nullopt, "2"},
         }) {
        SCOPED_TRACE(c.record);
        json::value v;
        const auto message = ReadServerMessage(parser, c.record, v);
        ASSERT_EQ(message.kind, Kind::Completion);
        EXPECT_EQ(message.invocationId, "1");
        EXPECT_EQ(message.error, c.error);
        // The result is a pointer, so a missing result (null pointer, "" here) stays distinct from
        // a JSON null, which serializes to "null".
        EXPECT_EQ(message.result ? json::serialize(*message.result) : std::string(), c.result);
    }
}

TEST(HubServerMessageTest, ACloseCarriesItsErrorAndWhetherReconnectingIsAllowed) {
    MessageParser parser;
    json::value a;
    const auto plain = ReadServerMessage(parser, R"({"type":7})", a);
    EXPECT_EQ(plain.error, std::nullopt);
    EXPECT_FALSE(plain.allowReconnect);
    json::value b;
    const auto failed = ReadServerMessage(parser, R"({"type":7,"error":"shutting down","allowReconnect":true})", b);
    EXPECT_EQ(failed.error, "shutting down");
    EXPECT_TRUE(failed.allowReconnect);
    json::value c;
    // Only a boolean counts: the string "yes" neither allows reconnecting nor spoils the record.
    EXPECT_FALSE(ReadServerMessage(parser, R"({"type":7,"allowReconnect":"yes"})", c).allowReconnect);
}

}  // namespace
