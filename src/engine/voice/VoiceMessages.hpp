#pragma once
// What the voice-chat system and a voice server say to each other over the networking
// client, after the server has accepted the connection. The rooms and the audio frames go from
// the client to the server; the server tells each client who takes part, in which room each
// talks, and relays the frames of the others.
//
//   VoiceIdentityMessage  server -> client, reliable, before the acceptance: the client's voice id
//   VoicePeerMessage      server -> client, reliable: a participant and the room it talks in
//                          (sent for every participant when a client is accepted, then on changes)
//   VoicePeerLeftMessage  server -> client, reliable: a participant has gone
//   VoiceRoomsMessage     client -> server, reliable: the rooms this client talks and listens in
//                          ("" = none)
//   VoiceFrameMessage     client -> server, unsequenced: one Opus frame of this client's voice
//   VoiceRelayMessage     server -> client, unsequenced: one frame of another participant, sent
//                          to those who listen in the room the sender talks in

#include "engine/net/NetworkMessage.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::voice {

struct VoiceIdentityMessage {
    static constexpr std::string_view kName = "VoiceIdentityMessage";
    std::string voiceId;
    void Serialize(net::NetworkWriter& w) const { w.WriteString(voiceId); }
    static VoiceIdentityMessage Deserialize(net::NetworkReader& r) { return {r.ReadString()}; }
};

struct VoicePeerMessage {
    static constexpr std::string_view kName = "VoicePeerMessage";
    std::string voiceId;
    std::string room;
    void Serialize(net::NetworkWriter& w) const {
        w.WriteString(voiceId);
        w.WriteString(room);
    }
    static VoicePeerMessage Deserialize(net::NetworkReader& r) {
        VoicePeerMessage m;
        m.voiceId = r.ReadString();
        m.room = r.ReadString();
        return m;
    }
};

struct VoicePeerLeftMessage {
    static constexpr std::string_view kName = "VoicePeerLeftMessage";
    std::string voiceId;
    void Serialize(net::NetworkWriter& w) const { w.WriteString(voiceId); }
    static VoicePeerLeftMessage Deserialize(net::NetworkReader& r) { return {r.ReadString()}; }
};

struct VoiceRoomsMessage {
    static constexpr std::string_view kName = "VoiceRoomsMessage";
    std::string talkRoom;
    std::string listenRoom;
    void Serialize(net::NetworkWriter& w) const {
        w.WriteString(talkRoom);
        w.WriteString(listenRoom);
    }
    static VoiceRoomsMessage Deserialize(net::NetworkReader& r) {
        VoiceRoomsMessage m;
        m.talkRoom = r.ReadString();
        m.listenRoom = r.ReadString();
        return m;
    }
};

struct VoiceFrameMessage {
    static constexpr std::string_view kName = "VoiceFrameMessage";
    std::uint32_t sequence = 0;
    std::vector<std::uint8_t> payload;
    void Serialize(net::NetworkWriter& w) const {
        w.WriteUInt32(sequence);
        w.WriteBytes(payload);
    }
    static VoiceFrameMessage Deserialize(net::NetworkReader& r) {
        VoiceFrameMessage m;
        m.sequence = r.ReadUInt32();
        m.payload = r.ReadBytes();
        return m;
    }
};

struct VoiceRelayMessage {
    static constexpr std::string_view kName = "VoiceRelayMessage";
    std::string voiceId;
    std::uint32_t sequence = 0;
    std::vector<std::uint8_t> payload;
    void Serialize(net::NetworkWriter& w) const {
        w.WriteString(voiceId);
        w.WriteUInt32(sequence);
        w.WriteBytes(payload);
    }
    static VoiceRelayMessage Deserialize(net::NetworkReader& r) {
        VoiceRelayMessage m;
        m.voiceId = r.ReadString();
        m.sequence = r.ReadUInt32();
        m.payload = r.ReadBytes();
        return m;
    }
};

}  // namespace engine::voice
