/*
 * Keeps voice chat running over a network client: incoming messages maintain the player list and
 * fill one queue of decoded frames per player, while Update sends the wanted rooms, encodes
 * captured frames and mixes the queues into the output. Capture and playback share one clock,
 * started on the first connected Update, and count whole frames since then, so the frame rate of
 * the engine does not set the pace of the sound. Both also share the _frame buffer, one after the
 * other. Stopping the client empties the player list and the clock; a new connection sends the
 * rooms again.
 */
#include "engine/voice/VoiceChatSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/voice/VoiceMessages.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine::voice {

namespace {
// After a stall (a slow frame, a paused run) at most this many frames are caught up on; the
// rest are skipped rather than sent or played in a burst.
constexpr std::uint64_t kMaximumCatchUp = 5;
constexpr std::uint32_t kMaximumConcealed = 2;

// Counts the whole frames between the two times. The small addition keeps a quotient such as
// 2.9999999999 from being floored to 2 when three frames have passed. `now` must not lie before
// `start`, since a negative value has no defined conversion to an unsigned count.
std::uint64_t FramesDue(double start, double now) {
    return static_cast<std::uint64_t>(std::floor((now - start) / kFrameSeconds + 1e-9));
}
}  // namespace

// Capture and Play use the input and output without a null check, so both exist from the start.
// Play writes _frame by index, so it needs its full length here.
VoiceChatSystem::VoiceChatSystem()
    : _input(std::make_unique<SilentVoiceInput>()),
      _output(std::make_unique<RecordingVoiceOutput>()),
      _frame(kFrameSamples, 0) {}

VoiceChatSystem::~VoiceChatSystem() { Detach(); }

double VoiceChatSystem::Now() const { return engine().time().unscaledTime; }

// The handlers capture `this`, so they must be removed before this object goes; Detach does that
// and relies on the order of the two subscriptions here: connected first, stopped second.
void VoiceChatSystem::Attach(std::shared_ptr<net::NetworkClient> client) {
    Detach();
    _client = std::move(client);
    if (!_client) return;
    _clientEvents.push_back(_client->connected.Subscribe([this] {
        _sentRooms.reset();
        _clockStart.reset();
    }));
    _clientEvents.push_back(_client->stopped.Subscribe([this] { Forget(); }));
    _client->RegisterHandler<VoiceIdentityMessage>([this](const VoiceIdentityMessage& m) { OnIdentity(m); });
    _client->RegisterHandler<VoicePeerMessage>([this](const VoicePeerMessage& m) { OnPeer(m); });
    _client->RegisterHandler<VoicePeerLeftMessage>([this](const VoicePeerLeftMessage& m) { OnPeerLeft(m); });
    _client->RegisterHandler<VoiceRelayMessage>([this](const VoiceRelayMessage& m) { OnRelay(m); });
}

// Returns at once without a client, so the destructor may call it again after OnDestroy.
void VoiceChatSystem::Detach() {
    if (!_client) return;
    _client->connected.Unsubscribe(_clientEvents.at(0));
    _client->stopped.Unsubscribe(_clientEvents.at(1));
    _clientEvents.clear();
    _client->UnregisterHandler<VoiceIdentityMessage>();
    _client->UnregisterHandler<VoicePeerMessage>();
    _client->UnregisterHandler<VoicePeerLeftMessage>();
    _client->UnregisterHandler<VoiceRelayMessage>();
    _client.reset();
}

void VoiceChatSystem::OnDestroy() { Detach(); }

VoicePlayerPtr VoiceChatSystem::FindPlayer(std::string_view name) const {
    for (const auto& p : _players)
        if (p->name() == name) return p;
    return nullptr;
}

// Queued frames are dropped so that old speech is not played when deafening ends.
void VoiceChatSystem::set_deafen(bool deafen) {
    _deafen = deafen;
    if (deafen)
        for (const auto& p : _players) p->_queue.clear();
}

std::string VoiceChatSystem::ListenRoom() const { return receipt ? receipt->roomName() : std::string(); }
std::string VoiceChatSystem::TalkRoom() const { return broadcast ? broadcast->roomName() : std::string(); }

