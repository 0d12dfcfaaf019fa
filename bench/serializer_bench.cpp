// The JSON serializer on a game-snapshot-sized reply (about 10 KB: sixteen players with nested
// lists, enums, optionals, dates and Persian names), beside Boost.JSON's own parse and
// serialize of the same text as the reference.

#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SnapshotBench {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;

// The values have gaps (0, 100 to 102, 200), so a role can't serve as an array index, and zero is
// Godfather rather than a neutral default.
enum class Role : std::int32_t { Godfather = 0, Doctor = 100, Detective = 101, Citizen = 102, SerialKiller = 200 };
enum class Phase : std::int32_t { Night = 0, Speech = 1, Challenge = 2, Voting = 3, Defence = 4 };

struct AvatarDetails {
    std::int32_t avatar = 0;
    std::int32_t frame = 0;
    std::int32_t crown = 0;
};
// Boost.Describe sees only the members named in this list: a field added to a struct but not to
// its list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(AvatarDetails, (), (avatar, frame, crown))

struct Vote {
    std::int64_t voterId = 0;
    std::int64_t targetId = 0;
    DateTime at;
};
BOOST_DESCRIBE_STRUCT(Vote, (), (voterId, targetId, at))

struct PlayerSnapshot {
    std::int64_t userId = 0;
    std::string displayName;
    std::int32_t seat = 0;
    // Set explicitly because a zeroed role would read as Godfather.
    Role role = Role::Citizen;
    bool isAlive = true;
    bool isMuted = false;
    // Empty and 0 are different states; MakeReply produces both.
    std::optional<std::int32_t> challengeCount;
    std::optional<DateTime> speakingUntil;
    AvatarDetails avatarDetails;
    std::vector<std::int32_t> nightTargets;
    std::vector<Vote> votes;
    std::int32_t level = 0;
    std::optional<std::string> groupTitle;
    float score = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerSnapshot, (),
                      (userId, displayName, seat, role, isAlive, isMuted, challengeCount, speakingUntil, avatarDetails,
                       nightTargets, votes, level, groupTitle, score))

struct GameSnapshot {
    std::int64_t gameId = 0;
    std::int32_t setupType = 0;
    Phase phase = Phase::Night;
    std::int32_t day = 0;
    DateTime phaseEndTime;
    TimeSpan elapsed;
    std::string hostAddress;
    std::optional<std::int32_t> port;
    std::optional<std::int64_t> speakerId;
    std::vector<PlayerSnapshot> players;
    std::vector<std::string> events;
};
BOOST_DESCRIBE_STRUCT(GameSnapshot, (),
                      (gameId, setupType, phase, day, phaseEndTime, elapsed, hostAddress, port, speakerId, players, events))

struct Envelope {
    std::int32_t code = 0;
    std::optional<std::string> message;
    std::optional<GameSnapshot> model;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (code, message, model))

Envelope MakeReply() {
    const char* names[] = {"علی", "مریم", "رضا", "زهرا", "حسین", "فاطمه", "محمد", "سارا",
                           "امیر", "نگار", "مهدی", "لیلا", "کاوه", "شیرین", "بابک", "آزاده"};
    const DateTime start = *DateTime::ParseIso("2026-12-27T20:15:00.1234567+03:30");
    Envelope e;
    // g points into e.model, so the snapshot is filled in place; e.message stays empty, which
    // keeps one absent optional at the top level.
    GameSnapshot& g = e.model.emplace();
    g.gameId = 8'123'456'789;
    g.setupType = 2;
    g.phase = Phase::Voting;
    g.day = 3;
    g.phaseEndTime = start + TimeSpan::FromSeconds(45);
    g.elapsed = TimeSpan(0, 27, 12) + TimeSpan(5'000'000);
    g.hostAddress = "voice-3.example.net";
    g.port = 7777;
    // Matches the userId of player i = 4, the one player given a speakingUntil below.
    g.speakerId = 1'000'004;
    for (int i = 0; i < 16; ++i) {
        PlayerSnapshot p;
        p.userId = 1'000'000 + i;
        // The second name is taken five places on and wraps round: i = 12 pairs names[12] with
        // names[1].
        p.displayName = std::string(names[i]) + " " + names[(i + 5) % 16] + "ی";
        p.seat = i + 1;
        // The test for 5 comes first, so i = 0 is a Godfather although 7 divides it too. The
        // result is Godfather at 0, 5, 10 and 15, Doctor at 7 and 14, and Citizen for the other
        // ten.
        p.role = i % 5 == 0 ? Role::Godfather : i % 7 == 0 ? Role::Doctor : Role::Citizen;
        p.isAlive = i % 4 != 3;
        p.isMuted = i % 3 == 0;
        // Even players only, with values running 0, 2, 1, 0 and so on, so the reply holds present
        // zeros as well as absent counts.
        if (i % 2 == 0) p.challengeCount = i % 3;
        if (i == 4) p.speakingUntil = start + TimeSpan::FromSeconds(30);
        p.avatarDetails = {100 + i, 20 + i % 4, i % 3};
        p.nightTargets = {(i + 1) % 16, (i + 3) % 16, (i + 7) % 16};
        // Targets are the next three players round the table, so nobody votes for himself: i = 15
        // votes for 0, 1 and 2. The latest vote falls 2 * 7 + 15 = 29 seconds after start, before
        // the phase ends at 45.
        for (int v = 0; v < 3; ++v)
            p.votes.push_back({1'000'000 + i, 1'000'000 + (i + v + 1) % 16, start + TimeSpan::FromSeconds(v * 7 + i)});
        p.level = 10 + i * 3;
        // Left empty for i = 2, 5, 8, 11 and 14.
        if (i % 3 != 2) p.groupTitle = "گروه شب‌زنده‌داران " + std::to_string(i % 4);
        // Steps of a quarter are exact in a float, from 1250.5 up to 1509.25 for the last player.
        p.score = 1250.5f + static_cast<float>(i) * 17.25f;
        g.players.push_back(std::move(p));
    }
    for (int i = 0; i < 40; ++i) g.events.push_back("بازیکن " + std::string(names[i % 16]) + " رأی داد");
    return e;
}

// These three constants are initialized in the order written, and text is built from the two above
// it, so it has to stay last.
const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
const Envelope reply = MakeReply();
const std::string text = serializer.Serialize(reply);

// The decoded value is local to the loop body, so its destruction is timed along with the
// decoding.
void SerializerDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto decoded = serializer.Deserialize<Envelope>(text);
        benchmark::DoNotOptimize(decoded);
    }
    // Counts UTF-8 bytes, not characters. All four benchmarks use this same length, which makes
    // their bytes per second comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SerializerDecode);

// Builds a generic document tree, with no conversion to the snapshot's own types, so it is a
// reference point and not the same work as SerializerDecode.
void BoostJsonParse(benchmark::State& state) {
    for (auto _ : state) {
        auto document = boost::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BoostJsonParse);

// Starts from the typed reply, whereas BoostJsonSerialize starts from an already parsed tree.
void SerializerEncode(benchmark::State& state) {
    for (auto _ : state) {
        auto encoded = serializer.Serialize(reply);
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SerializerEncode);

void BoostJsonSerialize(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed.
    const boost::json::value document = boost::json::parse(text);
    for (auto _ : state) {
        auto encoded = boost::json::serialize(document);
        benchmark::DoNotOptimize(encoded);
    }
    // The rate is based on the input text, whatever length the encoded string has.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BoostJsonSerialize);

}  // namespace SnapshotBench
