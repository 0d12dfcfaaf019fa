// Service responses, the server-corrected clock, the reachability test, the REST URL and the
// reply envelope.

#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/WebApi/Infrastructure/Result.hpp"
#include "Scripts/WebApi/Infrastructure/UrlService.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;
using Mafia::Domain::Enums::ApiResultCode;
using Mafia::Services::Infrastructure::INetworkReachability;
using Mafia::Services::Infrastructure::InternetReachabilityChecker;
using Mafia::Services::Infrastructure::ServerTime;
using Mafia::Services::Infrastructure::ServiceResponse;
using Mafia::WebApi::Infrastructure::IHttpResponse;
using Mafia::WebApi::Infrastructure::Result;
using Mafia::WebApi::Infrastructure::ServerSettings;
using Mafia::WebApi::Infrastructure::UrlService;

// Stands in for the transport: each getter returns the field a test has set, so even combinations
// that contradict each other can be fed in. Untouched, it reports status 0, code Ok, no message
// and every flag false.
struct FakeHttpResponse final : IHttpResponse {
    std::optional<std::string> message;
    std::int64_t status = 0;
    bool apiError = false, httpError = false, networkError = false, succeeded = false;
    ApiResultCode code = ApiResultCode::Ok;

    std::optional<std::string> errorMessage() const override { return message; }
    std::int64_t httpStatusCode() const override { return status; }
    bool isApiError() const override { return apiError; }
    bool isHttpError() const override { return httpError; }
    bool isNetworkError() const override { return networkError; }
    bool isSucceeded() const override { return succeeded; }
    ApiResultCode resultCode() const override { return code; }
    bool isReplyTooLarge() const override { return tooLarge; }
    std::int64_t replySize() const override { return size; }
    bool tooLarge = false;
    std::int64_t size = 0;
};

// The nine members as one comparable tuple.
auto Flags(const ServiceResponse<>& r) {
    // The order matters: the tests reach isInternetNotReachable as element 4 and isNetworkError as
    // element 5, counting from 0, so a member added in front of them shifts those indexes. The
    // tuple holds copies, so it is a snapshot that later changes to the response do not touch.
    // Reply size and the too-large flag are not part of it.
    return std::make_tuple(r.errorMessage, r.httpStatusCode, r.isHandled, r.isHttpError, r.isInternetNotReachable,
                           r.isNetworkError, r.isServiceError, r.isSucceeded, r.resultCode);
}

TEST(ServiceResponse, EmptyAndSucceededForms) {
    const ServiceResponse<> empty;
    // The result code of an empty response is already Ok while isSucceeded is false, so the code
    // alone does not tell success.
    EXPECT_EQ(Flags(empty), std::make_tuple(std::optional<std::string>(), std::int64_t{0}, false, false, false, false,
                                            false, false, ApiResultCode::Ok));

    const auto ok = ServiceResponse<>::CreateSucceededResponse();
    EXPECT_EQ(Flags(ok), std::make_tuple(std::optional<std::string>(), std::int64_t{200}, false, false, false, false,
                                         false, true, ApiResultCode::Ok));

    const auto typed = ServiceResponse<std::string>::CreateSucceededResponse("خروجی");
    EXPECT_EQ(Flags(typed), Flags(ok));
    EXPECT_EQ(typed.output, "خروجی");
    // Success and output are separate: a succeeded response may carry no output at all.
    EXPECT_FALSE(ServiceResponse<int>::CreateSucceededResponse(std::nullopt).output);
    EXPECT_FALSE(ServiceResponse<int>().output);
    EXPECT_EQ(ServiceResponse<int>(0).output, 0);  // an output of 0 is not "no output"
}

