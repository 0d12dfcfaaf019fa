/*
 * Pure functions behind the lobby list: they decide which lobbies are shown, where a pushed one is
 * inserted, which fields a live update overwrites and whether an insert is shown at once. They
 * keep no state, so the caller holds both the full list and the filtered copy.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyListRules.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

namespace {

bool MatchesText(const LobbyModel& lobby, const std::string& text) {
    return lobby.creatorDisplayName.find(text) != std::string::npos || lobby.title.find(text) != std::string::npos;
}

}  // namespace

bool PassesFilter(const LobbyModel& lobby, const std::optional<Domain::Enums::SetupType>& mode,
                  const std::string& searchText) {
    if (mode && lobby.setupType != *mode) return false;
    return searchText.empty() || MatchesText(lobby, searchText);
}

std::vector<LobbyModel> FilterLobbies(const std::vector<LobbyModel>& all,
                                      const std::optional<Domain::Enums::SetupType>& mode,
                                      const std::string& searchText) {
    std::vector<LobbyModel> kept;
    // Copies in list order, so changing a kept lobby doesn't change the one in the full list.
    for (const auto& lobby : all)
        if (PassesFilter(lobby, mode, searchText)) kept.push_back(lobby);
    return kept;
}

std::size_t InsertPosition(const std::vector<LobbyModel>& all, const LobbyModel& lobby) {
    if (!lobby.isVip) return all.size();
    std::size_t position = 0;
    // Runs through the whole list instead of stopping at the first ordinary lobby: for VIP,
    // ordinary, VIP, ordinary the result is 3.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].isVip) position = i + 1;
    return position;
}

void ApplyUpdate(LobbyModel& known, const LobbyModel& update) {
    known.creatorDisplayName = update.creatorDisplayName;
    known.hasPassword = update.hasPassword;
    known.id = update.id;
    known.requiredUserCount = update.requiredUserCount;
    known.setupType = update.setupType;
    known.title = update.title;
    known.userCount = update.userCount;
    known.moderatorCount = update.moderatorCount;
    known.level = update.level;
    known.isVip = update.isVip;
}

bool ReloadsOnOrdinaryInsert(std::size_t filteredCount, float normalizedScrollPosition) {
    // Seven filtered lobbies reload at any scroll position, eight only from 0.97 on.
    return filteredCount < kShortListCount || normalizedScrollPosition >= kListEndPosition;
}

}  // namespace Mafia::Presentation::Main::LobbyPage
