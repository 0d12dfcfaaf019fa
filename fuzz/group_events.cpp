// Group events as the group history and the group hub give them: the record, and the event's
// content, a JSON document of its own inside the record's text, read by the group events service.
//
// Input: when the first byte is odd, the rest is a record (or a history: a list of records) as
// JSON; else the second byte chooses the event type and the rest is the content text.

#include "JsonRoundTrip.hpp"

#include "Scripts/Services/Groups/GroupEventsService.hpp"
#include "Scripts/WebApi/Groups/Models/GroupEventApiOutput.hpp"
#include "support/NullDebugger.hpp"

#include <memory>
#include <vector>

using Mafia::WebApi::Groups::Models::GroupEventApiOutput;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Mafia::Services::Groups::GroupEventsService events(std::make_shared<TestSupport::NullDebugger>());
    if (size < 2) return 0;
    if ((data[0] & 1) != 0) {
        const auto text = Fuzz::AsText(data + 1, size - 1);
        if (const auto record = Fuzz::DecodeAndRoundTrip<GroupEventApiOutput>(text))
            (void)events.DeserializeGroupEvent(*record);
        if (const auto history = Fuzz::DecodeAndRoundTrip<std::vector<GroupEventApiOutput>>(text))
            FUZZ_CHECK(events.DeserializeGroupEvents(*history).size() <= history->size());
        return 0;
    }
    GroupEventApiOutput record;
    record.eventType = static_cast<Mafia::Domain::Enums::GroupEventType>(data[1] % 12);
    record.event = std::string(Fuzz::AsText(data + 2, size - 2));
    std::string error;
    if (!events.DeserializeGroupEvent(record, &error)) FUZZ_CHECK(!error.empty());
    return 0;
}
