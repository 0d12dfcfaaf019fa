/*
 * Keeps at most one REST request, both in _pending and in the repository, so that it can be
 * rebuilt later. Construction takes over a usable stored record or cleans the storage; Store fills
 * the empty slot, and Restore builds a new request from it without emptying it. Delete empties the
 * slot and is also the path that DeleteIfRequestSucceeded and ClearCache take. Storing a second
 * request therefore needs one of these deletions first.
 */
#include "Scripts/WebApi/Infrastructure/PendingRequestService.hpp"

#include "Scripts/DataAccess/EntityId.hpp"
#include "Scripts/DataAccess/IRepository.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"

#include "engine/net/WebRequest.hpp"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Mafia::WebApi::Infrastructure {

using Domain::PendingRequests::PendingRequest;
using Domain::PendingRequests::RequestMethod;

namespace {

// Store and Restore share these names, so a first sending and its repeat are marked alike.
constexpr const char* kRequestIdHeader = "RequestId";
constexpr const char* kIsRetryHeader = "IsRetry";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A record that could be sent again as it is.
bool IsUsable(const PendingRequest& record) {
    // LoadStored and Restore dereference id and url unchecked, so a record lacking either must be
    // turned away here.
    if (!record.id || record.id->empty() || !record.url || record.url->empty()) return false;
    // Restore treats whatever is not Post as a GET, so another stored method value would be sent
    // wrongly.
    if (record.method != RequestMethod::Get && record.method != RequestMethod::Post) return false;
    return !PendingRequestService::IsSignInUrl(*record.url);
}

}  // namespace

PendingRequestService::PendingRequestService(std::shared_ptr<IHttpRequest> requests,
                                             std::shared_ptr<DataAccess::IRepository> repository,
                                             std::shared_ptr<IHttpResponseHandler> responses,
                                             std::shared_ptr<Services::Debugger::IDebuggerService> debugger)
    : _requests(std::move(requests)),
      _repository(std::move(repository)),
      _responses(std::move(responses)),
      _debugger(std::move(debugger)) {
    // This check has to come before LoadStored, which uses the repository and the logger at once.
    if (!_requests || !_repository || !_responses || !_debugger)
        throw std::invalid_argument("PendingRequestService needs its request builder, repository, response handler "
                                    "and logger");
    LoadStored();
}

bool PendingRequestService::IsSignInUrl(std::string_view url) {
    // Query and fragment are cut off first, so "/api/v1/Groups/Search?from=/auth/x" does not count
    // as a sign-in URL. With neither present, find_first_of gives npos and the whole URL is
    // searched.
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    // Both slashes belong to the match: "/api/v1/Auth/Login" is found, "/api/v1/Authors/List" is
    // not. It must stay lower-case, as only the path's characters are folded below.
    constexpr std::string_view segment = "/auth/";
    if (path.size() < segment.size()) return false;
    for (std::size_t at = 0; at + segment.size() <= path.size(); ++at) {
        bool match = true;
        for (std::size_t i = 0; i < segment.size() && match; ++i)
            match = std::tolower(static_cast<unsigned char>(path[at + i])) == segment[i];
        if (match) return true;
    }
    return false;
}

void PendingRequestService::LoadStored() {
    std::vector<std::shared_ptr<PendingRequest>> stored;
    try {
        stored = _repository->GetAll<PendingRequest>();
    } catch (const std::exception& e) {
        Log(std::string("Loading failed: ") + e.what());
        stored.clear();
        // The null entry makes the list non-empty and fails the usability test, which leads to the
        // cleaning below.
        stored.push_back(nullptr);  // unreadable: clean whatever is there
    }
    if (stored.empty()) return;
    // Two or more records are all deleted, even if each is usable, because there is just one slot.
    if (stored.size() == 1 && stored.front() && IsUsable(*stored.front())) {
        _pending = std::move(stored.front());
        Log("Loaded " + *_pending->id);
        return;
    }
    Log("Cleaning the stored requests");
    try {
        // A failure here is only logged, so the service can still be constructed, with nothing
        // held.
        _repository->DeleteAll<PendingRequest>();
    } catch (const std::exception& e) {
        Log(std::string("Cleaning failed: ") + e.what());
    }
}

