#pragma once
// Where a seat's count stands in the current vote, in the snapshots of all three modes.
// Travels as its integer.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class VotingStatus : std::int32_t {
    NotVoted = 0,
    Voted = 1,
    QuorumReached = 2,  // the count has reached the quorum
};

}  // namespace Mafia::Services::HubService::Models
