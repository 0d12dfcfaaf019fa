// What the RolePlaying game hub pushes, read by the model codec the hub bindings use: the game
// snapshot (then converted into the table's game-state model, as the REST fetch and as a push),
// the night-action message and the team introduction.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MasonIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/SerialKillerIntroduceItSelfRolePlayingSignalrModel.hpp"

namespace Game = Mafia::Services::Game;
namespace Hub = Mafia::Services::HubService::Models;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::AsText(data, size);
    if (const auto snapshot = Fuzz::DecodeAndRoundTrip<Hub::RolePlayingGameSignalrModel>(text)) {
        const auto fetched = Game::ConvertToRolePlayingGameModel(*snapshot, Game::SnapshotConversionForm::Rest());
        FUZZ_CHECK(fetched != nullptr);
        const auto push = Game::SnapshotConversionForm::Push();
        FUZZ_CHECK(Game::ConvertToRolePlayingGameModel(*snapshot, push, fetched.get()) != nullptr);
    }
    Fuzz::DecodeAndRoundTrip<Hub::RolePlayingGameNightEventSignalrActionModel>(text);
    Fuzz::DecodeAndRoundTrip<Hub::MafiaIntroduceItSelfRolePlayingSignalrModel>(text);
    Fuzz::DecodeAndRoundTrip<Hub::MasonIntroduceItSelfRolePlayingSignalrModel>(text);
    Fuzz::DecodeAndRoundTrip<Hub::SerialKillerIntroduceItSelfRolePlayingSignalrModel>(text);
    return 0;
}
