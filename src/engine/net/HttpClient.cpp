/*
 * Runs HTTP transfers on one libcurl multi handle, without a thread of its own. Send turns a
 * request into a Transfer and stores it in the active map, or in the refused list when it cannot
 * start. Poll lets libcurl work; its callbacks fill the Transfer, Complete turns the outcome into
 * the request's result, and the requests' own callbacks run last. The active map owns each
 * Transfer, while the request keeps only a weak link to it, which Dispose follows to abort. An
 * easy handle must leave the multi handle before its Transfer dies, and every path here keeps that
 * order.
 */
#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::net {

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The function-local static makes the set-up run once, at the first client, even when several
// threads arrive together.
void InitCurlOnce() {
    // Process-wide set-up; never undone (other users of libcurl may live in the process).
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Returns a view into the caller's characters, so the result must not outlive them. Line ends are
// cut only at the back, where libcurl leaves a header line's CRLF; the bare "\r\n" after the
// headers becomes empty, which is how OnHeader recognises it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// An unlisted status gives an empty view, and StatusText then shows the number alone.
std::string_view ReasonPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return {};
    }
}

// The error text of an error status: the reply's status line ("HTTP/1.1 401 Unauthorized");
// a line without a reason phrase (HTTP/2 has none) gets the usual one.
std::string StatusText(std::string_view statusLine, long status) {
    const auto firstSpace = statusLine.find(' ');
    std::string_view version = firstSpace == std::string_view::npos ? statusLine : statusLine.substr(0, firstSpace);
    // With no status line at all, the text would otherwise begin with a space.
    if (version.empty()) version = "HTTP/1.1";
    if (firstSpace != std::string_view::npos) {
        const auto rest = Trim(statusLine.substr(firstSpace + 1));
        const auto secondSpace = rest.find(' ');
        // Text after a second space is the server's own phrase, and its line is kept whole.
        // "HTTP/2 401" has no second space, so it is rebuilt below as "HTTP/2 401 Unauthorized",
        // while a 418 without a phrase stays "HTTP/2 418".
        if (secondSpace != std::string_view::npos && !Trim(rest.substr(secondSpace + 1)).empty())
            return std::string(statusLine);
    }
    std::string text = std::string(version) + " " + std::to_string(status);
    if (const auto reason = ReasonPhrase(status); !reason.empty()) {
        text += ' ';
        text += reason;
    }
    return text;
}

}  // namespace

namespace detail {

// One request on its way: the easy handle and what has arrived so far.
struct Transfer {
    // Not owning. The client's destructor clears each request's link to its transfer, so Dispose
    // cannot reach a dead client through this pointer.
    HttpClient::Impl* owner = nullptr;
    // Keeps the request, and with it the body that libcurl reads in place, alive during the
    // transfer.
    std::shared_ptr<WebRequest> request;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    std::string received;
    std::string statusLine;
    std::vector<WebRequest::Header> responseHeaders;
    // libcurl writes here through a raw pointer, and the callbacks get the Transfer's address the
    // same way, so a Transfer must not move once Prepare has set it up.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::size_t maximumBody = HttpClient::kDefaultMaximumReplySize;
    std::size_t headerBytes = 0;
    bool headersEnded = false;  // the blank line after the final reply's headers has come
    std::size_t exceeded = 0;  // the limit the reply was cut off at (body or headers); 0 = none
    std::size_t exceededAt = 0;  // the bytes (of the body or the headers) it had reached then

