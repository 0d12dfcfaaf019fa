// What the Interrogator game hub pushes: the game snapshot, read by the model codec the hub bindings use.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::DecodeAndRoundTrip<Mafia::Services::HubService::Models::InterrogatorGameSignalrModel>(Fuzz::AsText(data, size));
    return 0;
}
