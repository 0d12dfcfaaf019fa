// What the Interrogator game hub pushes, read by the model codec the hub bindings use: the game
// snapshot (then converted into the table's game-state model, as the REST fetch and as a push),
// the night-action message and the team introduction.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/Game/GameSnapshotConversion.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"

namespace Game = Mafia::Services::Game;
namespace Hub = Mafia::Services::HubService::Models;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::AsText(data, size);
    if (const auto snapshot = Fuzz::DecodeAndRoundTrip<Hub::InterrogatorGameSignalrModel>(text)) {
        const auto fetched = Game::ConvertToInterrogatorGameModel(*snapshot, Game::SnapshotConversionForm::Rest());
        FUZZ_CHECK(fetched != nullptr);
        const auto push = Game::SnapshotConversionForm::Push();
        FUZZ_CHECK(Game::ConvertToInterrogatorGameModel(*snapshot, push, fetched.get()) != nullptr);
    }
    Fuzz::DecodeAndRoundTrip<Hub::InterrogatorGameNightEventSignalrActionModel>(text);
    Fuzz::DecodeAndRoundTrip<Hub::MafiaIntroduceItSelfInterrogatorSignalrModel>(text);
    return 0;
}