    // Returning less than was given makes libcurl end the transfer with a write error.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Written as a subtraction because a sum could overflow; the received size never passes
        // the limit, so it cannot go below zero. With a limit of 100 and 90 bytes held, 10 more
        // fit, while 11 are refused and exceededAt becomes 101.
        if (n > t.maximumBody - t.received.size()) {
            t.exceeded = t.maximumBody;
            t.exceededAt = t.received.size() + n;
            return 0;
        }
        t.received.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        t.headerBytes += size * count;
        if (t.headerBytes > HttpClient::kMaximumHeaderSize) {
            t.exceeded = HttpClient::kMaximumHeaderSize;
            t.exceededAt = t.headerBytes;
            return 0;
        }
        const std::string_view line = Trim(std::string_view(data, size * count));
        // libcurl passes status lines and header fields through the same callback, so the prefix
        // tells them apart.
        if (line.substr(0, 5) == "HTTP/") {
            // A new status line (after an interim 100 reply): only the final reply counts.
            t.statusLine = std::string(line);
            t.responseHeaders.clear();
            // The count restarts at this line's own length, so an interim reply's headers do not
            // use up the final reply's allowance.
            t.headerBytes = size * count;
            t.headersEnded = false;
        } else if (line.empty()) {
            // Complete relies on this flag to tell an empty reply from a connection that closed
            // too early.
            t.headersEnded = true;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // The first colon splits the line, so "Host: a:80" gives "Host" and "a:80". Repeated
            // names stay separate entries in order of arrival, and a line without a name is
            // skipped.
            t.responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                           std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

}  // namespace detail

using detail::Transfer;

struct HttpClient::Impl {
    // A request that never reached libcurl, with the error text Poll will finish it with.
    struct Refused {
        std::shared_ptr<WebRequest> request;
        std::string error;
    };

    // Null when libcurl could not create it; Send then refuses every request instead of failing in
    // the constructor.
    std::unique_ptr<CURLM, MultiDeleter> multi;
    // Keyed by the easy handle because libcurl's completion messages name a transfer only by that.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> active;
    std::vector<Refused> refused;  // not transferred; finished at the next Poll
    bool polling = false;
    std::size_t maximumReplySize = kDefaultMaximumReplySize;

    Impl() {
        InitCurlOnce();
        multi.reset(curl_multi_init());
    }

    // Handles leave the multi handle before clear() destroys them. Abandon does not touch the map,
    // so calling it inside the loop leaves the iteration valid.
    ~Impl() {
        for (auto& [easy, t] : active) {
            if (multi) curl_multi_remove_handle(multi.get(), easy);
            Abandon(*t->request, ResponseCode(easy), "Request aborted");
        }
        active.clear();
        for (auto& r : refused) Abandon(*r.request, 0, std::move(r.error));
        refused.clear();
    }

    // Gives 0 when no reply has arrived, for example after a failed connection.
    static long ResponseCode(CURL* easy) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Ends a request without its callback.
    static void Abandon(WebRequest& request, long status, std::string error) {
        // The link and the callback go before Finish, so nothing that follows can reach the
        // transfer or notify the caller. A request that is already done keeps its first result.
        request._transfer.reset();
        request.onCompleted = nullptr;
        if (!request.isDone()) request.Finish(WebRequestResult::ConnectionError, status, std::move(error), {}, {});
    }

    // The status is read while the easy handle still exists, and the map entry is erased last
    // because it may hold the last other reference to the Transfer.
    void Abort(Transfer& t) {
        CURL* easy = t.easy.get();
        curl_multi_remove_handle(multi.get(), easy);
        Abandon(*t.request, ResponseCode(easy), "Request aborted");
        active.erase(easy);  // the caller keeps the transfer alive until it returns
    }

    // Returns null with error set when any step fails; the half-built Transfer then frees its own
    // handle and list. The size limit is copied here, so a later change of the maximum affects
    // only later requests.
    std::shared_ptr<Transfer> Prepare(const std::shared_ptr<WebRequest>& request, std::string& error) {
        auto t = std::make_shared<Transfer>();
        t->owner = this;
        t->request = request;
        t->maximumBody = maximumReplySize;
        t->easy.reset(curl_easy_init());
        if (!t->easy) {
            error = "Out of memory";
            return nullptr;
        }
        CURL* easy = t->easy.get();
        const WebRequest& r = *request;

        // The chain stops at the first option that fails, and one check after it covers them all.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
        // Limits the schemes, so a file: URL fails instead of reading from the disk.
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // Without this libcurl may use signals for its timeouts, which would affect the whole
        // process.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get()) == CURLE_OK;
        // The timeout is in whole seconds: 3 becomes 3000 ms. Zero or less sets no option, which
        // leaves the transfer without an overall limit.
        if (r.timeout() > 0)
            ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout()) * 1000L) == CURLE_OK;
        // A reply whose Content-Length passes the limit is refused before its body is read.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maximumBody)) == CURLE_OK;