void VoiceChatSystem::Forget() {
    // The list is emptied before the events are raised, so a handler already sees no players, and
    // the loop is untouched by what handlers do to the list.
    const auto players = std::exchange(_players, {});
    for (const auto& p : players) {
        if (p->_isSpeaking) {
            p->_isSpeaking = false;
            playerStoppedSpeaking(p);
        }
        playerLeft(p);
    }
    _sentRooms.reset();
    _lastListenRoom.clear();
    _clockStart.reset();
    _localVoicedAt = -1.0;
}

void VoiceChatSystem::OnIdentity(const VoiceIdentityMessage& message) {
    const auto previous = std::find_if(_players.begin(), _players.end(), [](const auto& p) { return p->isLocal(); });
    if (previous != _players.end()) {
        auto gone = *previous;
        _players.erase(previous);
        playerLeft(gone);
    }
    auto local = std::make_shared<VoicePlayer>(message.voiceId, true);
    local->_room = TalkRoom();
    _players.push_back(local);
    playerJoined(local);
}

// Creates the player on first mention and moves it on later ones. The local player is left to
// OnIdentity and SyncRooms. On a room change the queue is cleared, so speech from the former room
// is not heard in the new one.
void VoiceChatSystem::OnPeer(const VoicePeerMessage& message) {
    auto player = FindPlayer(message.voiceId);
    if (player && player->isLocal()) return;
    if (!player) {
        player = std::make_shared<VoicePlayer>(message.voiceId, false);
        _players.push_back(player);
        playerJoined(player);
    }
    const auto previous = std::exchange(player->_room, message.room);
    const auto listening = ListenRoom();
    if (message.room != previous) {
        player->_queue.clear();
        if (!message.room.empty() && message.room == listening) playerEnteredRoom(player, message.room);
    }
}

void VoiceChatSystem::OnPeerLeft(const VoicePeerLeftMessage& message) {
    const auto it = std::find_if(_players.begin(), _players.end(),
                                 [&](const auto& p) { return !p->isLocal() && p->name() == message.voiceId; });
    if (it == _players.end()) return;
    auto gone = *it;
    _players.erase(it);
    if (gone->_isSpeaking) {
        gone->_isSpeaking = false;
        playerStoppedSpeaking(gone);
    }
    playerLeft(gone);
}

// Counts every frame of a known remote player, then drops late ones, conceals gaps and queues the
// sound.
void VoiceChatSystem::OnRelay(const VoiceRelayMessage& message) {
    auto player = FindPlayer(message.voiceId);
    if (!player || player->isLocal()) return;
    ++_framesReceived;
    if (player->_lastSequence && message.sequence <= *player->_lastSequence) return;  // late or repeated
    const std::uint32_t lost = player->_lastSequence ? message.sequence - *player->_lastSequence - 1 : 0;
    // Stored before the room check, so frames skipped while listening elsewhere do not count as
    // lost later.
    player->_lastSequence = message.sequence;
    const auto listening = ListenRoom();
    // Frames still on their way from a room this client has left are not heard.
    if (listening.empty() || player->room() != listening) return;
    if (!player->_decoder) player->_decoder = std::make_unique<VoiceDecoder>();
    // Decoding goes on for a muted player or while deafened: the decoder keeps following the
    // stream and the speaking state stays current, only the queue gets nothing.
    const bool audible = !_deafen && !player->isLocallyMuted();
    std::vector<std::int16_t> decoded;
    // With 7 as the last sequence and 10 arriving, two frames are lost and two concealed ones go
    // in front of the real one; with 20 arriving, twelve are lost but still only two are
    // concealed.
    for (std::uint32_t i = 0; i < std::min(lost, kMaximumConcealed); ++i) {
        player->_decoder->Decode({}, decoded);
        if (audible) player->_queue.push_back(decoded);
    }
    if (!player->_decoder->Decode(message.payload, decoded)) return;
    if (FrameRms(decoded) >= speakingThreshold) player->_lastVoicedAt = Now();
    // Past jitterFrames the oldest frames go first, which bounds how far playback lags behind.
    if (audible) player->_queue.push_back(std::move(decoded));
    while (player->_queue.size() > jitterFrames) player->_queue.pop_front();
}

