// A RolePlaying game snapshot of sixteen seats, as the game hub pushes it on every change of
// the game: decoded into the wire model and converted into the game-state model the table
// renders, beside Boost.JSON's own parse of the same text as the reference (with its default
// allocator, and into a bump arena as the decoder parses). Run with
// --benchmark_enable_random_interleaving=true on a busy machine.

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <string>

namespace {

using Mafia::Services::Game::ConvertToRolePlayingGameModel;
using Mafia::Services::Game::SnapshotConversionForm;
using Mafia::Services::HubService::Models::RolePlayingGameSignalrModel;

// A seated Doctor's view during a vote on seat 5, day 3: four seats out, gifts on sale.
std::string MakeSnapshot() {
    // Stored as UTF-8, where a Persian letter takes more than one byte, so the text's size in
    // bytes exceeds its character count. The array needs sixteen entries, because the seat loop
    // indexes it modulo 16.
    const char* names[] = {"علی", "مریم", "رضا", "زهرا", "حسین", "فاطمه", "محمد", "سارا",
                           "امیر", "نگار", "مهدی", "لیلا", "کاوه", "شیرین", "بابک", "آزاده"};
    const int roles[] = {0, 15, 30, 40, 114, 115, 101, 102, 103, 127, 127, 127, 110, 125, 200, 201};
    std::string players;
    for (int i = 0; i < 16; ++i) {
        // Indices 3, 7, 11 and 15 are out, which are seat numbers 4, 8, 12 and 16. The id lists
        // below repeat the same test and must change with it.
        const bool dead = i % 4 == 3;
        if (i > 0) players += ",";
        // A display name joins two entries, the second five places on and wrapping, so index 11
        // pairs with entry 0. The vote count of 6 at index 4 has to match the length of the voters
        // list built below. giftId is left out entirely unless the index divides by three, and
        // then comes out as 1 or 4, both ids of the gift list.
        players += R"({"avatarDetails":{"avatar":)" + std::to_string(100 + i) + R"(,"crown":)" + std::to_string(i % 3) +
                   R"(,"frame":)" + std::to_string(20 + i % 4) + R"(},"displayName":")" + names[i] + " " +
                   names[(i + 5) % 16] + R"(ی","hasLeftTheGame":false,"id":)" + std::to_string(1'000'000 + i) +
                   R"(,"isConnected":)" + (i % 5 == 4 ? "false" : "true") + R"(,"isDead":)" +
                   (dead ? "true" : "false") + R"(,"isNextTurn":)" + (i == 5 ? "true" : "false") +
                   R"(,"talkative":false,"number":)" + std::to_string(i + 1) + R"(,"voteCount":)" +
                   std::to_string(i == 4 ? 6 : 0) + R"(,"votingStatus":)" + (i == 4 ? "1" : "0") +
                   R"(,"silenced":)" + (i == 7 ? "true" : "false") +
                   R"(,"readyToShoot":false,"readyAsASamurai":false,"readyAsExploder":false,"innocenceRevealed":false,)" +
                   (i % 3 == 0 ? R"("giftId":)" + std::to_string(i % 6 + 1) + "," : std::string()) +
                   R"("interrogated":false})";
    }
    std::string roleList, voters, available, gifts;
    for (int i = 0; i < 16; ++i) {
        roleList += (i ? "," : "") + std::to_string(roles[i]);
        // Twelve ids pass this test. The voters are those among the first eight seats, indices 0,
        // 1, 2, 4, 5 and 6, which gives the six votes shown on the player and leaves the vote one
        // short of the quorum of 7.
        if (i % 4 != 3) available += (available.empty() ? "" : ",") + std::to_string(1'000'000 + i);
        if (i % 4 != 3 && i < 8) voters += (voters.empty() ? "" : ",") + std::to_string(1'000'000 + i);
    }
    // Odd ids carry a price in coins (50, 150, 250, 350) and even ids one in gems (2, 4, 6, 8), so
    // an entry has one price key and lacks the other.
    for (int i = 1; i <= 8; ++i)
        gifts += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) +
                 (i % 2 ? R"(,"requiredCoins":)" + std::to_string(50 * i) : R"(,"requiredGems":)" + std::to_string(i)) +
                 "}";
    return R"({"player":{"role":114,"traded":false,"hasGun":false,"canKillAsExploder":false,"canKillAsSamurai":false},)"
           R"("game":{"dayNumber":3,"viewerCount":128,"trustedViewerCount":6,)"
           R"("event":{"remainingSeconds":17.5,"totalSeconds":30,"type":16,"votingStartedEvent":{"playerId":1000004,)"
           R"("isFirstPlayer":true,"quorum":7,"voteAvailableForPlayerIds":[)" +
           available + R"(],"voterPlayerIds":[)" + voters + R"(]}},"id":"rp-5c1e9a07",)" +
           R"("moderators":[{"displayName":"گرداننده شب","hasLeftTheGame":false,"id":900001,"isConnected":true,"number":1}],)" +
           R"("players":[)" + players + R"(],"roles":[)" + roleList + R"(],"gifts":[)" + gifts + "]}}";
}

// Built once during static initialisation, so no benchmark times the building and all four read
// identical bytes.
const std::string text = MakeSnapshot();
const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;

void RolePlayingSnapshotDecodeAndConvert(benchmark::State& state) {
    // Outlives the iteration so that each conversion gets the preceding model; the first one gets
    // null.
    std::shared_ptr<Mafia::Services::Game::Models::RolePlayingGameModelService> held;
    for (auto _ : state) {
        auto snapshot = serializer.Deserialize<RolePlayingGameSignalrModel>(text);
        // The raw pointer stays valid through the call, since the old model is released only when
        // the result is assigned.
        held = ConvertToRolePlayingGameModel(*snapshot, SnapshotConversionForm::Push(), held.get());
        benchmark::DoNotOptimize(held);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // A plain counter, reported as the size of one snapshot and not as a rate.
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(RolePlayingSnapshotDecodeAndConvert);

// The same decode without the conversion, so the gap to the benchmark above approximates the
// conversion's share.
void RolePlayingSnapshotDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto snapshot = serializer.Deserialize<RolePlayingGameSignalrModel>(text);
        benchmark::DoNotOptimize(snapshot);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RolePlayingSnapshotDecode);

void RolePlayingSnapshotBoostJsonParse(benchmark::State& state) {
    for (auto _ : state) {
        // The document is destroyed at the end of each iteration, so freeing its heap nodes is
        // timed too.
        auto document = boost::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RolePlayingSnapshotBoostJsonParse);

// The same parse into a bump arena first taken from the stack, as the decoder parses.
void RolePlayingSnapshotBoostJsonParseInArena(benchmark::State& state) {
    for (auto _ : state) {
        // Left uninitialised, so no time goes into clearing it. Once its 8192 bytes are used up,
        // the resource takes further blocks from the heap.
        unsigned char arena[8192];
        // Made anew each iteration because a monotonic resource does not reuse memory until it is
        // released. The order of declaration matters: the document must go before the resource,
        // and the resource before its buffer.
        boost::json::monotonic_resource resource(arena, sizeof arena);
        auto document = boost::json::parse(text, &resource);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RolePlayingSnapshotBoostJsonParseInArena);

}  // namespace
