// Request decoration and the global reactions, over real HTTP against the fake server.

#include "persistence_support.hpp"
#include "rest_support.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Infrastructure/RequestPreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"
#include "Scripts/Services/UserToken/UserTokenService.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "engine/platform/DeviceInfo.hpp"

#include <gtest/gtest.h>

namespace {

namespace infra = Mafia::WebApi::Infrastructure;
using Mafia::Domain::Enums::ApiResultCode;
using Mafia::Services::Infrastructure::RequestPreprocessorService;
using Mafia::Services::Infrastructure::ResponsePreprocessorService;
using Mafia::Services::Infrastructure::ServiceResponse;
using Mafia::Services::Infrastructure::ServiceResponseHandler;
using Mafia::Services::UserToken::UserTokenService;

// Joins the real token store, request decoration and reactions to the fixture's fake server.
// Decoration acts on the way out, when a request is created; the reactions act on the way back,
// when the response handler passes them the decoded response. Both share one token service, so a
// reaction that clears the token changes what the next request carries.
class GlobalReactions : public RestTest::RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        engine::platform::DeviceInfoOptions options;
        // A fixed model name makes the expected User-Agent independent of the machine that runs
        // the test.
        options.deviceModel = "Pixel 9";
        device = std::make_shared<engine::platform::DeviceInfo>(*storage.directory, options);
        tokens = std::make_shared<UserTokenService>(storage.repository, storage.preferences);
        decoration = std::make_shared<RequestPreprocessorService>(tokens, device);
        // Replaces the inherited request factory, so requests made by Exchange pass through the
        // decoration built above.
        requests = std::make_shared<infra::HttpRequest>(decoration);
        // The log is handed over through an aliasing pointer with an empty owner: it points at the
        // engine's log but neither owns nor deletes it. The engine must therefore outlive the
        // reactions.
        reactions = std::make_shared<ResponsePreprocessorService>(
            tokens, std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log()));
        handler = std::make_shared<ServiceResponseHandler>(reactions);
    }

    // Runs one GET against a route that answers with this status and body, through the
    // service response handler, as a service would.
    ServiceResponse<> Exchange(int status, const std::string& body) {
        // Tests call this repeatedly with different answers for the same path, so the newest route
        // has to be the one that replies.
        server.AddRoute("GET", "/api/v1/Test/Op", {.status = status, .body = body});
        std::optional<ServiceResponse<>> result;
        auto job = infra::RestOperation::Get(transport(), "Test/Op", {}, [&](infra::HttpResponse<> response) {
            result = handler->Handle(response);
        });
        // A non-fatal check is needed here, because the fatal assertions of GoogleTest work only
        // in functions that return void. If the callback did not run, the next line falls back to
        // a default response.
        EXPECT_TRUE(RunToEnd(job));
        return result.value_or(ServiceResponse<>());
    }

    // Must stay declared before the storage, which is built from its path and, by reverse
    // destruction order, goes away first.
    PersistenceTest::TemporaryDirectory temp;
    PersistenceTest::Storage storage{temp.path()};
    std::shared_ptr<engine::platform::DeviceInfo> device;
    std::shared_ptr<UserTokenService> tokens;
    std::shared_ptr<RequestPreprocessorService> decoration;
    std::shared_ptr<ResponsePreprocessorService> reactions;
    std::shared_ptr<ServiceResponseHandler> handler;
};

}  // namespace

TEST_F(GlobalReactions, RequestsCarryTheTokenTheContentTypeAndTheDevice) {
    tokens->Set(std::string("access-123"), std::string("refresh-9"), Mafia::Core::Time::DateTime::Now(), 3600);
    Exchange(200, R"({"code":0})");
    const auto all = server.requests();
    // Fatal, since the next line indexes the list.
    ASSERT_EQ(all.size(), 1u);
    const auto& recorded = all[0];
    EXPECT_EQ(recorded.header("Authorization"), "Bearer access-123");
    EXPECT_EQ(recorded.header("Content-type"), "application/json; charset=UTF-8") << "on a GET as well";
    EXPECT_EQ(recorded.header("User-Agent"), "Pixel 9; " + device->operatingSystem());

    // The time-out is not something the server can observe, so a second request is created without
    // being sent and is inspected directly. It has to be disposed of by hand.
    auto request = requests->Get(urls->CreateUrl("Test/Op", std::nullopt), {});
    EXPECT_EQ(request->timeout(), RequestPreprocessorService::kTimeoutSeconds) << "the time-out is always set";
    request->Dispose();
}

TEST_F(GlobalReactions, WithoutAStoredTokenTheHeaderIsABareBearer) {
    tokens->InvalidateAccessToken();
    auto request = requests->Get(urls->CreateUrl("Test/Op", std::nullopt), {});
    // Read from the request itself, trailing space included; over HTTP, white space at the end is
    // not part of a header's value.
    EXPECT_EQ(request->GetRequestHeader("Authorization"), "Bearer ");
    request->Dispose();
    auto response = Exchange(200, R"({"code":0})");
    EXPECT_TRUE(response.isSucceeded) << "the request is still sent";
}

