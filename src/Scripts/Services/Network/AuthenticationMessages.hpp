#pragma once
// The authentication exchange with the voice server: the client sends its request once the
// transport has connected; the server answers with a code. Fields travel in the order below.

#include "engine/net/NetworkMessage.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Mafia::Services::Network {

enum class MessageResultCode : std::int32_t { Ok = 100, GeneralError = 200 };

// "Ok", "GeneralError", or the number for a code of no name.
std::string MessageResultCodeName(MessageResultCode code);

struct AuthenticationRequestMessage {
    static constexpr std::string_view kName = "AuthenticationRequestMessage";
    std::string AccessToken;
    std::string DisplayName;
    std::int64_t UserId = 0;

    void Serialize(engine::net::NetworkWriter& w) const {
        w.WriteString(AccessToken);
        w.WriteString(DisplayName);
        w.WriteInt64(UserId);
    }
    static AuthenticationRequestMessage Deserialize(engine::net::NetworkReader& r) {
        AuthenticationRequestMessage m;
        m.AccessToken = r.ReadString();
        m.DisplayName = r.ReadString();
        m.UserId = r.ReadInt64();
        return m;
    }
};

struct AuthenticationResponseMessage {
    static constexpr std::string_view kName = "AuthenticationResponseMessage";
    MessageResultCode Code = MessageResultCode::Ok;
    std::string Message;

    void Serialize(engine::net::NetworkWriter& w) const {
        w.WriteInt32(static_cast<std::int32_t>(Code));
        w.WriteString(Message);
    }
    static AuthenticationResponseMessage Deserialize(engine::net::NetworkReader& r) {
        AuthenticationResponseMessage m;
        m.Code = static_cast<MessageResultCode>(r.ReadInt32());
        m.Message = r.ReadString();
        return m;
    }
};

}  // namespace Mafia::Services::Network