void VoiceChatSystem::SyncRooms() {
    auto rooms = std::make_pair(TalkRoom(), ListenRoom());
    for (const auto& p : _players)
        if (p->isLocal()) p->_room = rooms.first;
    if ((!_sentRooms || *_sentRooms != rooms) && (!_refusedRooms || *_refusedRooms != rooms)) {
        // A room name the message cannot carry (a server token past a field's size) is
        // refused once; the rooms are asked for again when they change.
        try {
            // _sentRooms is set only when Send succeeds, so a failed send is tried again on the
            // next Update.
            if (_client->Send(VoiceRoomsMessage{rooms.first, rooms.second})) _sentRooms = rooms;
        } catch (const std::invalid_argument& e) {
            _refusedRooms = rooms;
            engine().log().Error(std::string("The voice rooms could not be sent: ") + e.what());
        }
    }
    // Covers the listener changing rooms, where OnPeer covers a peer changing rooms; both raise
    // playerEnteredRoom. The loop runs over a copy because a handler may change the list.
    if (rooms.second != _lastListenRoom) {
        _lastListenRoom = rooms.second;
        const auto players = _players;
        for (const auto& p : players) {
            p->_queue.clear();
            if (!p->isLocal() && !rooms.second.empty() && p->room() == rooms.second)
                playerEnteredRoom(p, rooms.second);
        }
    }
}

void VoiceChatSystem::Capture(double now) {
    const auto due = FramesDue(*_clockStart, now);
    // With 10 frames captured and 30 due, the count jumps to 25 and five frames are read.
    if (due > _captured + kMaximumCatchUp) _captured = due - kMaximumCatchUp;
    for (; _captured < due; ++_captured) {
        // Read even when nothing is broadcast, so reading keeps pace with the clock.
        _input->Read(_frame);
        if (!broadcast || broadcast->mute() || broadcast->roomName().empty()) continue;
        if (!_encoder) _encoder = std::make_unique<VoiceEncoder>();
        VoiceFrameMessage message;
        message.sequence = ++_sequence;
        message.payload = _encoder->Encode(_frame);
        if (message.payload.empty()) continue;
        if (_client->Send(message, net::NetworkChannel::Unsequenced)) {
            ++_framesSent;
            if (FrameRms(_frame) >= speakingThreshold) _localVoicedAt = now;
        }
    }
}

void VoiceChatSystem::Play(double now) {
    const auto due = FramesDue(*_clockStart, now);
    if (due > _played + kMaximumCatchUp) _played = due - kMaximumCatchUp;
    // Sums are wider than a sample so that loud voices do not wrap: 30000 + 10000 gives 40000,
    // clamped below to 32767.
    std::vector<std::int32_t> mix(kFrameSamples);
    for (; _played < due; ++_played) {
        std::fill(mix.begin(), mix.end(), 0);
        bool any = false;
        for (const auto& p : _players) {
            if (p->_queue.empty()) continue;
            // Checked again here because a player may be muted after its frames were queued.
            if (_deafen || p->isLocallyMuted()) {
                p->_queue.clear();
                continue;
            }
            const auto& frame = p->_queue.front();
            for (std::size_t i = 0; i < kFrameSamples && i < frame.size(); ++i) mix[i] += frame[i];
            p->_queue.pop_front();
            any = true;
        }
        if (!any) continue;
        for (std::size_t i = 0; i < kFrameSamples; ++i)
            _frame[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(
                mix[i], std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
        _output->Write(_frame);
        ++_framesPlayed;
    }
}

void VoiceChatSystem::UpdateSpeaking(double now) {
    const auto players = _players;
    for (const auto& p : players) {
        const double voicedAt = p->isLocal() ? _localVoicedAt : p->_lastVoicedAt;
        // A negative time means no voice yet. The hang time bridges short pauses: at 0.3 seconds,
        // a voice last heard at 10.0 counts as speaking until 10.3.
        const bool speaking = voicedAt >= 0 && now - voicedAt <= speakingHangTime;
        if (speaking == p->_isSpeaking) continue;
        p->_isSpeaking = speaking;
        if (speaking)
            playerStartedSpeaking(p);
        else
            playerStoppedSpeaking(p);
    }
}

void VoiceChatSystem::Update() {
    const double now = Now();
    if (!_client || !_client->isConnected()) {
        // Still needed while disconnected, so that speaking states run out.
        UpdateSpeaking(now);
        return;
    }
    if (!_clockStart) {
        _clockStart = now;
        _captured = 0;
        _played = 0;
    }
    // Goes before Play, so a changed listening room has its old queues cleared before mixing.
    // UpdateSpeaking comes last to see the voice time Capture has just set.
    SyncRooms();
    Capture(now);
    Play(now);
    UpdateSpeaking(now);
}

}  // namespace engine::voice