TEST(ServiceResponse, MarkAsUnreachableSetsTheTwoNetworkFlagsOnTheSameObject) {
    ServiceResponse<> plain;
    // The call returns a reference to the object itself, so it can be chained; the address check
    // would fail if it handed back a copy.
    ServiceResponse<>& same = plain.MarkAsUnreachableInternet();
    EXPECT_EQ(&same, &plain);
    auto expected = Flags(ServiceResponse<>());
    std::get<4>(expected) = true;  // isInternetNotReachable
    std::get<5>(expected) = true;  // isNetworkError
    EXPECT_EQ(Flags(plain), expected);

    ServiceResponse<int> typed(5);
    // The typed form must return its own type: with a reference to the plain base this line would
    // not compile, and a chained call would lose the output.
    ServiceResponse<int>& sameTyped = typed.MarkAsUnreachableInternet();
    EXPECT_EQ(&sameTyped, &typed);
    EXPECT_EQ(Flags(typed), expected);
    EXPECT_EQ(typed.output, 5);

    // Handle stores the value it is given, so a response marked as handled can be set back to
    // unhandled.
    typed.Handle(true);
    EXPECT_TRUE(typed.isHandled);
    typed.Handle(false);
    EXPECT_FALSE(typed.isHandled);
}

TEST(ServiceResponse, CopiesFromTheTransportResponse) {
    FakeHttpResponse http;
    http.message = "پیام سرور";
    http.status = 200;
    // An API error arrives here with HTTP status 200 and ends up as isServiceError, element 6 of
    // the tuple. The status therefore says nothing about whether the service accepted the request.
    http.apiError = true;
    http.code = ApiResultCode::InvalidLobbyPassword;

    const ServiceResponse<> plain(http);
    EXPECT_EQ(Flags(plain), std::make_tuple(http.message, std::int64_t{200}, false, false, false, false, true, false,
                                            ApiResultCode::InvalidLobbyPassword));

    FakeHttpResponse failed;
    failed.message = "Timeout was reached";
    failed.networkError = true;
    failed.httpError = true;
    failed.succeeded = true;  // each flag is copied as it stands
    // The output is kept even though the flags report a failure. A network error from the
    // transport does not set isInternetNotReachable either; among these tests that flag comes from
    // MarkAsUnreachableInternet alone.
    const ServiceResponse<std::vector<int>> typed(failed, std::vector<int>{1, 2});
    EXPECT_EQ(typed.errorMessage, "Timeout was reached");
    EXPECT_TRUE(typed.isNetworkError);
    EXPECT_TRUE(typed.isHttpError);
    EXPECT_TRUE(typed.isSucceeded);
    EXPECT_FALSE(typed.isServiceError);
    EXPECT_FALSE(typed.isInternetNotReachable);
    EXPECT_FALSE(typed.isHandled);
    EXPECT_EQ(typed.output, (std::vector<int>{1, 2}));
}

TEST(ServiceResponse, RetypingKeepsEveryFlag) {
    FakeHttpResponse http;
    http.status = 401;
    http.httpError = true;
    ServiceResponse<> original(http);
    // This call and the next set isInternetNotReachable and isHandled, which the transport
    // response does not supply. Retyping that rebuilt the response from transport data would lose
    // them.
    original.MarkAsUnreachableInternet();
    original.Handle(true);

    // The output has another type, so it cannot be carried over and is passed separately; here
    // there is none.
    const ServiceResponse<std::string> retyped(original, std::nullopt);
    EXPECT_EQ(Flags(retyped), Flags(original));
    EXPECT_FALSE(retyped.output);
    const ServiceResponse<> copy(retyped);  // and back to the plain form
    EXPECT_EQ(Flags(copy), Flags(original));
}

// ServerTime keeps its lead in static state shared by the whole process. Each test resets it
// before and after, so a lead set in one test cannot shift the clock of the next.
class ServerTimeTest : public testing::Test {
protected:
    void SetUp() override { ServerTime::Reset(); }
    void TearDown() override { ServerTime::Reset(); }

