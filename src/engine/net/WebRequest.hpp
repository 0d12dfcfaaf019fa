#pragma once
// One HTTP request: made by the application, sent by an HttpClient, read once it is done.
//
//   auto request = engine::net::WebRequest::Get(url);
//   request->SetRequestHeader("Authorization", "Bearer " + token);
//   request->set_timeout(17);
//   request->onCompleted = [](engine::net::WebRequest& r) { ... r.downloadText() ... };
//   client.Send(request);
//   ...                                  // the frame loop calls client.Poll()
//   request->Dispose();                  // when the reply has been read
//
// Outcome: a reply with status 400 or above is ProtocolError (its body is kept); no reply
// (refused, unreachable, broken connection, time-out, bad URL) is ConnectionError; a reply
// larger than the client reads (see HttpClient) is ReplyTooLarge, without a body;
// anything else is Success. A request lives in one thread: the one that polls its client.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, ReplyTooLarge };

namespace detail {
struct Transfer;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Header = std::pair<std::string, std::string>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as is (raw UTF-8 text, no form encoding).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    WebRequest(Token, std::string method, std::string url, std::string body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return _method; }
    const std::string& url() const { return _url; }
    const std::string& body() const { return _body; }

    // Sets a header, replacing one of the same name (names compare case-insensitively).
    // Refuses (returns false, changes nothing) a name that is empty or holds a separator
    // or control character, and a value holding a line break or other control character,
    // so that no text can add header lines of its own.
    bool SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const std::vector<Header>& requestHeaders() const { return _headers; }

    // Whole-transfer time-out in seconds, read when the request is sent; 0 = none.
    void set_timeout(int seconds) { _timeout = seconds < 0 ? 0 : seconds; }
    int timeout() const { return _timeout; }

    bool isDone() const { return _result != WebRequestResult::InProgress; }
    WebRequestResult result() const { return _result; }
    // The reply's status code; 0 when no status line arrived.
    long responseCode() const { return _responseCode; }
    // The transport's error text: "" on success, the status line (for example
    // "HTTP/1.1 401 Unauthorized") for an error status, else the connection failure.
    const std::string& error() const { return _error; }
    // The reply body, kept for error statuses too; empty after a connection error.
    const std::string& downloadText() const { return _downloadText; }
    // For ReplyTooLarge: how large the reply was, at least (the length its headers announced,
    // or the bytes it had reached when it was cut off), and the limit it passed; else 0.
    std::size_t tooLargeSize() const { return _tooLargeSize; }
    std::size_t tooLargeLimit() const { return _tooLargeLimit; }
    // A header of the final reply (case-insensitive name; the first of that name).
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<Header>& responseHeaders() const { return _responseHeaders; }

    // Called once, from HttpClient::Poll on the polling thread, when the request is done;
    // dropped after the call (so a capture of the request itself does not keep it alive).
    std::function<void(WebRequest&)> onCompleted;

    // Releases the request: aborts a transfer in flight (the request ends as a
    // ConnectionError "Request aborted" and onCompleted is never called), drops the
    // callback and frees the body and reply buffers. Idempotent; safe at any time.
    void Dispose();
    bool isDisposed() const { return _disposed; }

private:
    friend class HttpClient;

    void Finish(WebRequestResult result, long responseCode, std::string error, std::string text,
                std::vector<Header> responseHeaders);

    std::string _method;
    std::string _url;
    std::string _body;
    std::vector<Header> _headers;
    int _timeout = 0;

    WebRequestResult _result = WebRequestResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::string _downloadText;
    std::vector<Header> _responseHeaders;
    std::size_t _tooLargeSize = 0;
    std::size_t _tooLargeLimit = 0;

    bool _sent = false;
    bool _disposed = false;
    std::weak_ptr<detail::Transfer> _transfer;  // set while in flight
};

}  // namespace engine::net
