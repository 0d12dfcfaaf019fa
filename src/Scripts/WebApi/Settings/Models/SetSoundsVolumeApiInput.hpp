#pragma once
// The body that stores the player's three sound volumes on the server.

#include <boost/describe/class.hpp>

namespace Mafia::WebApi::Setting::Models {

struct SetSoundsVolumeApiInput {
    float musicVolume = 0.0f;
    float soundEffectVolume = 0.0f;
    float narratorVolume = 0.0f;
};

BOOST_DESCRIBE_STRUCT(SetSoundsVolumeApiInput, (), (musicVolume, soundEffectVolume, narratorVolume))

}  // namespace Mafia::WebApi::Setting::Models