    // This is 12:34:56 in UTC, the base of the differences worked out below. The clock must be
    // declared before the scoped override that refers to it: members are built in this order and
    // destroyed in reverse, so the override goes away first.
    ManualDeviceClock clock{*DateTime::ParseIso("2026-12-27T16:04:56+03:30")};
    ScopedDeviceClock use{clock};
};

TEST_F(ServerTimeTest, IsTheDeviceClockUntilSet) {
    // The device clock stands still between the two reads, so an exact comparison holds. With a
    // running clock they could differ by a few ticks.
    EXPECT_TRUE(ServerTime::now().IsIdentical(DateTime::Now()));
    clock.Advance(TimeSpan::FromSeconds(30));
    EXPECT_TRUE(ServerTime::now().IsIdentical(DateTime::Now()));
}

TEST_F(ServerTimeTest, KeepsItsLeadAsTheDeviceClockMoves) {
    // Setting the time stores the difference from the device clock, not the time itself. That is
    // why the lead is still one hour after the device has moved 3 times 17, or 51, minutes.
    ServerTime::set_now(DateTime::Now() + TimeSpan::FromHours(1));
    EXPECT_EQ(ServerTime::differenceTicks, TimeSpan::TicksPerHour);
    for (int step = 0; step < 3; ++step) {
        clock.Advance(TimeSpan::FromMinutes(17));
        EXPECT_EQ(ServerTime::now() - DateTime::Now(), TimeSpan::FromHours(1));
    }
    // Read on the device's own clock face.
    EXPECT_EQ(ServerTime::now().offsetMinutes(), 210);
}

TEST_F(ServerTimeTest, ServerTimesInAnyZoneGiveTheSameOffset) {
    // The server writes the same instant in UTC or with its offset: the lead is the same.
    for (const char* serverText : {"2026-12-27T12:40:56Z", "2026-12-27T16:10:56+03:30", "2026-12-27T12:40:56"}) {
        // All three texts mean 12:40:56 UTC: 16:10:56 less 3:30 gives it, and the text without a
        // zone is taken as UTC. Less the device's 12:34:56, that leaves 6 minutes. Each call
        // replaces the earlier lead; if leads added up, the second pass would no longer give 6.
        ServerTime::set_now(*DateTime::ParseIso(serverText));
        EXPECT_EQ(ServerTime::differenceTicks, 6 * TimeSpan::TicksPerMinute) << serverText;
    }
    ServerTime::set_now(*DateTime::ParseIso("2026-12-27T12:00:00Z"));
    EXPECT_EQ(TimeSpan(ServerTime::differenceTicks), -TimeSpan(0, 34, 56));  // behind is fine too
}