        if (r.method() == "POST") {
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            // An explicit size lets the body contain zero bytes; otherwise libcurl would measure
            // it with strlen.
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                        static_cast<curl_off_t>(r.body().size())) == CURLE_OK;
            // Not copied: the transfer keeps the request, whose body does not change.
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body().data()) == CURLE_OK;
        } else {
            ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }
        if (!ok) {
            error = "Could not set up the request";
            return nullptr;
        }

        std::vector<std::string> lines;
        for (const auto& [name, value] : r.requestHeaders()) {
            // "Name;" is how an empty value is sent; "Name:" would remove the header.
            lines.push_back(Trim(value).empty() ? name + ";" : name + ": " + value);
        }
        if (r.method() == "POST") {
            // Large bodies would otherwise wait for a "100 Continue" the server may never send.
            if (!r.GetRequestHeader("Expect")) lines.emplace_back("Expect:");
            // The body is sent as is: no form content type unless the caller names one.
            if (!r.GetRequestHeader("Content-Type")) lines.emplace_back("Content-Type:");
        }
        for (const auto& line : lines) {
            // The text is copied, so the local lines may go. Append returns the head, which is the
            // old pointer once the list has an entry; a reset without the release would free the
            // list just extended. On failure the old list is still owned here.
            curl_slist* next = curl_slist_append(t->headers.get(), line.c_str());
            if (!next) {
                error = "Out of memory";
                return nullptr;
            }
            (void)t->headers.release();
            t->headers.reset(next);
        }
        // libcurl keeps the pointer and does not copy the list, which is why the Transfer owns it.
        if (t->headers && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers.get()) != CURLE_OK) {
            error = "Could not set up the request";
            return nullptr;
        }
        return t;
    }

    void Complete(Transfer& t, CURLcode code) {
        const long status = ResponseCode(t.easy.get());
        WebRequest& r = *t.request;
        r._transfer.reset();
        // The size limits are tested first because a callback that stops the transfer shows up as
        // an ordinary write error, which the branches below would report as a ConnectionError.
        if (t.exceeded > 0 || code == CURLE_FILESIZE_EXCEEDED) {
            std::string().swap(t.received);
            const std::size_t limit = t.exceeded > 0 ? t.exceeded : t.maximumBody;
            std::size_t size = t.exceededAt;
            if (t.exceeded == 0) {
                // Refused by its announced length before any of the body was read.
                curl_off_t announced = -1;
                // An announced length of 500 against a limit of 100 reports 500; without a known
                // length the least possible size, 101, is reported.
                if (curl_easy_getinfo(t.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
                    announced > 0)
                    size = static_cast<std::size_t>(announced);
                else
                    size = limit + 1;
            }
            r._tooLargeSize = size;
            r._tooLargeLimit = limit;
            r.Finish(WebRequestResult::ReplyTooLarge, status,
                     "The reply exceeded " + std::to_string(limit) + " bytes (" + std::to_string(size) + " at least)", {},
                     {});
        } else if (code == CURLE_OK && !t.headersEnded) {
            // libcurl takes a connection closed inside the headers for a whole, empty reply.
            r.Finish(WebRequestResult::ConnectionError, status, "The connection closed before the reply's headers ended",
                     {}, {});
        } else if (code != CURLE_OK) {
            // The buffer holds the more specific message when libcurl wrote one; the generic text
            // for the code is the fallback.
            std::string error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
            r.Finish(WebRequestResult::ConnectionError, status, std::move(error), {}, std::move(t.responseHeaders));
        } else if (status >= 400) {
            // An error status still delivers its body and headers, so the caller can read the
            // server's explanation.
            r.Finish(WebRequestResult::ProtocolError, status, StatusText(t.statusLine, status), std::move(t.received),
                     std::move(t.responseHeaders));
        } else {
            // Redirects are not followed, as is libcurl's default, so a 302 ends here as a Success
            // with its Location header.
            r.Finish(WebRequestResult::Success, status, {}, std::move(t.received), std::move(t.responseHeaders));
        }
    }
};

