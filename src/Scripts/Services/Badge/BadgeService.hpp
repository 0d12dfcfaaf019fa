/*
 * Declares the badge converter, which keeps no badge between calls and holds just its two
 * collaborators.
 */
#pragma once

#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <memory>

namespace Mafia::Services::Badge {

class BadgeService final : public IBadgeService {
public:
    using Inject = engine::Inject<Serialization::ISerializerService, engine::EngineLog>;
    // Both pointers must be set: they are stored untested, and the methods dereference them.
    BadgeService(std::shared_ptr<Serialization::ISerializerService> serializer, std::shared_ptr<engine::EngineLog> log);

    BadgeModel GetBadgeModel(const std::optional<std::string>& badge) override;
    std::string SetBadgeModel(const BadgeModel& badge) override;

private:
    std::shared_ptr<Serialization::ISerializerService> _serializer;
    // Used when a non-empty text fails to decode; the other paths leave the log alone.
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Badge
