// The arguments of what the main hub and the group hub push, read as the hub bindings read them
// into each message's types (lobbies, live games, lobby details, voice data, group edits and
// group events among them).
//
// Input: the arguments as a JSON array, as they stand in an invocation.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/HubService/HubBinding.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"

#include <boost/json/monotonic_resource.hpp>

#include <tuple>
#include <utility>

namespace {

namespace Hubs = Mafia::Services::HubService;
using Main = Hubs::IMainHubService;

template <class... Args>
void ReadAs(const boost::json::array& arguments) {
    std::tuple<std::decay_t<Args>...> decoded;
    std::string error;
    std::vector<std::string> nulls;
    if (!Hubs::detail::ReadArguments(arguments, decoded, error, nulls, std::index_sequence_for<Args...>{}))
        FUZZ_CHECK(!error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char arena[16384];
    boost::json::monotonic_resource resource(arena, sizeof arena);
    boost::json::value document(&resource);
    if (!Mafia::Services::Serialization::ParseJson(Fuzz::AsText(data, size), document) || !document.is_array())
        return 0;
    const auto& arguments = document.get_array();
    ReadAs<Mafia::Domain::Enums::GameType>(arguments);
    ReadAs<std::int32_t>(arguments);
    ReadAs<std::int64_t>(arguments);
    ReadAs<std::string>(arguments);
    ReadAs<std::string, std::string>(arguments);
    ReadAs<std::string, std::int32_t>(arguments);
    ReadAs<std::int64_t, bool>(arguments);
    ReadAs<Main::LobbyModel>(arguments);
    ReadAs<Main::LiveGameModel>(arguments);
    ReadAs<Main::LobbyDetailsModel>(arguments);
    ReadAs<Main::VoiceData>(arguments);
    ReadAs<Mafia::WebApi::Groups::Models::EditGroupApiInput>(arguments);
    ReadAs<Mafia::WebApi::Groups::Models::GroupEventApiOutput>(arguments);
    return 0;
}