TEST_F(GlobalReactions, TheFirstMatchingReactionDecides) {
    // The three counters state how often each callback must run for the row, which also proves
    // that the other callbacks stayed quiet. A null log text skips the log check.
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool handled;
        int invalidTokenCalls;
        int generalErrorCalls;
        int notInGroupCalls;
        const char* log;
    };
    // The first row matches two reactions, status 401 and code 1. Expecting one token call and
    // zero general errors fixes their order: the token reaction wins. The last two rows match none
    // and must come back unhandled, left to the caller.
    const Case cases[] = {
        {"401 whatever the code", 401, R"({"code":1,"message":"x"})", true, 1, 0, 0, "Invalidate AccessToken"},
        {"code 5 with 200", 200, R"({"code":5})", true, 1, 0, 0, "Invalidate AccessToken"},
        {"code 1", 200, R"({"code":1,"message":"سرور در دسترس نیست"})", true, 0, 1, 0, "General Error"},
        {"code 17", 200, R"({"code":17})", true, 0, 0, 1, "You are not in the group"},
        {"code 6", 200, R"({"code":6})", false, 0, 0, 0, nullptr},
        {"500", 500, "", false, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks below hold references to these locals, which end with the iteration. Each
        // round replaces all three callbacks before its exchange; an exchange added after the loop
        // would call into dead variables.
        int invalid = 0, general = 0, notInGroup = 0;
        std::string generalText;
        reactions->onInvalidateAccessToken = [&] { ++invalid; };
        reactions->onGeneralError = [&](const std::string& text) {
            ++general;
            generalText = text;
        };
        reactions->onYouAreNotInGroup = [&] { ++notInGroup; };
        // Stored afresh each round, because the first two rows clear the access token and would
        // otherwise make the later rows look cleared too.
        tokens->Set(std::string("access"), std::string("refresh"), Mafia::Core::Time::DateTime::Now(), 3600);
        // Without this, a line logged by an earlier row could satisfy the search of a later one.
        engine().log().Clear();

        auto response = Exchange(c.status, c.body);
        EXPECT_EQ(response.isHandled, c.handled);
        EXPECT_EQ(invalid, c.invalidTokenCalls);
        EXPECT_EQ(general, c.generalErrorCalls);
        EXPECT_EQ(notInGroup, c.notInGroupCalls);
        if (c.generalErrorCalls) {
            EXPECT_EQ(generalText, "سرور در دسترس نیست");
        }
        if (c.log) {
            EXPECT_TRUE(engine().log().Contains(c.log));
        }
        // A cleared token may be either absent or an empty text; both count.
        const bool cleared = !tokens->tokens()->accessToken || tokens->tokens()->accessToken->empty();
        EXPECT_EQ(cleared, c.invalidTokenCalls == 1) << "only an invalid token clears the access token";
        // Holds for the token rows as well: clearing the access token must leave the refresh token
        // in place.
        EXPECT_EQ(tokens->tokens()->refreshToken, std::optional<std::string>("refresh"));
    }
}

TEST_F(GlobalReactions, EmptySlotsStillHandleAndNetworkErrorsAreNotHandled) {
    tokens->Set(std::string("access"), std::string("refresh"), Mafia::Core::Time::DateTime::Now(), 3600);
    // No callbacks are set in this test, so the reactions have to cope with empty ones. The body
    // is not JSON either, which shows that status 401 is enough by itself.
    auto invalid = Exchange(401, "denied");
    EXPECT_TRUE(invalid.isHandled);
    EXPECT_FALSE(tokens->tokens()->accessToken && !tokens->tokens()->accessToken->empty());
    EXPECT_TRUE(Exchange(200, R"({"code":17})").isHandled);

    fakeserver::FakeGameServer stopped;  // a port where nothing listens any more
    ASSERT_TRUE(stopped.Start());
    // The address is taken while the server still runs; stopping it afterwards leaves a port that
    // refuses connections.
    UseHost(stopped.baseUrl());
    stopped.Stop();
    std::optional<ServiceResponse<>> result;
    auto job = infra::RestOperation::Get(transport(), "Test/Op", {}, [&](infra::HttpResponse<> response) {
        result = handler->Handle(response);
    });
    ASSERT_TRUE(RunToEnd(job));
    ASSERT_TRUE(result);
    // A failed connection is reported as a network error and stays unhandled, so the caller still
    // has to deal with it.
    EXPECT_TRUE(result->isNetworkError);
    EXPECT_FALSE(result->isHandled);

    // The same rule, checked on the reactions directly with a response marked by hand instead of
    // one from a real exchange.
    auto unreachable = ServiceResponse<>().MarkAsUnreachableInternet();
    EXPECT_FALSE(reactions->Handle(unreachable));
}
