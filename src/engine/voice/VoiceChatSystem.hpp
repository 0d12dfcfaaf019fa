#pragma once
// The voice-chat system: who takes part, in which rooms this client talks and listens, and the
// audio path between them over a networking client.
//
//   auto& voice = object.AddComponent<engine::voice::VoiceChatSystem>();
//   auto& talk = object.AddComponent<engine::voice::VoiceBroadcastTrigger>();
//   auto& listen = object.AddComponent<engine::voice::VoiceReceiptTrigger>();
//   voice.broadcast = &talk;
//   voice.receipt = &listen;
//   voice.Attach(client);            // a std::shared_ptr<engine::net::NetworkClient>
//   talk.set_roomName("game-1");     // talk in game-1 ...
//   listen.set_roomName("game-1");   // ... and hear the others who talk there
//
// Once the client is accepted the server names this client's voice id (the local player) and
// every other participant with the room it talks in. Every 20 ms of frame time the system
// reads one frame from its input; while the broadcast trigger has a room and is not muted it
// codes the frame with Opus and sends it unsequenced. Frames the server relays from others
// are decoded; those of a locally muted player, of a player outside the receipt room, or any
// while deafened, are dropped; the rest are mixed, one frame per player per 20 ms, and written
// to the output. A player counts as speaking while frames with sound in them arrive from it
// (for the local player: while it sends them), and for a short hang time after.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/voice/VoiceCodec.hpp"
#include "engine/voice/VoiceDevices.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {
class NetworkClient;
}

namespace engine::voice {

struct VoiceIdentityMessage;
struct VoicePeerMessage;
struct VoicePeerLeftMessage;
struct VoiceRelayMessage;

// One participant.
class VoicePlayer {
public:
    VoicePlayer(std::string name, bool isLocal) : _name(std::move(name)), _isLocal(isLocal) {}
    const std::string& name() const { return _name; }  // the voice id
    bool isLocal() const { return _isLocal; }
    bool isSpeaking() const { return _isSpeaking; }
    // Whether this client plays this player's voice (a local decision, nobody else is told).
    bool isLocallyMuted() const { return _isLocallyMuted; }
    void set_isLocallyMuted(bool muted) { _isLocallyMuted = muted; }
    // The room this player talks in ("" none).
    const std::string& room() const { return _room; }

private:
    friend class VoiceChatSystem;
    std::string _name;
    bool _isLocal;
    bool _isSpeaking = false;
    bool _isLocallyMuted = false;
    std::string _room;
    // The audio path's state for this player.
    std::unique_ptr<VoiceDecoder> _decoder;
    std::optional<std::uint32_t> _lastSequence;
    std::deque<std::vector<std::int16_t>> _queue;
    double _lastVoicedAt = -1.0;
};

using VoicePlayerPtr = std::shared_ptr<VoicePlayer>;

// Transmits this client's voice to a room.
class VoiceBroadcastTrigger : public Component {
public:
    const std::string& roomName() const { return _roomName; }
    void set_roomName(std::string room) { _roomName = std::move(room); }
    bool mute() const { return _mute; }
    void set_mute(bool mute) { _mute = mute; }

private:
    std::string _roomName;
    bool _mute = false;
};

// Plays what the others transmit to a room.
class VoiceReceiptTrigger : public Component {
public:
    const std::string& roomName() const { return _roomName; }
    void set_roomName(std::string room) { _roomName = std::move(room); }

private:
    std::string _roomName;
};

class VoiceChatSystem : public Component {
public:
    VoiceChatSystem();
    ~VoiceChatSystem() override;

    // The triggers the system follows (editor data); either may be null.
    VoiceBroadcastTrigger* broadcast = nullptr;
    VoiceReceiptTrigger* receipt = nullptr;
    double speakingHangTime = 0.25;  // seconds a player stays speaking after its last sound
    double speakingThreshold = 64;   // the frame RMS that counts as sound
    std::size_t jitterFrames = 6;    // frames kept per player before the oldest are dropped

    // The client the voice travels over; null detaches.
    void Attach(std::shared_ptr<net::NetworkClient> client);
    const std::shared_ptr<net::NetworkClient>& client() const { return _client; }

    const std::vector<VoicePlayerPtr>& players() const { return _players; }
    VoicePlayerPtr FindPlayer(std::string_view name) const;

    // While set this client plays nobody.
    bool deafen() const { return _deafen; }
    void set_deafen(bool deafen);

    // The devices; the defaults are a silent input and a recording output.
    void set_input(std::unique_ptr<IVoiceInput> input) { _input = std::move(input); }
    void set_output(std::unique_ptr<IVoiceOutput> output) { _output = std::move(output); }
    IVoiceInput* input() const { return _input.get(); }
    IVoiceOutput* output() const { return _output.get(); }

    Event<const VoicePlayerPtr&> playerJoined;
    Event<const VoicePlayerPtr&> playerLeft;
    // A remote player now talks in the room this client listens in (it moved there, or this
    // client moved to its room); with that room's name.
    Event<const VoicePlayerPtr&, const std::string&> playerEnteredRoom;
    Event<const VoicePlayerPtr&> playerStartedSpeaking;
    Event<const VoicePlayerPtr&> playerStoppedSpeaking;

    // Frames sent, received from the server, and played (mixed frames written).
    std::uint64_t framesSent() const { return _framesSent; }
    std::uint64_t framesReceived() const { return _framesReceived; }
    std::uint64_t framesPlayed() const { return _framesPlayed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    double Now() const;
    void Detach();
    void Forget();  // every player, as when the connection ends
    void OnIdentity(const VoiceIdentityMessage& message);
    void OnPeer(const VoicePeerMessage& message);
    void OnPeerLeft(const VoicePeerLeftMessage& message);
    void OnRelay(const VoiceRelayMessage& message);
    void SyncRooms();
    void Capture(double now);
    void Play(double now);
    void UpdateSpeaking(double now);
    std::string ListenRoom() const;
    std::string TalkRoom() const;

    std::shared_ptr<net::NetworkClient> _client;
    std::vector<SubscriptionToken> _clientEvents;
    std::vector<VoicePlayerPtr> _players;
    bool _deafen = false;
    std::unique_ptr<IVoiceInput> _input;
    std::unique_ptr<IVoiceOutput> _output;
    std::unique_ptr<VoiceEncoder> _encoder;
    std::optional<std::pair<std::string, std::string>> _sentRooms;  // talk, listen
    std::optional<std::pair<std::string, std::string>> _refusedRooms;  // could not be sent
    std::string _lastListenRoom;
    std::optional<double> _clockStart;
    std::uint64_t _captured = 0;
    std::uint64_t _played = 0;
    std::uint32_t _sequence = 0;
    double _localVoicedAt = -1.0;
    std::uint64_t _framesSent = 0;
    std::uint64_t _framesReceived = 0;
    std::uint64_t _framesPlayed = 0;
    std::vector<std::int16_t> _frame;
};

}  // namespace engine::voice
