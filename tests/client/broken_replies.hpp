#pragma once
// Every kind of broken HTTP reply a server can give, as fake-server replies, with the message of
// the retry prompt the client shows for each: for the tests of what the composed client does
// when a call meets one.

#include "engine/net/HttpClient.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace BrokenReplies {

using namespace std::chrono_literals;

// The retry prompt's message for each kind of failure.
inline constexpr const char* kNoConnection = "ارتباط با سرور ممکن نیست\\nتلاش مجدد؟";
inline constexpr const char* kServerError = "متاسفانه خطایی از سمت سرور رخ داده\\nتلاش مجدد؟";
inline constexpr const char* kUnreadable = "متاسفانه خطایی رخ داده\\nتلاش مجدد؟";
inline constexpr const char* kTooLarge = "پاسخ سرور بیش از حد بزرگ است\\nتلاش مجدد؟";

struct Fault {
    const char* name;
    fakeserver::Reply reply;
    const char* prompt;  // the retry prompt's message
};

// Every broken reply but the one that never ends (kDripping, which only a time-out can end).
inline std::vector<Fault> All() {
    // A valid envelope a little larger than what the client reads at most.
    const std::size_t large = engine::net::HttpClient::kDefaultMaximumReplySize + (std::size_t{1} << 20);
    std::string huge = R"({"code":0,"message":")" + std::string(large, 'x') + R"(","model":null})";
    return {
        {"malformed JSON", {.body = R"({"code":0 "model":{]})"}, kUnreadable},
        {"a body cut short", {.raw = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\n\r\n"
                                     R"({"code":0,"message":null,"mo)"},
         kNoConnection},
        {"an empty 200", {.status = 200, .body = ""}, kUnreadable},
        {"500 with an HTML page",
         {.status = 500,
          .body = "<html><body><h1>500 Internal Server Error</h1></body></html>",
          .headers = {{"Content-Type", "text/html"}}},
         kServerError},
        {"a reply past the size limit", {.body = std::move(huge)}, kTooLarge},
        {"nesting past the reader's limit", {.body = R"({"code":0,"model":)" + std::string(100000, '[') + "}"},
         kUnreadable},
        {"the connection closed mid-headers", {.raw = "HTTP/1.1 200 OK\r\nContent-Ty"}, kNoConnection},
        {"text that is not UTF-8", {.body = "{\"code\":0,\"message\":\"\xff\xfe\xc3\x28\",\"model\":null}"},
         kUnreadable},
    };
}

// The names of All(), in its order: for tests of one case each.
inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& fault : All()) out.emplace_back(fault.name);
        return out;
    }();
    return names;
}

// A test name made of a case's name.
inline std::string TestName(std::string name) {
    for (char& ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
    return name;
}

// A reply that drips a byte at a time and never ends: only the request's time-out ends it.
inline const fakeserver::Reply kDripping{.body = R"({"code":0,"message":null,"model":{)", .dripEvery = 200ms};

}  // namespace BrokenReplies
