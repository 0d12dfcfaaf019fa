#pragma once
// The server's side of the rewarded video, as the game server keeps it: a report of a watched
// video ("Ads/RewardedVideoWereSeen") pays the player the coins their game data's settings
// name (videoSeenCoinsReward) and starts a waiting time; a report before that time has passed
// pays nothing and is refused with RewardAlreadyClaimed (37). The player's game data
// ("Startup/GetGameData", the scenario's reply for that player) then carries the balance with
// the coins paid and the next valid time, so a new start sees what was paid. Players are told
// apart by their Authorization header.
//
//   auto ledger = fakeserver::ServeAdRewards(server, scenario, {.wait = std::chrono::minutes(10)});
//   ... ledger->videosPaid(), ledger->coinsPaid("Bearer demo-returning-access")
//
// The handlers run on the server's thread; the ledger may be read from any thread.

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/Scenario.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace fakeserver {

inline constexpr const char* kRewardedVideoPath = "/api/v1/Ads/RewardedVideoWereSeen";
inline constexpr const char* kGameDataPath = "/api/v1/Startup/GetGameData";

struct AdRewardsOptions {
    // The waiting time between paid videos.
    std::chrono::seconds wait{std::chrono::minutes(10)};
    // The server's clock; the system's when empty.
    std::function<std::chrono::system_clock::time_point()> now{};
};

class AdRewardLedger {
public:
    std::size_t videosPaid() const;
    std::size_t reportsRefused() const;
    std::int64_t coinsPaid(std::string_view authorization) const;
    std::optional<std::chrono::system_clock::time_point> nextValidTime(std::string_view authorization) const;

    // --- the handlers' side
    struct Player {
        std::int64_t coinsPaid = 0;
        std::optional<std::chrono::system_clock::time_point> nextValid;
    };
    // Pays `reward` when the player may watch now; the next valid time, or none when refused.
    std::optional<std::chrono::system_clock::time_point> Pay(const std::string& authorization, std::int64_t reward,
                                                             std::chrono::system_clock::time_point now,
                                                             std::chrono::seconds wait);
    Player PlayerOf(std::string_view authorization) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Player, std::less<>> _players;
    std::size_t _paid = 0;
    std::size_t _refused = 0;
};

// Replaces the scenario's replies of both paths with the ledger's.
std::shared_ptr<AdRewardLedger> ServeAdRewards(FakeGameServer& server, const Scenario& scenario, AdRewardsOptions options = {});

// "2026-12-28T10:00:00Z".
std::string IsoUtc(std::chrono::system_clock::time_point when);

}  // namespace fakeserver
