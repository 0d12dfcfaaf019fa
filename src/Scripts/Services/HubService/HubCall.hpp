#pragma once
// A server method that a hub service calls, declared as a member of the service's interface,
// so that an interface's calls are one table:
//
//   HubCall<std::int64_t, bool> MarkAsResearch{*this, "MarkAsResearch", HubCallLog::NameAndArguments};
//   HubCall<> AcceptDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::Name, {true}};
//
//   hub->MarkAsResearch(7, true);  // the line "MarkAsResearch: 7 True", then "MarkAsResearch" [7,true]
//
// A call is fire-and-forget: its owner sends it on the current connection, if there is one,
// and nobody learns of its outcome. Arguments are flags, integers (enums as their value) and
// texts; fixed arguments go after the caller's.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Mafia::Services::HubService {

using HubArgument = std::variant<bool, std::int64_t, std::string>;

// The line written to the log before a call is sent, whatever the debug switch.
enum class HubCallLog : std::uint8_t {
    None,
    Name,              // the method's name
    NameAndArguments,  // "Name: a b", flags as True or False
};

struct HubInvocation {
    std::string_view method;
    std::vector<HubArgument> arguments;
    HubCallLog log = HubCallLog::None;

    // The line to write first; empty when the call logs nothing.
    std::string LogLine() const;
};

// What sends the calls: the hub service.
class IHubCaller {
public:
    virtual void InvokeServer(const HubInvocation& invocation) = 0;

protected:
    ~IHubCaller() = default;
};

template <class T>
HubArgument ToHubArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T>)
        return static_cast<std::int64_t>(value);
    else
        return std::string(value);
}

template <class... Args>
class HubCall {
public:
    HubCall(IHubCaller& owner, const char* method, HubCallLog log = HubCallLog::None,
            std::vector<HubArgument> fixed = {})
        : _owner(&owner), _method(method), _log(log), _fixed(std::move(fixed)) {}
    HubCall(const HubCall&) = delete;
    HubCall& operator=(const HubCall&) = delete;

    void operator()(Args... args) const {
        HubInvocation invocation{_method, {}, _log};
        invocation.arguments.reserve(sizeof...(Args) + _fixed.size());
        (invocation.arguments.push_back(ToHubArgument(args)), ...);
        invocation.arguments.insert(invocation.arguments.end(), _fixed.begin(), _fixed.end());
        _owner->InvokeServer(invocation);
    }

    std::string_view method() const { return _method; }

private:
    IHubCaller* _owner;
    const char* _method;
    HubCallLog _log;
    std::vector<HubArgument> _fixed;
};

}  // namespace Mafia::Services::HubService