HttpClient::HttpClient() : _impl(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
HttpClient::~HttpClient() = default;

bool HttpClient::Send(std::shared_ptr<WebRequest> request) {
    if (!request || request->_sent) return false;
    // Marked before the checks below, so a refused request counts as sent too and cannot be tried
    // again.
    request->_sent = true;
    std::string error;
    std::shared_ptr<Transfer> t;
    if (request->isDisposed()) {
        error = "Request disposed";
    } else if (!_impl->multi) {
        error = "HTTP client unavailable";
    } else {
        t = _impl->Prepare(request, error);
    }
    if (t && curl_multi_add_handle(_impl->multi.get(), t->easy.get()) != CURLM_OK) {
        error = "Could not start the request";
        t.reset();
    }
    if (!t) {
        // Refusals wait for Poll, so a request never completes inside Send and the caller has one
        // path for every outcome.
        _impl->refused.push_back({std::move(request), std::move(error)});
        return true;
    }
    request->_transfer = t;
    // std::move only casts here; the pointer is taken inside emplace, after the key has been read
    // from it.
    _impl->active.emplace(t->easy.get(), std::move(t));
    return true;
}

void HttpClient::Poll() {
    Impl& impl = *_impl;
    if (impl.polling) return;
    impl.polling = true;

    // Holds the requests until their callbacks have run, since the client drops its other
    // references on the way.
    std::vector<std::shared_ptr<WebRequest>> finished;
    for (auto& r : impl.refused) {
        r.request->Finish(WebRequestResult::ConnectionError, 0, std::move(r.error), {}, {});
        finished.push_back(std::move(r.request));
    }
    // Emptied before the callbacks run, so a request refused during one stays queued for the next
    // Poll.
    impl.refused.clear();

    if (impl.multi && !impl.active.empty()) {
        int running = 0;
        curl_multi_perform(impl.multi.get(), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl.multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;  // the message dies with the handle's removal
            auto it = impl.active.find(easy);
            if (it == impl.active.end()) continue;
            // Taken out of the map first, so the Transfer lives to the end of this pass and is
            // destroyed after its handle has left the multi handle.
            std::shared_ptr<Transfer> t = std::move(it->second);
            impl.active.erase(it);
            curl_multi_remove_handle(impl.multi.get(), easy);
            impl.Complete(*t, code);
            finished.push_back(t->request);
        }
    }

    // Every request above is done before the first callback runs; a callback that disposes a
    // later one (which drops its callback) keeps that one from being called.
    std::exception_ptr failure;
    for (auto& request : finished) {
        // Moved to a local because a callback may dispose its own request, which clears
        // onCompleted and would destroy the function while it runs.
        auto callback = std::move(request->onCompleted);
        request->onCompleted = nullptr;
        if (!callback) continue;
        try {
            callback(*request);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Cleared before the rethrow; otherwise each later Poll would return at once.
    impl.polling = false;
    if (failure) std::rethrow_exception(failure);
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    // Refused requests need no network, so Poll can finish them now and waiting would only delay
    // them.
    if (!_impl->multi || !_impl->refused.empty() || maxMilliseconds <= 0) return;
    curl_multi_poll(_impl->multi.get(), nullptr, 0, maxMilliseconds, nullptr);
}

// Refused requests count, so a caller that polls until this is 0 sees them finish as well.
std::size_t HttpClient::inFlight() const { return _impl->active.size() + _impl->refused.size(); }

void HttpClient::set_maximumReplySize(std::size_t bytes) {
    _impl->maximumReplySize = bytes == 0 ? kDefaultMaximumReplySize : bytes;
}

std::size_t HttpClient::maximumReplySize() const { return _impl->maximumReplySize; }

void WebRequest::Dispose() {
    const auto self = weak_from_this().lock();  // an abort drops the client's reference
    _disposed = true;
    onCompleted = nullptr;
    // The local reference keeps the Transfer alive while Abort erases it from the map. The body is
    // freed only afterwards, because libcurl may read from it until the handle is removed.
    if (const auto t = _transfer.lock()) t->owner->Abort(*t);
    _transfer.reset();
    std::string().swap(_body);
    std::string().swap(_downloadText);
    std::vector<Header>().swap(_responseHeaders);
}

}  // namespace engine::net
