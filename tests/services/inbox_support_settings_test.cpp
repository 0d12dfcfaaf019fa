// The inbox, the chat messages, support and the sound settings against the fake game server:
// what each sends, and when the account's unread count, rated flag and volumes change around
// the callback, on which replies.

#include "services_support.hpp"

#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Chats/ChatsService.hpp"
#include "Scripts/Services/Inboxes/InboxService.hpp"
#include "Scripts/Services/Settings/MafiaSettingsService.hpp"
#include "Scripts/Services/Support/SupportService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Chats/ChatsApi.hpp"
#include "Scripts/WebApi/Inboxes/InboxApi.hpp"
#include "Scripts/WebApi/Settings/SettingsApi.hpp"
#include "Scripts/WebApi/Support/SupportApi.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using svc::Chats::IChatsService;
using svc::Inboxes::IInboxService;
using svc::Startup::Models::AccountDetailsServiceOutput;
using Journal = std::vector<std::string>;

// Wires the inbox, support and sound services to one AccountService, so that whatever they do to
// the account shows in data, while chats is built without it. Account events and callbacks write
// to the same journal, and the order of its entries therefore tells whether a change came before
// or after the callback. The volumes are plain fields with no event here, so only State() shows
// them.
class AccountSideServicesTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The account service is built first because the inbox, support and sound services take it
        // as a constructor argument.
        account = std::make_shared<svc::Account::AccountService>(
            std::make_shared<Mafia::WebApi::Account::AccountApi>(bundle()), handler,
            reachability, tokens);
        inbox = std::make_shared<svc::Inboxes::InboxService>(
            std::make_shared<Mafia::WebApi::Inboxes::InboxApi>(bundle()), handler, reachability,
            account);
        chats = std::make_shared<svc::Chats::ChatsService>(
            std::make_shared<Mafia::WebApi::Chats::ChatsApi>(bundle()), handler,
            reachability);
        support = std::make_shared<svc::Support::SupportService>(
            std::make_shared<Mafia::WebApi::Support::SupportApi>(bundle()), handler,
            reachability, account);
        sounds = std::make_shared<svc::Settings::MafiaSettingsService>(
            std::make_shared<Mafia::WebApi::Settings::SettingsApi>(bundle()),
            handler, reachability, account);
        // Tests that never call Fresh() themselves, such as the report and offline ones, also
        // start from the known account.
        Fresh();
    }

    // A new account: 3 unread messages, the rating prompt due, volumes 0.5 / 0.25 / 1.
    void Fresh() {
        journal.clear();
        // A new object for each case leaves the old one's subscriptions behind; reusing it would
        // add a second pair of subscribers and journal each change twice.
        data = std::make_shared<AccountDetailsServiceOutput>();
        data->set_newInboxMessageCount(3);
        data->set_rated(true);
        data->soundEffectVolume = 0.5f;
        data->musicVolume = 0.25f;
        data->narratorVolume = 1.0f;
        // The account gets the very object the test keeps, so the checks can read the services'
        // changes straight from data.
        account->set_data(data);
        // Subscribed after the setters above, so the starting values leave no journal entry. A
        // read inbox gives "unread 3>0".
        data->newInboxMessageCountChanged.Subscribe([this](std::int32_t before, std::int32_t after) {
            journal.push_back("unread " + std::to_string(before) + ">" + std::to_string(after));
        });
        data->onRatedChanged.Subscribe([this](bool rated) { journal.push_back(std::string("rated ") + (rated ? "1" : "0")); });
    }
    // Puts the watched account values in one string, so a single comparison also catches a change
    // to a value that should have stayed.
    std::string State() const {
        // std::to_string prints a float with six decimals, and the first four characters keep two
        // of them: 0.25 gives "0.250000" and then "0.25". This works for volumes with one digit
        // before the point.
        return "unread=" + std::to_string(data->newInboxMessageCount()) + " rated=" + (data->rated() ? "1" : "0") +
               " volumes=" + std::to_string(data->soundEffectVolume).substr(0, 4) + "/" +
               std::to_string(data->musicVolume).substr(0, 4) + "/" + std::to_string(data->narratorVolume).substr(0, 4);
    }
    template <class T = void>
    ServiceCallback<T> Note() {
        // State() is evaluated when the callback runs, not when Note() is called, so the entry
        // holds the account exactly as the caller would see it. The response itself is ignored;
        // tests that need it use Answers.
        return [this](const ServiceResponse<T>&) { journal.push_back("callback " + State()); };
    }
    // Points the client at a port where nothing listens: the request fails at the network level.
    void StopListening() {
        // Starting a second server yields a base URL with a real port, and stopping it leaves that
        // port without a listener. The client keeps pointing there until UseHost is called again.
        fakeserver::FakeGameServer stopped;
        ASSERT_TRUE(stopped.Start());
        UseHost(stopped.baseUrl());
        stopped.Stop();
    }

    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<svc::Inboxes::InboxService> inbox;
    std::shared_ptr<svc::Chats::ChatsService> chats;
    std::shared_ptr<svc::Support::SupportService> support;
    std::shared_ptr<svc::Settings::MafiaSettingsService> sounds;
    std::shared_ptr<AccountDetailsServiceOutput> data;
    Journal journal;
};