void PendingRequestService::Log(const std::string& line) const { _debugger->Log("PendingRequestService." + line); }

std::shared_ptr<const PendingRequest> PendingRequestService::pendingRequest() const { return _pending; }

void PendingRequestService::Delete() {
    Log("Deleting");
    if (!_pending) throw std::logic_error("No pending request, can not delete.");
    // The repository goes first: if it throws, _pending stays set and the deletion can be tried
    // again.
    _repository->Delete(*_pending);
    Log("Deleted " + _pending->id.value_or(""));
    _pending.reset();
}

bool PendingRequestService::DeleteIfRequestSucceeded(const engine::net::WebRequest& request) {
    const HttpResponse<> response = _responses->Handle(request);
    // Delivered does not mean successful: a 400, a 500 or an envelope with an error code still
    // gives true and drops the held request. A 503 or a connection failure gives false and keeps
    // it.
    const bool delivered = !response.isNetworkError() && response.httpStatusCode() != 503;
    Log(std::string("PendingRequestApiError ") + TrueFalse(response.isApiError()));
    Log(std::string("PendingRequestHttpError ") + TrueFalse(response.isHttpError()));
    Log(std::string("PendingRequestNetworkError ") + TrueFalse(response.isNetworkError()));
    Log("PendingRequestStatusCode " + std::to_string(response.httpStatusCode()));
    Log(std::string("DeleteIfSucceededResponse ") + TrueFalse(delivered));
    // Nothing is held after a request the store refused to keep (a sign-in request).
    if (delivered && _pending) Delete();
    return delivered;
}

void PendingRequestService::ClearCache() {
    Log("Reset");
    if (_pending) Delete();
}

std::shared_ptr<engine::net::WebRequest> PendingRequestService::Restore() {
    Log("Restoring");
    if (!_pending) return nullptr;
    const std::string& url = *_pending->url;
    // The stored URL already carries its query.
    auto request = _pending->method == RequestMethod::Post ? _requests->Post(url, _pending->postData.value_or(""))
                                                           : _requests->Get(url, {});
    // The held request is untouched by a failed build, so Restore can be called again.
    if (!request) return nullptr;
    // This is the id Store put on the first request, so both sendings carry the same one and
    // differ in IsRetry.
    request->SetRequestHeader(kRequestIdHeader, *_pending->id);
    request->SetRequestHeader(kIsRetryHeader, "true");
    Log("Restored " + *_pending->id);
    return request;
}

void PendingRequestService::Store(engine::net::WebRequest& request) {
    Log("Storing");
    // Checked before the request is touched, so a refused call leaves both it and the held record
    // as they were.
    if (_pending) throw std::logic_error("There's already an unproccessed request.");
    auto record = std::make_shared<PendingRequest>();
    record->url = request.url();
    // The method is examined before the URL, so an unknown method throws even for a sign-in
    // request.
    if (request.method() == "GET") {
        record->method = RequestMethod::Get;
    } else if (request.method() == "POST") {
        record->method = RequestMethod::Post;
        // Only a POST records a body; for a GET postData stays as constructed, and Restore does
        // not read it.
        record->postData = request.body();
    } else {
        throw std::invalid_argument("Unknown request method");
    }
    // Returning here, ahead of the id, the headers and the insert, leaves a sign-in request
    // unmarked and _pending empty.
    if (IsSignInUrl(request.url())) {
        // Its body holds a password, a one-time code or a refresh token.
        Log("Not storing a sign-in request");
        return;
    }
    record->id = DataAccess::NewEntityId();
    request.SetRequestHeader(kRequestIdHeader, *record->id);
    request.SetRequestHeader(kIsRetryHeader, "false");
    // record is moved from by this call, so the held request is the one Insert returns, and the
    // log line reads its id from there.
    _pending = _repository->Insert(std::move(record));
    Log("Stored " + *_pending->id);
}

}  // namespace Mafia::WebApi::Infrastructure
