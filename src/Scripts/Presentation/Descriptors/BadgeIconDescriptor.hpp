#pragma once
// The group badge catalogue: badge icons and badge backgrounds, each keyed by its number (the
// `iconId` and `backgroundId` of a badge). Set directly on the views that draw badges.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct BadgeIconDescriptor {
    struct IconBadgeInfo {
        std::string sprite;
        std::int32_t id = 0;
        BOOST_DESCRIBE_CLASS(IconBadgeInfo, (), (sprite, id), (), ())
    };
    struct BackgroundBadgeInfo {
        std::string sprite;
        std::int32_t id = 0;
        BOOST_DESCRIBE_CLASS(BackgroundBadgeInfo, (), (sprite, id), (), ())
    };

    std::vector<IconBadgeInfo> icons;
    std::vector<BackgroundBadgeInfo> backgrounds;

    static constexpr const char* AssetPath = "descriptors/badge-icons.json";

    // The entry with that id; null unless exactly one has it.
    const IconBadgeInfo* FindIcon(std::int32_t id) const;
    const BackgroundBadgeInfo* FindBackground(std::int32_t id) const;

    // "" when ids are unique within each list, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(BadgeIconDescriptor, (), (icons, backgrounds))

// The entry of a badge list with the id, else the list's first; null for an empty list (what a
// badge view shows for an id the catalogue lacks).
template <class Entry>
const Entry* EntryOrFirst(const std::vector<Entry>& entries, std::int32_t id) {
    for (const auto& entry : entries)
        if (entry.id == id) return &entry;
    return entries.empty() ? nullptr : &entries.front();
}

}  // namespace Mafia::Presentation::Descriptors