// What State() returns right after Fresh(). It must be edited together with the values in Fresh()
// and the format in State(), since the tests below use it as "nothing changed".
const char* const kBefore = "unread=3 rated=1 volumes=0.50/0.25/1.00";

// Reading the inbox sets the unread count to zero before the callback, but only for a reply with
// code 0 that carries a message list.
TEST_F(AccountSideServicesTest, TheInboxIsMarkedReadBeforeTheCallbackOnlyWhenItArrived) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<std::size_t> messages;  // the output's length; none: no output
        Journal journal;
    };
    // The two middle cases separate the conditions: code 0 without a model leaves the count at 3,
    // and so does code 2 with a model, although the caller still receives that one message as
    // output. Neither the code nor the output is enough alone.
    const std::vector<Case> cases = {
        {"two messages", 200,
         R"({"code":0,"model":[{"createdDate":"2026-02-28T08:00:00Z","description":"خوش آمدید","isPublic":true,
             "pageUrl":"","title":"سلام","coins":100},{"createdDate":"2026-02-27T08:00:00Z","title":"b"}]})",
         2u, {"unread 3>0", "callback unread=0 rated=1 volumes=0.50/0.25/1.00"}},
        {"no model", 200, R"({"code":0})", std::nullopt, {std::string("callback ") + kBefore}},
        {"refused with messages", 200, R"({"code":2,"model":[{"title":"x"}]})", 1u,
         {std::string("callback ") + kBefore}},
        {"server error", 500, "", std::nullopt, {std::string("callback ") + kBefore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case brings the count to 0, so without a new account the later cases could not
        // show that it stays at 3.
        Fresh();
        server.AddRoute("GET", "/api/v1/Inboxes/GetInboxItems", {.status = c.status, .body = c.body});
        Answers<IInboxService::Messages> answers;
        // Runs inside the callback, so the journal gets its entry at that moment while answers
        // keeps the response for the checks afterwards.
        answers.during = [this](const auto&) { journal.push_back("callback " + State()); };
        ASSERT_TRUE(RunToEnd(inbox->GetAll(answers.Callback())));
        EXPECT_EQ(journal, c.journal);
        // An assertion rather than an expectation, because the size check below dereferences the
        // output.
        ASSERT_EQ(answers.only().output.has_value(), c.messages.has_value());
        if (c.messages) {
            EXPECT_EQ(answers.only().output->size(), *c.messages);
        }
    }

    // The first message, field by field; an inbox already read raises nothing.
    Fresh();
    server.AddRoute("GET", "/api/v1/Inboxes/GetInboxItems", {.status = 200, .body = std::string(R"({"code":0,"model":[
        {"createdDate":"2026-02-28T08:00:00Z","description":"خوش آمدید","isPublic":true,"pageUrl":"https://x.example",
         "title":"سلام","gems":2}]})")});
    Answers<IInboxService::Messages> read;
    ASSERT_TRUE(RunToEnd(inbox->GetAll(read.Callback())));
    const auto& message = read.only().output->front();
    EXPECT_EQ(message.createdDate, DateTime::ParseIso("2026-02-28T08:00:00Z").value());
    EXPECT_EQ(message.description, "خوش آمدید");
    EXPECT_TRUE(message.isPublic);
    EXPECT_EQ(message.pageUrl, "https://x.example");
    EXPECT_EQ(message.title, "سلام");
    // The body names gems but no coins, and the missing key must stay an empty optional instead of
    // becoming 0.
    EXPECT_FALSE(message.coins.has_value());
    EXPECT_EQ(message.gems, 2);
    // The first read has already logged "unread 3>0", which would hide whether the second read
    // raises anything.
    journal.clear();
    Answers<IInboxService::Messages> again;
    // The route still gives the same reply, so the count is set from 0 to 0.
    ASSERT_TRUE(RunToEnd(inbox->GetAll(again.Callback())));
    EXPECT_TRUE(journal.empty()) << "an unchanged count raises no event";
}

