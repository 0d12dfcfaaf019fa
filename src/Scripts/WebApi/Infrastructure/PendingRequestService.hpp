#pragma once
// The pending-request store over the repository (a PendingRequest record, kept as a file).
//
// When it is made it reads the stored records: a single usable one is held; several, a record
// that cannot be used (no URL or id, an unknown method, or a sign-in request, whose body must
// not stay on the device), or a store that cannot be read leave none held and every stored
// record deleted. Its log lines ("PendingRequestService. ...") go through the logging facade,
// so they follow the debug switch.

#include "Scripts/WebApi/Infrastructure/IPendingRequestService.hpp"

#include "engine/Container.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Mafia::DataAccess {
class IRepository;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::WebApi::Infrastructure {

class IHttpRequest;
class IHttpResponseHandler;

class PendingRequestService final : public IPendingRequestService {
public:
    using Inject = engine::Inject<IHttpRequest, DataAccess::IRepository, IHttpResponseHandler,
                                  Services::Debugger::IDebuggerService>;
    PendingRequestService(std::shared_ptr<IHttpRequest> requests, std::shared_ptr<DataAccess::IRepository> repository,
                          std::shared_ptr<IHttpResponseHandler> responses,
                          std::shared_ptr<Services::Debugger::IDebuggerService> debugger);

    std::shared_ptr<const Domain::PendingRequests::PendingRequest> pendingRequest() const override;
    void Delete() override;
    bool DeleteIfRequestSucceeded(const engine::net::WebRequest& request) override;
    void ClearCache() override;
    std::shared_ptr<engine::net::WebRequest> Restore() override;
    void Store(engine::net::WebRequest& request) override;

    // Whether the URL is one of the sign-in area's (its path holds the segment "Auth").
    static bool IsSignInUrl(std::string_view url);

private:
    void LoadStored();
    void Log(const std::string& line) const;

    std::shared_ptr<IHttpRequest> _requests;
    std::shared_ptr<DataAccess::IRepository> _repository;
    std::shared_ptr<IHttpResponseHandler> _responses;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    std::shared_ptr<Domain::PendingRequests::PendingRequest> _pending;
};

}  // namespace Mafia::WebApi::Infrastructure
