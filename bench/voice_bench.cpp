// The voice's audio path per 20 ms frame, between two networking clients through the fake
// voice server over UDP on 127.0.0.1.
//
// BM_VoiceCodec: Opus encoding and decoding of one frame of a tone (mono, 48 kHz), without
// the network: the CPU the coding costs per frame per speaker.
//
// BM_VoiceEncodeRelayDecode: a speaker's client encodes and sends a second of voice (50
// frames, unsequenced), the server relays each frame to the listener's client, which takes
// the relays in its polls and decodes them. The time per frame counts both clients and the
// server's relay (CPU of the whole process); the listener polls without pausing, so the CPU
// figure also holds the polls spent waiting for the server.
//
// BM_VoiceLoopbackLatency: one frame from the speaker's encoder to the listener's decoded
// samples, the wall time of one round through the server.

#include "Scripts/Services/Network/AuthenticationMessages.hpp"
#include "engine/Engine.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/voice/VoiceCodec.hpp"
#include "engine/voice/VoiceMessages.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::voice::kFrameSamples;
using Mafia::Services::Network::AuthenticationRequestMessage;
using Mafia::Services::Network::AuthenticationResponseMessage;

std::vector<std::int16_t> ToneFrame(int index) {
    std::vector<std::int16_t> frame(kFrameSamples);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const double t = static_cast<double>(index * kFrameSamples + i) / engine::voice::kSampleRate;
        frame[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * t));
    }
    return frame;
}

class AcceptOnOk final : public engine::net::INetworkAuthenticator {
public:
    void OnClientAuthenticate(engine::net::NetworkClient& client) override {
        client.RegisterHandler<AuthenticationResponseMessage>([&client](const AuthenticationResponseMessage& m) {
            if (m.Code == Mafia::Services::Network::MessageResultCode::Ok) client.Accept();
        });
        client.Send(AuthenticationRequestMessage{"bench-token", "bench", 1});
    }
};

// A server, a speaker and a listener in one room; the engine is never stepped, the clients
// are polled directly.
struct Link {
    Link() {
        std::string error;
        if (!server.Start(0, &error)) throw std::runtime_error(error);
        for (auto* client : {&speaker, &listener}) {
            client->set_networkAddress("127.0.0.1");
            client->set_transport(std::make_unique<engine::net::ReliableUdpTransport>(server.port()));
            client->set_authenticator(&authenticator);
            client->Start();
        }
        PollUntil([&] { return speaker.isConnected() && listener.isConnected(); });
        speaker.Send(engine::voice::VoiceRoomsMessage{"room", ""});
        listener.Send(engine::voice::VoiceRoomsMessage{"", "room"});
        PollUntil([&] { return server.roomChanges().size() == 2; });
        listener.RegisterHandler<engine::voice::VoiceRelayMessage>([this](const engine::voice::VoiceRelayMessage& m) {
            decoder.Decode(m.payload, decoded);
            ++received;
        });
    }
    template <class Condition>
    void PollUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            speaker.Poll();
            listener.Poll();
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the voice link did not come up");
            std::this_thread::sleep_for(1ms);
        }
    }
    void Send(const std::vector<std::int16_t>& frame) {
        engine::voice::VoiceFrameMessage message;
        message.sequence = ++sequence;
        message.payload = encoder.Encode(frame);
        speaker.Send(message, engine::net::NetworkChannel::Unsequenced);
    }
    // Polls without pausing until `count` relays have arrived; false after a second (frames
    // are unsequenced: one may be lost).
    bool Receive(std::uint64_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        while (received < count) {
            listener.Poll();
            if (std::chrono::steady_clock::now() > deadline) return false;
        }
        return true;
    }

    engine::Engine engine;
    fakeserver::FakeVoiceServer server;
    AcceptOnOk authenticator;
    engine::net::NetworkClient speaker{engine};
    engine::net::NetworkClient listener{engine};
    engine::voice::VoiceEncoder encoder;
    engine::voice::VoiceDecoder decoder;
    std::vector<std::int16_t> decoded;
    std::uint32_t sequence = 0;
    std::uint64_t received = 0;
};

void BM_VoiceCodec(benchmark::State& state) {
    engine::voice::VoiceEncoder encoder;
    engine::voice::VoiceDecoder decoder;
    std::vector<std::vector<std::int16_t>> frames;
    for (int i = 0; i < 50; ++i) frames.push_back(ToneFrame(i));
    std::vector<std::int16_t> decoded;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto packet = encoder.Encode(frames[next++ % frames.size()]);
        decoder.Decode(packet, decoded);
        benchmark::DoNotOptimize(decoded.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VoiceCodec)->Unit(benchmark::kMicrosecond);

void BM_VoiceEncodeRelayDecode(benchmark::State& state) {
    Link link;
    std::vector<std::vector<std::int16_t>> frames;
    for (int i = 0; i < 50; ++i) frames.push_back(ToneFrame(i));
    std::uint64_t lost = 0;
    for (auto _ : state) {
        const auto before = link.received;
        for (const auto& frame : frames) link.Send(frame);
        if (!link.Receive(before + frames.size())) {
            lost += before + frames.size() - link.received;
            link.received = before + frames.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 50,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoiceEncodeRelayDecode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_VoiceLoopbackLatency(benchmark::State& state) {
    Link link;
    const auto frame = ToneFrame(0);
    std::uint64_t lost = 0;
    for (auto _ : state) {
        const auto expected = link.received + 1;
        link.Send(frame);
        if (!link.Receive(expected)) {
            ++lost;
            link.received = expected;
        }
    }
    state.counters["lost"] = static_cast<double>(lost);
}
BENCHMARK(BM_VoiceLoopbackLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
