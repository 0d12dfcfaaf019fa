// The pending-request store: what it does with the records an earlier run left when it is
// made, keeping and restoring one request across a restart (never a sign-in request), the
// verdict on a finished request, and its log lines following the debug switch.

#include "persistence_support.hpp"
#include "rest_support.hpp"

#include "Scripts/DataAccess/EntityId.hpp"
#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/WebApi/Infrastructure/PendingRequestService.hpp"
#include "engine/Log.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace RestTest;
using Mafia::Domain::PendingRequests::PendingRequest;
using Mafia::Domain::PendingRequests::RequestMethod;
using Mafia::WebApi::Infrastructure::PendingRequestService;
using PersistenceTest::Storage;
using PersistenceTest::TemporaryDirectory;

// Exercises a store that holds at most one request and mirrors it as a record on disk. Making the
// service is already a step under test, since it then adopts or cleans the records it finds;
// seeding therefore comes before Make, and Relaunch stands for a restart over the same folder.
// After that, Store writes the record and stamps the request's headers, Restore builds a new
// request from the record, and DeleteIfRequestSucceeded decides whether the record can go.
// StoredFiles looks at the folder directly, so memory and disk are checked independently.
std::shared_ptr<PendingRequest> Record(RequestMethod method, std::optional<std::string> url,
                                       std::optional<std::string> postData = std::nullopt) {
    auto record = std::make_shared<PendingRequest>();
    record->id = Mafia::DataAccess::NewEntityId();
    record->method = method;
    record->url = std::move(url);
    record->postData = std::move(postData);
    return record;
}

