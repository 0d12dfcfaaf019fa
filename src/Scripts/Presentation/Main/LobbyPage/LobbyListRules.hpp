#pragma once
// How the lobby list is filtered and where a lobby pushed by the main hub goes.
//
// The filter keeps the list's order (the server's order as changed by live inserts; the list
// is never sorted). A search text matches a lobby whose creator name or title contains it,
// compared byte for byte (case-sensitive).

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::LobbyPage {

using LobbyModel = Services::FriendlyGames::Models::LobbyServiceOutput;

// The lobbies that pass the mode filter (none: every mode) and the search text (empty: any).
// Whether the filter (a mode, a search text in the creator's name or the title) keeps the lobby.
bool PassesFilter(const LobbyModel& lobby, const std::optional<Domain::Enums::SetupType>& mode,
                  const std::string& searchText);

std::vector<LobbyModel> FilterLobbies(const std::vector<LobbyModel>& all,
                                      const std::optional<Domain::Enums::SetupType>& mode,
                                      const std::string& searchText);

// Where a new lobby is inserted: a VIP lobby right after the last VIP lobby (at the front when
// there is none), an ordinary lobby at the end.
std::size_t InsertPosition(const std::vector<LobbyModel>& all, const LobbyModel& lobby);

// Copies what a live update may change into a known lobby; its deleted mark, roles and setup
// title stay.
void ApplyUpdate(LobbyModel& known, const LobbyModel& update);

// Whether an ordinary insert shows at once: the filtered list is short, or the player is at
// its end (normalized scroll position 0 at the start, 1 at the end).
inline constexpr std::size_t kShortListCount = 8;
inline constexpr float kListEndPosition = 0.97f;
bool ReloadsOnOrdinaryInsert(std::size_t filteredCount, float normalizedScrollPosition);

}  // namespace Mafia::Presentation::Main::LobbyPage
