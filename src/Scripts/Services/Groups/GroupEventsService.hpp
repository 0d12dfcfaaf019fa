#pragma once
// Decodes group events from their content text, reading the keys in the order of the text.

#include "Scripts/Services/Groups/IGroupEventsService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Services::Groups {

class GroupEventsService final : public IGroupEventsService {
public:
    using Inject = engine::Inject<Debugger::IDebuggerService>;
    explicit GroupEventsService(std::shared_ptr<Debugger::IDebuggerService> debugger);

    std::optional<Models::GroupEventServiceOutput> DeserializeGroupEvent(
        const WebApi::Groups::Models::GroupEventApiOutput& record, std::string* error = nullptr) override;
    std::vector<Models::GroupEventServiceOutput> DeserializeGroupEvents(
        const std::vector<WebApi::Groups::Models::GroupEventApiOutput>& records) override;

private:
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Services::Groups