struct FakeReachability final : INetworkReachability {
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

TEST(InternetReachabilityChecker, FollowsTheDevice) {
    auto device = std::make_shared<FakeReachability>();
    // The checker shares the device object and asks it on every call. A cached answer would miss
    // the two changes below.
    const InternetReachabilityChecker checker(device);
    EXPECT_FALSE(checker.IsNotReachable());
    device->reachable = false;
    EXPECT_TRUE(checker.IsNotReachable());
    device->reachable = true;
    EXPECT_FALSE(checker.IsNotReachable());
    // A missing device is refused at construction, so the null does not surface later in a
    // reachability test.
    EXPECT_THROW(InternetReachabilityChecker(nullptr), std::invalid_argument);
}

TEST(UrlService, JoinsHostVersionAndPathUnchanged) {
    auto settings = std::make_shared<ServerSettings>(ServerSettings{"https://game.example:8443", "2", 0});
    const UrlService urls(settings);
    struct Case {
        const char* path;
        std::optional<std::string> version;
        const char* url;
    };
    // Without a version the one from the settings is used. Any given version replaces it, even an
    // empty one, which leaves a bare "v" in the URL. The path is appended as it stands: the space
    // in the query is not escaped, so encoding is up to the caller.
    const Case cases[] = {
        {"Startup/GetGameData", std::nullopt, "https://game.example:8443/api/v2/Startup/GetGameData"},
        {"Startup/GetGameData", "3", "https://game.example:8443/api/v3/Startup/GetGameData"},
        {"Games/JoinAsViewer", "", "https://game.example:8443/api/v/Games/JoinAsViewer"},
        {"Users/Get?x=a b", std::nullopt, "https://game.example:8443/api/v2/Users/Get?x=a b"},
    };
    for (const Case& c : cases) EXPECT_EQ(urls.CreateUrl(c.path, c.version), c.url) << c.path;

    settings->apiVersion = "4";  // the settings are read at each call
    EXPECT_EQ(urls.CreateUrl("A/B", std::nullopt), "https://game.example:8443/api/v4/A/B");
}

struct Lobby {
    std::int64_t id = 0;
    std::string title;
};
// Describing the members lets the codec find them by name. A field added to the struct must be
// added here as well.
BOOST_DESCRIBE_STRUCT(Lobby, (), (id, title))

TEST(ResultEnvelope, DecodesCodeMessageAndModel) {
    const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
    struct Case {
        const char* json;
        ApiResultCode code;
        std::optional<std::string> message;
        std::optional<std::size_t> lobbies;
    };
    // The optional count separates a model that is absent or null (no value) from an empty list
    // (0). Keys match in either case, as "Code" and "Message" show, and a list item may lack its
    // title. Code 777 is kept as a number instead of failing the decoding.
    const Case cases[] = {
        {R"({"code":0,"model":[{"id":1,"title":"لابی"},{"id":2}]})", ApiResultCode::Ok, std::nullopt, 2},
        {R"({"code":45,"message":"رمز اشتباه است","model":[]})", ApiResultCode::InvalidLobbyPassword, "رمز اشتباه است", 0},
        {R"({"code":0,"message":null,"model":null})", ApiResultCode::Ok, std::nullopt, std::nullopt},
        {R"({"Code":58,"Message":"x"})", ApiResultCode::VoiceServerIsUnavailable, "x", std::nullopt},
        {R"({"code":777})", static_cast<ApiResultCode>(777), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto r = serializer.Deserialize<Result<std::vector<Lobby>>>(c.json, &error);
        // Both ASSERT checks in this loop guard a dereference that follows: the decoded result
        // here, the model further down.
        ASSERT_TRUE(r) << c.json << ": " << error;
        EXPECT_EQ(r->code, c.code) << c.json;
        EXPECT_EQ(r->get_code(), c.code) << c.json;
        EXPECT_EQ(r->get_message(), c.message) << c.json;
        ASSERT_EQ(r->model.has_value(), c.lobbies.has_value()) << c.json;
        if (c.lobbies) {
            EXPECT_EQ(r->model->size(), *c.lobbies) << c.json;
        }
    }
    const auto plain = serializer.Deserialize<Result<>>(R"({"code":5,"message":"token"})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->code, ApiResultCode::InvalidToken);

    Result<Lobby> written;
    written.model = Lobby{3, "a"};
    // The unset message is left out of the text, not written as null.
    EXPECT_EQ(serializer.Serialize(written), R"({"code":0,"model":{"id":3,"title":"a"}})");
}

TEST(AppSettings, ReadsFromConfigurationText) {
    const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
    const auto settings = serializer.Deserialize<Mafia::Presentation::Settings::AppSettings>(
        R"({"debug":true,"platform":{"id":1,"isDefined":true,"name":"CafeBazaar"}})");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->debug);
    EXPECT_EQ(settings->platform.GetId(), 1);
    EXPECT_TRUE(settings->platform.IsDefined());
    EXPECT_EQ(settings->platform.GetName(), "CafeBazaar");
    // The text has no key for the frame rate, so 60 is the default that a missing key leaves in
    // place.
    EXPECT_EQ(settings->clientFramerate, 60);
    EXPECT_EQ(Mafia::Presentation::Settings::MarketModule{}.GetName(), "");
}

}  // namespace