// The flag brings the rating prompt back; clearing it for a rating the server never received
// would lose that rating for good.
TEST_F(AccountSideServicesTest, RatingClearsTheRatedFlagBeforeTheCallbackOnlyWhenTheServerTookIt) {
    // One way to answer the rating prompt. The service is passed to start as an argument, so the
    // table holds no reference to the fixture's object.
    struct Operation {
        const char* name;
        const char* path;
        std::function<engine::Job(svc::Support::ISupportService&, ServiceCallback<>)> start;
        std::string body;
    };
    // Rate sends its text and stars, while RateLater has no parameters and its expected body is a
    // single space, not an empty string.
    const std::vector<Operation> operations = {
        {"Rate", "Supports/Rate", [](auto& s, auto cb) { return s.Rate(2, "صدا قطع می‌شود", cb); },
         R"({"description":"صدا قطع می‌شود","stars":2})"},
        {"RateLater", "Supports/RateLater", [](auto& s, auto cb) { return s.RateLater(cb); }, " "},
    };
    // A server reply and whether it must clear the rated flag.
    struct Reply {
        const char* name;
        int status;
        std::string body;
        bool clears;
    };
    // Only the HTTP 200 reply with code 0 clears the flag. Codes 1 and 2 also come with status
    // 200, so the HTTP status alone does not decide it.
    const std::vector<Reply> replies = {
        {"taken", 200, R"({"code":0})", true},
        {"refused", 200, R"({"code":2,"message":"no"})", false},
        {"general error (handled)", 200, R"({"code":1,"message":"boom"})", false},
        {"server error", 500, "", false},
    };
    for (const Operation& op : operations) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(op.name) + ", " + reply.name);
            Fresh();
            // The requests of earlier rounds would otherwise be counted too, and OnlyRequest()
            // expects a single one.
            server.ClearRequests();
            server.AddRoute("POST", std::string("/api/v1/") + op.path, {.status = reply.status, .body = reply.body});
            ASSERT_TRUE(RunToEnd(op.start(*support, Note())));
            EXPECT_EQ(OnlyRequest().body, op.body);
            // When the flag is cleared, "rated 0" has to stand before the callback entry, and the
            // callback already sees rated=0 with the unread count and volumes untouched. In the
            // other cases the callback is the only entry.
            const Journal expected = reply.clears
                                         ? Journal{"rated 0", "callback unread=3 rated=0 volumes=0.50/0.25/1.00"}
                                         : Journal{std::string("callback ") + kBefore};
            EXPECT_EQ(journal, expected);
        }
        SCOPED_TRACE(std::string(op.name) + ", no server");
        Fresh();
        // The replies above all came from a running server; this part covers a request that gets
        // no reply at all.
        StopListening();
        Answers<> failed;
        ASSERT_TRUE(RunToEnd(op.start(*support, failed.Callback())));
        EXPECT_TRUE(failed.only().isNetworkError);
        // The result code still reads Ok after a network failure, so the code by itself cannot
        // tell that the rating arrived. A service that looked only at it would clear the flag
        // here.
        EXPECT_EQ(failed.only().resultCode, Mafia::Domain::Enums::ApiResultCode::Ok);
        EXPECT_TRUE(data->rated()) << "a rating that never reached the server is asked for again";
        // Back to the fixture's server, or the next operation in the loop would send its requests
        // to the dead port.
        UseHost(server.baseUrl());
    }
}

// Reporting a user only sends a request; no part of the account may move, even when the server
// answers with code 0.
TEST_F(AccountSideServicesTest, AReportLeavesOutAMissingAgeAndChangesNothing) {
    Answer("POST", "Supports/ReportUser", 0);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: an id that passed through one
    // would arrive as 9007199254740992. The absent age must drop its key from the body instead of
    // sending null or 0.
    ASSERT_TRUE(RunToEnd(support->ReportUser(9007199254740993, std::nullopt, {0, 3}, Note())));
    // The opposite case: the age is present, and an empty list of types is still sent, as [].
    ASSERT_TRUE(RunToEnd(support->ReportUser(42, 15, {}, Note())));
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, R"({"types":[0,3],"userId":9007199254740993})");
    EXPECT_EQ(sent[1].body, R"({"types":[],"userId":42,"age":15})");
    EXPECT_EQ(State(), kBefore);
}

