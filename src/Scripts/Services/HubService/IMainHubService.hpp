#pragma once
// The player's realtime channel outside any game: lobbies, live games, ranked search, inbox
// and group notices, voice details and the players' voice states.
//
// Each message event is raised on the main thread for the server message of its row (see
// MainHubService.cpp); pages add and remove listeners, which survive every restart of the hub.
// The live-game record is that of the REST reply, read from the same keys.

#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"
#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"
#include "Scripts/WebApi/Games/Models/LiveGameApiOutput.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {

class IMainHubService : public IHubService {
public:
    using LobbyModel = FriendlyGames::Models::LobbyServiceOutput;
    using LobbyDetailsModel = FriendlyGames::Models::LobbyDetailsServiceOutput;
    using LiveGameModel = WebApi::Games::Models::LiveGameApiOutput;
    using VoiceData = std::vector<Models::UserVoiceDataSignalrModel>;

    engine::Event<Domain::Enums::GameType> gameStarted;
    engine::Event<std::int32_t> rankedGameSearchPlayerCountUpdated;  // players searching
    engine::Event<> rankedGameSearchStopped;
    engine::Event<> kickedFromLobby;
    engine::Event<> KickedFromGroup;
    engine::Event<> joinedTheGroup;
    engine::Event<> disconnect;  // the server asks the client to stop this hub
    engine::Event<> newInboxMessageNotified;
    engine::Event<std::int64_t> liked;     // user id
    engine::Event<std::int64_t> disliked;  // user id
    engine::Event<const LobbyModel&> lobbyAddedOrUpdated;
    engine::Event<const LiveGameModel&> liveGameAddedOrUpdated;
    engine::Event<const LobbyDetailsModel&> lobbyDetailsUpdated;
    engine::Event<std::string, std::string> lobbyRemoved;  // lobby id, message
    engine::Event<std::string> liveGameRemoved;            // game id
    engine::Event<std::int64_t, bool> playerIsSpeaking;    // user id, speaking
    // Raised after usersVoiceData holds the new list.
    engine::Event<const VoiceData&> usersVoiceDataReceived;
    engine::Event<std::string, std::int32_t> voiceConnectionNeeded;  // voice server host, port
    // Leaving a game drops every listener of voiceConnectionNeeded: no page listens for a
    // voice server any more.
    void RemoveVoiceConnectionNeededListeners() { voiceConnectionNeeded.UnsubscribeAll(); }

    // The last list received; empty before the first. Kept across restarts of the hub.
    VoiceData usersVoiceData;

    HubCall<bool> SetSpeaking{*this, "SetSpeaking"};
    HubCall<std::string> SetVoiceId{*this, "SetVoiceId"};
    HubCall<bool> WatchingLobbies{*this, "WatchingLobbies"};
    HubCall<bool> WatchingLiveGames{*this, "WatchingLiveGames"};
    HubCall<std::int64_t, bool> SetVoiceStatus{*this, "SetVoiceStatus"};  // user id, open
    HubCall<> GetVoiceConnectionDetails{*this, "GetVoiceConnectionDetails"};  // answered by voiceConnectionNeeded
    HubCall<> Like{*this, "Like"};
    HubCall<> Dislike{*this, "Dislike"};
};

}  // namespace Mafia::Services::HubService
