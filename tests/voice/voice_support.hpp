#pragma once
// Helpers of the voice tests: a steppable engine that gives the UDP traffic real time between
// frames, a fake voice server, and a journal of a networking client's events.

#include "engine/TestEngine.hpp"
#include "engine/net/NetworkClient.hpp"
#include "Scripts/Services/Network/AuthenticationMessages.hpp"
#include "engine/voice/VoiceChatSystem.hpp"
#include "engine/voice/VoiceDevices.hpp"
#include "engine/voice/VoiceCodec.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace voicetest {

using namespace std::chrono_literals;

// Steps frames of 1/60 s until the condition holds, sleeping a little between frames so that
// packets on the loopback arrive; false after `frames` frames.
inline bool StepUntil(enginetest::TestEngine& t, const std::function<bool()>& condition, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        t.Step();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// Steps this many frames with the same pauses.
inline void StepFor(enginetest::TestEngine& t, int frames) {
    StepUntil(t, [] { return false; }, frames);
}

// The client's events in order: "starting", "connected", "disconnected", "stopped", "error: ...".
struct ClientJournal {
    explicit ClientJournal(engine::net::NetworkClient& client) {
        client.starting.Subscribe([this] { entries.push_back("starting"); });
        client.connected.Subscribe([this] { entries.push_back("connected"); });
        client.disconnected.Subscribe([this] { entries.push_back("disconnected"); });
        client.stopped.Subscribe([this] { entries.push_back("stopped"); });
        client.error.Subscribe([this](const std::string& message) { entries.push_back("error: " + message); });
    }
    bool Has(const std::string& entry) const {
        for (const auto& e : entries)
            if (e == entry || (entry == "error" && e.rfind("error: ", 0) == 0)) return true;
        return false;
    }
    std::size_t Count(const std::string& entry) const {
        std::size_t n = 0;
        for (const auto& e : entries) n += e == entry ? 1 : 0;
        return n;
    }
    std::vector<std::string> entries;
};

// Sends the authentication request with a token and accepts exactly on code 100.
class TokenAuthenticator final : public engine::net::INetworkAuthenticator {
public:
    explicit TokenAuthenticator(std::string token) : token(std::move(token)) {}
    void OnStartClient(engine::net::NetworkClient& client) override {
        using Mafia::Services::Network::AuthenticationResponseMessage;
        client.RegisterHandler<AuthenticationResponseMessage>([&client](const AuthenticationResponseMessage& m) {
            if (m.Code == Mafia::Services::Network::MessageResultCode::Ok)
                client.Accept();
            else
                client.Reject();
        });
    }
    void OnStopClient(engine::net::NetworkClient& client) override {
        client.UnregisterHandler<Mafia::Services::Network::AuthenticationResponseMessage>();
    }
    void OnClientAuthenticate(engine::net::NetworkClient& client) override {
        client.Send(Mafia::Services::Network::AuthenticationRequestMessage{token, "بازیکن", 42});
    }
    std::string token;
};

// A sine tone of 16-bit samples at 48 kHz.
inline std::vector<std::int16_t> Tone(double hertz, double amplitude, double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * engine::voice::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(amplitude * std::sin(2 * M_PI * hertz * static_cast<double>(i) /
                                                                    engine::voice::kSampleRate));
    return samples;
}

inline constexpr double kToneAmplitude = 8000;  // an RMS of about 5700

// One voice client on the test's engine with its own voice-chat system and triggers, which
// records what it plays.
struct Party {
    Party(enginetest::TestEngine& t, const std::string& name, int port)
        : client(std::make_shared<engine::net::NetworkClient>(*t.engine)), authenticator("token-" + name) {
        auto& object = t.scene().CreateObject("Voice-" + name);
        this->object = &object;
        this->engine = t.engine.get();
        voice = &object.AddComponent<engine::voice::VoiceChatSystem>();
        voice->set_output(std::make_unique<engine::voice::RecordingVoiceOutput>(100000));  // keeps every frame of a test
        voice->broadcast = &object.AddComponent<engine::voice::VoiceBroadcastTrigger>();
        voice->receipt = &object.AddComponent<engine::voice::VoiceReceiptTrigger>();
        client->set_networkAddress("127.0.0.1");
        client->set_transport(std::make_unique<engine::net::ReliableUdpTransport>(port));
        client->set_authenticator(&authenticator);
        voice->Attach(client);
        voice->playerStartedSpeaking.Subscribe([this](const engine::voice::VoicePlayerPtr& p) { speaking.push_back("+" + p->name()); });
        voice->playerStoppedSpeaking.Subscribe([this](const engine::voice::VoicePlayerPtr& p) { speaking.push_back("-" + p->name()); });
        voice->playerEnteredRoom.Subscribe(
            [this](const engine::voice::VoicePlayerPtr& p, const std::string& room) { entered.push_back(p->name() + "@" + room); });
    }
    ~Party() {
        client->set_authenticator(nullptr);
        engine->Destroy(*object);
    }
    void SetRoom(const std::string& room) {
        voice->broadcast->set_roomName(room);
        voice->receipt->set_roomName(room);
    }
    void Say(double seconds) {
        auto* input = dynamic_cast<engine::voice::SilentVoiceInput*>(voice->input());
        const auto tone = Tone(440, kToneAmplitude, seconds);
        input->Queue(tone);
    }
    engine::voice::RecordingVoiceOutput& output() const { return *dynamic_cast<engine::voice::RecordingVoiceOutput*>(voice->output()); }
    // Frames played with at least a third of the tone's RMS in them.
    std::size_t LoudFramesPlayed() const {
        std::size_t n = 0;
        for (const auto& f : output().frames()) n += engine::voice::FrameRms(f) > kToneAmplitude / 3 ? 1 : 0;
        return n;
    }
    engine::voice::VoicePlayerPtr local() const {
        for (const auto& p : voice->players())
            if (p->isLocal()) return p;
        return nullptr;
    }

    engine::Engine* engine = nullptr;
    engine::GameObject* object = nullptr;
    std::shared_ptr<engine::net::NetworkClient> client;
    TokenAuthenticator authenticator;
    engine::voice::VoiceChatSystem* voice = nullptr;
    std::vector<std::string> speaking;
    std::vector<std::string> entered;
};

// A fake voice server started on an ephemeral port for the test.
class VoiceServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, &error)) << error;
    }
    fakeserver::FakeVoiceServer server;
    enginetest::TestEngine t;
};

}  // namespace voicetest
