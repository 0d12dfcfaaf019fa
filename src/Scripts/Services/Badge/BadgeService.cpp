/*
 * Converts a group's badge between JSON text and model through the shared serializer, replacing
 * absent or unreadable text with fixed fallback models so that callers need no error path.
 */
#include "Scripts/Services/Badge/BadgeService.hpp"

#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/Log.hpp"

namespace Mafia::Services::Badge {

BadgeService::BadgeService(std::shared_ptr<Serialization::ISerializerService> serializer,
                           std::shared_ptr<engine::EngineLog> log)
    : _serializer(std::move(serializer)), _log(std::move(log)) {}

BadgeModel BadgeService::GetBadgeModel(const std::optional<std::string>& badge) {
    // The null test must come first, since the second one reads the string.
    if (!badge || badge->empty()) return BadgeModel{1, 1};
    if (auto model = _serializer->Deserialize<BadgeModel>(*badge)) return *model;
    // The log entry is the raw text itself, with nothing added.
    _log->Error(*badge);
    return BadgeModel{0, 0};
}

std::string BadgeService::SetBadgeModel(const BadgeModel& badge) { return _serializer->Serialize(badge); }

}  // namespace Mafia::Services::Badge