// Unlike the unread count and the rated flag, the volumes are written to the account after the
// callback, so the callback still sees the old ones.
TEST_F(AccountSideServicesTest, TheVolumesReachTheAccountAfterTheCallbackOnlyWhenStored) {
    struct Reply {
        const char* name;
        int status;
        std::string body;
        bool stored;
    };
    const std::vector<Reply> replies = {
        {"stored", 200, R"({"code":0})", true},
        {"refused", 200, R"({"code":2})", false},
        {"server error", 500, "", false},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        Fresh();
        server.ClearRequests();
        server.AddRoute("POST", "/api/v1/Settings/SetSoundsVolume", {.status = reply.status, .body = reply.body});
        // Only the narrator slider moved.
        ASSERT_TRUE(RunToEnd(sounds->SetSoundsVolume(0.5f, 0.25f, 0.75f, Note())));
        EXPECT_EQ(OnlyRequest().body, R"({"musicVolume":0.25,"soundEffectVolume":0.5,"narratorVolume":0.75})");
        // This holds for the stored reply as well; the new value may appear only in the check
        // below, once the run has ended.
        EXPECT_EQ(journal, Journal{std::string("callback ") + kBefore}) << "the callback sees the old volumes";
        // Only the narrator moves, from 1.00 to 0.75, and only for the reply with code 0.
        EXPECT_EQ(State(), reply.stored ? "unread=3 rated=1 volumes=0.50/0.25/0.75" : kBefore);
    }
}

TEST_F(AccountSideServicesTest, ChatMessagesKeepTheirOrderAndWideSenderIds) {
    // The first sender id is again 2^53 + 1, so the check on userId fails if the JSON number is
    // read through a double.
    Answer("GET", "Chats/GetAll", 0, R"([
        {"id":7,"message":"سلام","userDisplayName":"آرش","userId":9007199254740993,"createdDate":"2026-02-28T08:00:00Z"},
        {"id":8,"message":"hi","userDisplayName":"Bita","userId":12,"createdDate":"2026-02-28T08:01:00Z"}])");
    Answers<IChatsService::Messages> answers;
    ASSERT_TRUE(RunToEnd(chats->GetAll(answers.Callback())));
    ASSERT_TRUE(answers.only().output.has_value());
    const auto& messages = *answers.only().output;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].id, 7);
    EXPECT_EQ(messages[0].message, "سلام");
    EXPECT_EQ(messages[0].userDisplayName, "آرش");
    EXPECT_EQ(messages[0].userId, 9007199254740993);
    EXPECT_EQ(messages[1].createdDate, DateTime::ParseIso("2026-02-28T08:01:00Z").value());

    // Drops the GET from the first half, so that OnlyRequest() below finds just the sent message.
    server.ClearRequests();
    Answer("POST", "Chats/SendMessage", 0);
    Answers<> sent;
    ASSERT_TRUE(RunToEnd(chats->SendMessage("می‌آیم", sent.Callback())));
    EXPECT_TRUE(sent.only().isSucceeded);
    EXPECT_EQ(OnlyRequest().body, R"({"message":"می‌آیم"})");
}

TEST_F(AccountSideServicesTest, WithoutInternetNothingIsSentOrChanged) {
    // The reachability check now fails before any request, unlike StopListening(), where the
    // request is made and then fails.
    network->reachable = false;
    Answers<IInboxService::Messages> read;
    ASSERT_TRUE(RunToEnd(inbox->GetAll(read.Callback())));
    Answers<> rated;
    ASSERT_TRUE(RunToEnd(support->RateLater(rated.Callback())));
    Answers<> volumes;
    // The volumes differ from the account's 0.5 and 0.25, so a wrongly stored value would show in
    // State(). In the same way a read inbox would show unread=0 and a postponed rating rated=0.
    ASSERT_TRUE(RunToEnd(sounds->SetSoundsVolume(1, 1, 1, volumes.Callback())));
    EXPECT_TRUE(read.only().isInternetNotReachable && rated.only().isInternetNotReachable &&
                volumes.only().isInternetNotReachable);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(State(), kBefore);
}

}  // namespace
