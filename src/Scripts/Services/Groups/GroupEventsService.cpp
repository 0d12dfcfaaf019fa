/*
 * Turns the JSON text stored with a group event into a typed event object. The event type picks
 * one decoder; the decoder hands a table of keys to ReadShape, which fills a flat intermediate
 * shape, and the public event with its user objects is built from that shape. A decoder reports
 * failure by returning a null pointer and filling the error string, which DeserializeGroupEvent
 * passes on to its caller. The list form logs such records, leaves them out and returns the rest
 * in id order.
 */
#include "Scripts/Services/Groups/GroupEventsService.hpp"

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Groups/Models/Events/Internals/InternalGroupEvents.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/object.hpp>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace Mafia::Services::Groups {

using namespace Models::Events;
using namespace Models::Events::Internals;
using Domain::Enums::GroupEventType;
using Domain::Enums::GroupJoiningStatus;
using Serialization::ReadJson;

namespace {

// Compares keys without regard to case, for ASCII letters only and whatever the locale: "UserID"
// matches "userId", while bytes outside A to Z must be equal as they are.
bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// One key of a content shape and what reading it does to the shape.
template <class Shape>
struct Key {
    // A view, not a copy, so the text must outlive the table. The tables below are static and are
    // given string literals, which meets this.
    std::string_view name;
    // Returns false with the error filled when the value does not fit. One key may write several
    // fields, as the user objects do.
    std::function<bool(const boost::json::value&, Shape&, std::string&)> read;
};
template <class Shape>
using Keys = std::vector<Key<Shape>>;

// Base is deduced apart from Shape because a pointer to an inherited member has the type of the
// class that declares it. That is how userId of InternalGroupEvent can be read into a derived
// shape; the caller therefore names Shape explicitly.
template <class Shape, class T, class Base>
Key<Shape> Flat(std::string_view name, T Base::*field) {
    return {name, [field](const boost::json::value& json, Shape& shape, std::string& error) {
                return ReadJson(json, shape.*field, &error);
            }};
}

// A write-only user object, read whole (what it leaves out is null or 0) and fed into the shape.
template <class Shape>
Key<Shape> UserObject(std::string_view name, void (*feed)(const InternalGroupUser&, Shape&)) {
    return {name, [feed](const boost::json::value& json, Shape& shape, std::string& error) {
                InternalGroupUser user;
                // The feed runs only after the whole object has been read, so a user object that
                // fails half way leaves the shape as it was.
                if (!ReadJson(json, user, &error)) return false;
                feed(user, shape);
                return true;
            }};
}

// The acting user's flat keys and its `user` object, which feeds the same two fields.
template <class Shape>
Keys<Shape> ActingUserKeys() {
    return {
        Flat<Shape>("userDisplayName", &InternalGroupEvent::userDisplayName),
        Flat<Shape>("userId", &InternalGroupEvent::userId),
        UserObject<Shape>("user",
                          [](const InternalGroupUser& user, Shape& shape) {
                              shape.userDisplayName = user.displayName;
                              shape.userId = user.id;
                          }),
    };
}

// Takes the base list by value, so each event's table extends its own copy.
template <class Shape>
Keys<Shape> With(Keys<Shape> keys, std::initializer_list<Key<Shape>> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The keys applied in the order of the text: a later key that feeds a field overwrites an
// earlier one; a null value, and a key of no meaning here, are passed over.
template <class Shape>
bool ReadShape(const std::optional<std::string>& text, const Keys<Shape>& keys, Shape& shape, std::string& error) {
    // Absent text, malformed JSON, a JSON null and a JSON value of another kind each fail with
    // their own reason, so the log tells them apart.
    if (!text) {
        error = "the event has no content";
        return false;
    }
    boost::json::value json;
    if (!Serialization::ParseJson(*text, json, &error)) return false;
    const auto* object = json.if_object();
    if (!object) {
        error = json.is_null() ? "the event's content is null" : "the event's content is not an object";
        return false;
    }
    for (const auto& member : *object) {
        // Skipped before the lookup, so a null never resets a field: in {"userId": 7, "UserId":
        // null} the id stays 7.
        if (member.value().is_null()) continue;
        // The members come in text order, which decides between a flat key and a user object. With
        // {"user": {"id": 7}, "userId": 9} the id ends as 9; with the two swapped it ends as 7.
        const auto key = std::find_if(keys.begin(), keys.end(),
                                      [&](const Key<Shape>& k) { return SameKey(k.name, member.key()); });
        if (key == keys.end()) continue;
        if (!key->read(member.value(), shape, error)) {
            // The failing key is put before the reason. The shape may be half filled by now, so
            // the callers drop it on false.
            error = std::string(member.key()) + ": " + error;
            return false;
        }
    }
    return true;
}

// Makes a new object even for a null name and id 0, so a decoded event has a user object even when
// its content named nobody.
std::shared_ptr<GroupUser> MakeUser(const std::optional<std::string>& displayName, std::int64_t id) {
    auto user = std::make_shared<GroupUser>();
    user->displayName = displayName;
    user->id = id;
    return user;
}

std::shared_ptr<GroupEvent> DecodeRequestJoining(const std::optional<std::string>& text, std::string& error) {
    // The table is built at the first call and then shared; it is const, so later calls only read
    // it.
    static const auto keys = With(ActingUserKeys<InternalRequestJoiningGroupEvent>(),
                                  {Flat<InternalRequestJoiningGroupEvent>("message", &InternalRequestJoiningGroupEvent::message)});
    InternalRequestJoiningGroupEvent shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto event = std::make_shared<RequestJoiningGroupEvent>();
    event->user = MakeUser(shape.userDisplayName, shape.userId);
    event->message = shape.message;
    return event;
}

std::shared_ptr<GroupEvent> DecodeJoiningResult(const std::optional<std::string>& text, std::string& error) {
    using Shape = InternalJoiningResultGroupEvent;
    // The outcome can arrive as a status or as a yes/no under acceptedJoining. Both write the same
    // field, so whichever stands later in the text decides.
    static const auto keys = With(ActingUserKeys<Shape>(),
                                  {
                                      Flat<Shape>("status", &Shape::status),
                                      {"acceptedJoining",
                                       [](const boost::json::value& json, Shape& shape, std::string& e) {
                                           bool accepted = false;
                                           if (!ReadJson(json, accepted, &e)) return false;
                                           // true becomes Accepted and false becomes Rejected; a
                                           // joining status other than these two can only come
                                           // through the status key.
                                           shape.status = accepted ? GroupJoiningStatus::Accepted : GroupJoiningStatus::Rejected;
                                           return true;
                                       }},
                                  });
    Shape shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto event = std::make_shared<JoiningResultGroupEvent>();
    event->user = MakeUser(shape.userDisplayName, shape.userId);
    event->status = shape.status;
    return event;
}

// Serves the event types whose content is read for nothing but the acting user.
std::shared_ptr<GroupEvent> DecodeGroupEvent(const std::optional<std::string>& text, std::string& error) {
    static const auto keys = ActingUserKeys<InternalGroupEvent>();
    InternalGroupEvent shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto event = std::make_shared<GroupEvent>();
    event->user = MakeUser(shape.userDisplayName, shape.userId);
    return event;
}

std::shared_ptr<GroupEvent> DecodeMessage(const std::optional<std::string>& text, std::string& error) {
    using Shape = InternalMessageGroupEvent;
    static const Keys<Shape> keys = {
        Flat<Shape>("message", &Shape::message),
        Flat<Shape>("avatar", &Shape::avatar),
        Flat<Shape>("frame", &Shape::frame),
        Flat<Shape>("crown", &Shape::crown),
        Flat<Shape>("userDisplayName", &Shape::userDisplayName),
        Flat<Shape>("userId", &Shape::userId),
        Flat<Shape>("userLevel", &Shape::userLevel),
        Flat<Shape>("userRole", &Shape::userRole),
        UserObject<Shape>("user",
                          [](const InternalGroupUser& user, Shape& shape) {
                              // The nested object replaces all seven user fields at once,
                              // including those it left out, so flat values that stood before it
                              // in the text are lost and flat values after it win. The message
                              // text is not part of the user and is untouched.
                              shape.userDisplayName = user.displayName;
                              shape.userId = user.id;
                              shape.avatar = user.avatar;
                              shape.frame = user.frame;
                              shape.crown = user.crown;
                              shape.userRole = user.groupRole;
                              shape.userLevel = user.level;
                          }),
    };
    Shape shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto user = std::make_shared<MessageGroupUser>();
    user->displayName = shape.userDisplayName;
    user->id = shape.userId;
    user->avatar = shape.avatar;
    user->crown = shape.crown;
    user->frame = shape.frame;
    user->level = shape.userLevel;
    user->role = shape.userRole;
    auto event = std::make_shared<MessageGroupEvent>();
    // The sender is the richer MessageGroupUser, with avatar, level and role, and goes in through
    // set_user instead of the direct assignment used for plain users.
    event->set_user(std::move(user));
    event->message = shape.message;
    return event;
}

std::shared_ptr<GroupEvent> DecodeChangeRole(const std::optional<std::string>& text, std::string& error) {
    using Shape = InternalChangeRoleGroupEvent;
    static const Keys<Shape> keys = {
        Flat<Shape>("newGroupRole", &Shape::newGroupRole),
        Flat<Shape>("oldGroupRole", &Shape::oldGroupRole),
        Flat<Shape>("userDisplayName", &Shape::userDisplayName),
        Flat<Shape>("userId", &Shape::userId),
        UserObject<Shape>("user",
                          [](const InternalGroupUser& user, Shape& shape) {
                              shape.userDisplayName = user.displayName;
                              shape.userId = user.id;
                              // The role inside the user object counts as the role before the
                              // change. The new role is read from newGroupRole alone.
                              shape.oldGroupRole = user.groupRole;
                          }),
    };
    Shape shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto event = std::make_shared<ChangeRoleGroupEvent>();
    event->user = MakeUser(shape.userDisplayName, shape.userId);
    event->newGroupRole = shape.newGroupRole;
    event->oldGroupRole = shape.oldGroupRole;
    return event;
}

std::shared_ptr<GroupEvent> DecodeKick(const std::optional<std::string>& text, std::string& error) {
    using Shape = InternalKickGroupEvent;
    // Two people take part, so each has its own pair of flat keys and its own user object; the
    // order rule of ReadShape applies to each pair separately.
    static const Keys<Shape> keys = {
        Flat<Shape>("kickedUserDisplayName", &Shape::kickedUserDisplayName),
        Flat<Shape>("kickedUserId", &Shape::kickedUserId),
        Flat<Shape>("kickerUserDisplayName", &Shape::kickerUserDisplayName),
        Flat<Shape>("kickerUserId", &Shape::kickerUserId),
        UserObject<Shape>("kickedUser",
                          [](const InternalGroupUser& user, Shape& shape) {
                              shape.kickedUserDisplayName = user.displayName;
                              shape.kickedUserId = user.id;
                          }),
        UserObject<Shape>("kickerUser",
                          [](const InternalGroupUser& user, Shape& shape) {
                              shape.kickerUserDisplayName = user.displayName;
                              shape.kickerUserId = user.id;
                          }),
    };
    Shape shape;
    if (!ReadShape(text, keys, shape, error)) return nullptr;
    auto event = std::make_shared<KickGroupEvent>();
    event->kickedUser = MakeUser(shape.kickedUserDisplayName, shape.kickedUserId);
    event->kickerUser = MakeUser(shape.kickerUserDisplayName, shape.kickerUserId);
    return event;
}

}  // namespace

// The debugger may be null: it is used only for logging and is tested before use.
GroupEventsService::GroupEventsService(std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _debugger(std::move(debugger)) {}

// On failure the result is empty and the reason goes to `error` if one was given; on success
// `error` is not touched.
std::optional<Models::GroupEventServiceOutput> GroupEventsService::DeserializeGroupEvent(
    const WebApi::Groups::Models::GroupEventApiOutput& record, std::string* error) {
    std::string reason;
    std::shared_ptr<GroupEvent> data;
    switch (record.eventType) {
        case GroupEventType::RequestJoining: data = DecodeRequestJoining(record.event, reason); break;
        case GroupEventType::JoiningResult: data = DecodeJoiningResult(record.event, reason); break;
        case GroupEventType::Join:
        case GroupEventType::Left:
        case GroupEventType::Edited: data = DecodeGroupEvent(record.event, reason); break;
        case GroupEventType::Message:
        case GroupEventType::Notification: data = DecodeMessage(record.event, reason); break;
        case GroupEventType::ChangedRole: data = DecodeChangeRole(record.event, reason); break;
        case GroupEventType::Kicked: data = DecodeKick(record.event, reason); break;
        default:
            // The type is a number from the server and may be one this switch does not handle. The
            // number is put into the reason, and data stays null, so the check below treats it
            // like failed content.
            reason = "Invalid group event type " + std::to_string(static_cast<std::int32_t>(record.eventType));
            break;
    }
    if (!data) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    }
    Models::GroupEventServiceOutput output;
    output.createdDate = record.createdDate;
    output.data = std::move(data);
    output.id = record.id;
    output.type = record.eventType;
    return output;
}

// One unreadable record does not cost the others: it is logged with its id and skipped, so the
// result can be shorter than the input.
std::vector<Models::GroupEventServiceOutput> GroupEventsService::DeserializeGroupEvents(
    const std::vector<WebApi::Groups::Models::GroupEventApiOutput>& records) {
    std::vector<Models::GroupEventServiceOutput> events;
    events.reserve(records.size());
    for (const auto& record : records) {
        std::string error;
        if (auto event = DeserializeGroupEvent(record, &error))
            events.push_back(std::move(*event));
        else if (_debugger)
            _debugger->ForcedLogError("Group event " + std::to_string(record.id) + " left out: " + error);
    }
    // Ascending by id, with records of equal id kept in the order received: ids 5, 3, 5 become 3,
    // 5, 5, the first 5 still ahead of the second.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return events;
}

}  // namespace Mafia::Services::Groups