// The stored files of the record type, with their text.
std::vector<std::string> StoredFiles(const Storage& storage) {
    std::vector<std::string> texts;
    // The folder may not exist before the first record is written, and a directory_iterator on a
    // missing folder throws. A missing folder counts as no records.
    if (!std::filesystem::exists(storage.entitiesFolder())) return texts;
    for (const auto& entry : std::filesystem::directory_iterator(storage.entitiesFolder())) {
        // The records only: a damaged one set aside ("<file>.bad") is no longer one of them.
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("PendingRequest-") || !name.ends_with(".json")) continue;
        std::ifstream in(entry.path());
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

class PendingRequestStore : public RestFixture {
protected:
    // Builds the service over the storage's current repository, so a test that wants the records
    // read from disk again calls Relaunch first. Its lines go to this fixture's own log and not to
    // the engine's.
    std::unique_ptr<PendingRequestService> Make(Storage& storage, bool debug = true) {
        auto settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        settings->debug = debug;
        auto debugger = std::make_shared<Mafia::Services::Debugger::DebuggerService>(settings, nullptr, log);
        return std::make_unique<PendingRequestService>(requests, storage.repository, responses, debugger);
    }

    // The path comes without a leading slash: "Games/Get" becomes the base URL followed by
    // "/api/v1/Games/Get".
    std::string Url(const std::string& path) const { return server.baseUrl() + "/api/v1/" + path; }

    // Sends the request and steps until it has finished.
    void Send(const std::shared_ptr<engine::net::WebRequest>& request) {
        engine().http().Send(request);
        // A failed assertion leaves only this helper, after which the calling test goes on with
        // its next line.
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    }

    // Counts the plain lines that begin with the service's prefix. Searching backwards from
    // position 0 can match only at the start of the text, so a line that mentions the prefix
    // further on is not counted.
    std::size_t StoreLines() const {
        std::size_t count = 0;
        for (const auto& text : log->Texts(engine::LogLevel::Plain))
            if (text.rfind("PendingRequestService.", 0) == 0) ++count;
        return count;
    }

    // Shared by all cases of a test, hence the Clear() calls in the loops.
    std::shared_ptr<engine::EngineLog> log = std::make_shared<engine::EngineLog>();
};

TEST_F(PendingRequestStore, WhenMadeItHoldsASingleUsableRecordAndCleansAnythingElse) {
    const std::string signIn = "http://host/api/v1/Auth/LoginByPassword";
    struct Case {
        const char* name;
        std::function<void(Storage&)> seed;
        bool held;  // the one seeded record is held and stays stored
    };
    // A record is kept only when it is alone and usable. With two records both are removed, even
    // though each would have been held on its own.
    const std::vector<Case> cases = {
        {"nothing stored", [](Storage&) {}, false},
        {"one GET",
         [](Storage& s) { s.repository->Insert(Record(RequestMethod::Get, "http://host/api/v1/Games/Get?Page=2")); },
         true},
        {"one POST",
         [](Storage& s) {
             s.repository->Insert(Record(RequestMethod::Post, "http://host/api/v1/Groups/Kick", R"({"userId":7})"));
         },
         true},
        {"two records",
         [](Storage& s) {
             s.repository->Insert(Record(RequestMethod::Get, "http://host/api/v1/Games/Get"));
             s.repository->Insert(Record(RequestMethod::Get, "http://host/api/v1/Games/Get"));
         },
         false},
        {"a sign-in request with its password",
         [&](Storage& s) { s.repository->Insert(Record(RequestMethod::Post, signIn, R"({"password":"s3cret"})")); },
         false},
        {"a record without a URL", [](Storage& s) { s.repository->Insert(Record(RequestMethod::Get, std::nullopt)); },
         false},
        {"an unknown method",
         [](Storage& s) {
             s.repository->Insert(Record(static_cast<RequestMethod>(7), "http://host/api/v1/Games/Get"));
         },
         false},
        {"a damaged file",
         [](Storage& s) {
             // Nothing has been inserted at this point, and opening a file for writing does not
             // create its folder. The name follows the pattern of a real record, so that only the
             // content is at fault: JSON cut off after the first key.
             std::filesystem::create_directories(s.entitiesFolder());
             std::ofstream(s.entitiesFolder() / ("PendingRequest-" + Mafia::DataAccess::NewEntityId() + ".json"))
                 << "{\"url\":";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory folder;
        Storage storage(folder.path());
        c.seed(storage);
        // Makes the service meet the seeded records as files from an earlier run, not as objects
        // the repository still has in memory.
        storage.Relaunch();
        // What the store will find (read through the files, not through the store's own repository).
        std::vector<std::shared_ptr<PendingRequest>> seeded;
        // Read before the service is made, so the expected values come from what was on disk and
        // not from anything the service did.
        if (c.held) seeded = storage.fileStore->LoadAll<PendingRequest>("PendingRequest");

        const auto store = Make(storage);
        if (c.held) {
            ASSERT_NE(store->pendingRequest(), nullptr);
            // Guards the front() calls below, which need at least one element.
            ASSERT_EQ(seeded.size(), 1u);
            EXPECT_EQ(store->pendingRequest()->id, seeded.front()->id);
            EXPECT_EQ(store->pendingRequest()->url, seeded.front()->url);
            EXPECT_EQ(store->pendingRequest()->postData, seeded.front()->postData);
            EXPECT_EQ(StoredFiles(storage).size(), 1u);
        } else {
            EXPECT_EQ(store->pendingRequest(), nullptr);
            EXPECT_TRUE(StoredFiles(storage).empty());
            // A second restart shows that the cleaning reached the disk and that no record comes
            // back.
            storage.Relaunch();
            EXPECT_TRUE(storage.repository->GetAll<PendingRequest>().empty());
        }
    }
}

TEST_F(PendingRequestStore, KeepsOneRequestAcrossARestartAndRestoresItAsARetry) {
    TemporaryDirectory folder;
    Storage storage(folder.path());
    // The non-ASCII text has to survive being written to disk, read back and put into the new
    // request.
    const std::string body = R"({"groupId":42,"message":"سلام"})";
    {
        // The first run has a scope of its own, so its service is gone before the relaunch below.
        const auto store = Make(storage);
        // With nothing held, restoring gives null and does not throw, unlike Delete further down.
        EXPECT_EQ(store->Restore(), nullptr);
        auto request = requests->Post(Url("Groups/RequestJoining"), body);
        store->Store(*request);
        const auto id = request->GetRequestHeader("RequestId");
        ASSERT_TRUE(id.has_value());
        EXPECT_TRUE(Mafia::DataAccess::IsGuidText(*id));
        EXPECT_EQ(request->GetRequestHeader("IsRetry"), "false");
        ASSERT_NE(store->pendingRequest(), nullptr);
        // The header and the held record share one id. The same id must come back on the restored
        // request, where only IsRetry changes from "false" to "true".
        EXPECT_EQ(store->pendingRequest()->id, id);

        auto another = requests->Get(Url("Games/Get"), {});
        try {
            store->Store(*another);
            ADD_FAILURE() << "a second request was stored";
        } catch (const std::logic_error& e) {
            // The texts are compared letter for letter, spelling included, so a change of wording
            // in the service has to be repeated here.
            EXPECT_STREQ(e.what(), "There's already an unproccessed request.");
        }
        // The refusal comes before the request is touched: no id is left on it, and the first
        // request stays the one held.
        EXPECT_FALSE(another->GetRequestHeader("RequestId").has_value());
    }

    storage.Relaunch();
    const auto store = Make(storage);
    ASSERT_NE(store->pendingRequest(), nullptr);
    const std::string id = *store->pendingRequest()->id;
    const auto restored = store->Restore();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->method(), "POST");
    EXPECT_EQ(restored->url(), Url("Groups/RequestJoining"));
    EXPECT_EQ(restored->body(), body);
    EXPECT_EQ(restored->GetRequestHeader("RequestId"), id);
    EXPECT_EQ(restored->GetRequestHeader("IsRetry"), "true");
    EXPECT_EQ(restored->GetRequestHeader("X-Decorated"), "yes");  // built like any other request

    store->Delete();
    EXPECT_EQ(store->pendingRequest(), nullptr);
    EXPECT_TRUE(StoredFiles(storage).empty());
    try {
        store->Delete();
        ADD_FAILURE() << "deleted with nothing held";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No pending request, can not delete.");
    }
    store->ClearCache();  // nothing held: no error
}

TEST_F(PendingRequestStore, NeverKeepsASignInRequest) {
    TemporaryDirectory folder;
    Storage storage(folder.path());
    const auto store = Make(storage);
    // The second path starts with a small "auth", so the test for sign-in requests has to ignore
    // case.
    for (const char* path : {"Auth/LoginByPassword", "auth/ChangePassword", "Auth/RefreshTokens"}) {
        SCOPED_TRACE(path);
        auto request = requests->Post(Url(path), R"({"password":"s3cret","refreshToken":"r"})");
        store->Store(*request);
        EXPECT_EQ(store->pendingRequest(), nullptr);
        // Such a request is passed over silently: no exception, no id, no record, and it can still
        // be sent as it is.
        EXPECT_FALSE(request->GetRequestHeader("RequestId").has_value());
        EXPECT_TRUE(StoredFiles(storage).empty());
    }
    // The verdict on such a request still comes, with nothing to delete.
    server.AddRoute("POST", "/api/v1/Auth/LoginByPassword", {.status = 200, .body = R"({"code":0})"});
    auto request = requests->Post(Url("Auth/LoginByPassword"), " ");
    store->Store(*request);
    Send(request);
    // True here means only that the request was answered. Nothing is held, and yet this does not
    // throw as a direct Delete would.
    EXPECT_TRUE(store->DeleteIfRequestSucceeded(*request));
}

TEST_F(PendingRequestStore, DeletesAfterAnyReplyButA503AndKeepsAfterAConnectionFailure) {
    struct Case {
        const char* name;
        fakeserver::Reply reply;
        // The expected verdict. True also means that the record is gone, both from memory and from
        // disk.
        bool delivered;
        // One line that the case has to log; others may appear next to it.
        const char* statusLine;
    };
    // An answer counts as delivery even when it is an error: 404, 500 and a 200 carrying result
    // code 14 all drop the record. Only the 503 and the dropped connection leave it in place for a
    // later retry.
    const std::vector<Case> cases = {
        {"200", {.status = 200, .body = R"({"code":0})"}, true, "PendingRequestService.PendingRequestStatusCode 200"},
        {"200 with a result code", {.status = 200, .body = R"({"code":14,"message":"m"})"}, true,
         "PendingRequestService.PendingRequestApiError True"},
        {"404", {.status = 404}, true, "PendingRequestService.PendingRequestHttpError True"},
        {"500", {.status = 500, .body = "oops"}, true, "PendingRequestService.PendingRequestStatusCode 500"},
        {"503", {.status = 503}, false, "PendingRequestService.PendingRequestStatusCode 503"},
        {"connection dropped", {.drop = true}, false, "PendingRequestService.PendingRequestNetworkError True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory folder;
        Storage storage(folder.path());
        const auto store = Make(storage);
        // Done after Make, so lines from making the service or from the previous case cannot
        // satisfy the checks below.
        log->Clear();
        // Each case registers the same path again and relies on the newest reply taking the place
        // of the earlier one.
        server.AddRoute("POST", "/api/v1/Groups/Leave", c.reply);
        auto request = requests->Post(Url("Groups/Leave"), " ");
        store->Store(*request);
        Send(request);

        EXPECT_EQ(store->DeleteIfRequestSucceeded(*request), c.delivered);
        // Compares two truth values: a request is still held exactly when it was not delivered.
        EXPECT_EQ(store->pendingRequest() != nullptr, !c.delivered);
        EXPECT_EQ(StoredFiles(storage).size(), c.delivered ? 0u : 1u);
        EXPECT_TRUE(log->Contains(c.statusLine));
        EXPECT_TRUE(log->Contains(std::string("PendingRequestService.DeleteIfSucceededResponse ") +
                                  (c.delivered ? "True" : "False")));
    }
}

TEST_F(PendingRequestStore, LogsOnlyWhileTheDebugSwitchIsOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        TemporaryDirectory folder;
        Storage storage(folder.path());
        // Two records make the service clean up while it is being made, which is what produces the
        // "Cleaning" line.
        storage.repository->Insert(Record(RequestMethod::Get, "http://host/api/v1/Games/Get"));
        storage.repository->Insert(Record(RequestMethod::Get, "http://host/api/v1/Games/Get"));
        // Cleared before Make this time, because the lines written while the service is made are
        // part of what is checked.
        log->Clear();
        const auto store = Make(storage, debug);  // cleans the two records
        auto request = requests->Get(Url("Games/Get"), {});
        // Storing, restoring and clearing in this order gives each of the lines "Stored",
        // "Restored" and "Deleted" its occasion. Restoring needs a held request, and clearing has
        // something to delete only while one is held.
        store->Store(*request);
        store->Restore();
        store->ClearCache();
        if (debug) {
            EXPECT_TRUE(log->Contains("PendingRequestService.Cleaning"));
            // Reading the header without a check relies on Store having accepted the request and
            // set its id.
            EXPECT_TRUE(log->Contains("PendingRequestService.Stored " + *request->GetRequestHeader("RequestId")));
            EXPECT_TRUE(log->Contains("PendingRequestService.Restored "));
            EXPECT_TRUE(log->Contains("PendingRequestService.Deleted "));
        } else {
            // Counts this service's lines only, so other entries in the log would not matter.
            EXPECT_EQ(StoreLines(), 0u);
        }
        // Holds with the switch on and off: neither the cleaning nor the later calls may log an
        // error.
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
