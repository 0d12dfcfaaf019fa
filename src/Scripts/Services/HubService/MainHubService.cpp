/*
 * Builds the main hub connection and passes its messages on to the main service. The hub type is
 * made from a constexpr table of message names and service members, and the factory walks that
 * table to pair each row with the hub's own event. The voice data row gets one more subscriber,
 * which stores the list, and closing or failing is logged. The handlers subscribed here test the
 * base's lifetime before they touch the service or the base, which they hold by reference.
 */
#include "Scripts/Services/HubService/MainHubService.hpp"

#include "Scripts/Services/HubService/HubMessageTable.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = IMainHubService;

// In the hub's declaration order.
constexpr auto kMessages = std::tuple{
    HubMessage("NewInboxMessageNotified", &I::newInboxMessageNotified),
    HubMessage("JoinedTheGroup", &I::joinedTheGroup),
    HubMessage("KickedFromGroup", &I::KickedFromGroup),
    HubMessage("LobbyAddedOrUpdated", &I::lobbyAddedOrUpdated),
    HubMessage("LiveGameAddedOrUpdated", &I::liveGameAddedOrUpdated),
    HubMessage("LobbyRemoved", &I::lobbyRemoved),
    HubMessage("LiveGameRemoved", &I::liveGameRemoved),
    HubMessage("LobbyDetailsUpdated", &I::lobbyDetailsUpdated),
    HubMessage("KickedFromLobby", &I::kickedFromLobby),
    HubMessage("Disconnect", &I::disconnect),
    HubMessage("GameStarted", &I::gameStarted),
    HubMessage("RankedGameSearchPlayerCountUpdated", &I::rankedGameSearchPlayerCountUpdated),
    HubMessage("RankedGameSearchStopped", &I::rankedGameSearchStopped),
    HubMessage("UsersVoiceDataReceived", &I::usersVoiceDataReceived),
    HubMessage("VoiceConnectionNeeded", &I::voiceConnectionNeeded),
    HubMessage("PlayerIsSpeaking", &I::playerIsSpeaking),
    HubMessage("Liked", &I::liked),
    HubMessage("Disliked", &I::disliked),
};

class MainHub final : public TableHub<MainHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

std::shared_ptr<HubBase> CreateTableHub(IMainHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken) {
    auto hub = std::make_shared<MainHub>(address, deviceId, std::move(accessToken), base.hubDependencies());
    auto alive = base.lifetime();
    // Rows and events differ in type, so the lambda is generic and its body is compiled anew for
    // each combination.
    ForEachHubMessage(kMessages, hub->events, [&](const auto& row, auto& event) {
        // The voice data is stored in a hand-off of its own, before its listeners run.
        if constexpr (std::is_same_v<decltype(row.event), decltype(&I::usersVoiceDataReceived)>) {
            // The type test above lets through a row of any member with the same event type, so
            // the pointer itself is compared too. The type test is still needed: pointers to
            // members of different types do not compare, and the code would not compile for the
            // other rows.
            if (row.event == &I::usersVoiceDataReceived)
                event.Subscribe([&service, alive](const I::VoiceData& list) {
                    if (alive.lock()) service.usersVoiceData = list;
                });
        }
        RaiseServiceEvent(row, event, service, alive);
    });
    // Subscribed before the base's own reports, so the line comes first.
    hub->onClosedOnMainThread().Subscribe([&base, alive] {
        if (alive.lock()) base.ForcedLog("onClosedOnMainThread", true);
    });
    hub->onFailedOnMainThread().Subscribe([&base, alive] {
        if (alive.lock()) base.ForcedLog("onFailedOnMainThread", true);
    });
    return hub;
}

}  // namespace Mafia::Services::HubService
