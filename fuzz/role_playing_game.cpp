// What the RolePlaying game hub pushes: the game snapshot, read by the model codec the hub bindings use.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::DecodeAndRoundTrip<Mafia::Services::HubService::Models::RolePlayingGameSignalrModel>(Fuzz::AsText(data, size));
    return 0;
}
