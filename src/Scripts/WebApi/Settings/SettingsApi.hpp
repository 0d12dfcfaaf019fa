/*
 * Declares the REST-backed settings interface, built through RestArea's constructors.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Settings/ISettingsApi.hpp"

#include <memory>

namespace Mafia::WebApi::Settings {

class SettingsApi final : public ISettingsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // All three volumes are floats, so swapped arguments still compile; keep the interface's
    // order.
    engine::Job SetSoundsVolume(float soundEffect, float music, float narator, Callback callback) override;
};

}  // namespace Mafia::WebApi::Settings
