#pragma once
// The base of every area API: it holds the one bundle of what a REST operation runs on, so
// an area API takes a single dependency instead of each of the bundle's parts.
//
//   class ShopApi final : public IShopApi, public Infrastructure::RestArea {
//   public:
//       using RestArea::RestArea;
//       engine::Job GetAll(Callback<Models::ShopApiOutput> callback) override;  // uses _transport
//   };
//
// An API with further dependencies lists the bundle first:
//   using Inject = engine::Inject<Infrastructure::RestTransport, Services::Platform::IPlatformService>;

#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Infrastructure {

class RestArea {
public:
    using Inject = engine::Inject<RestTransport>;
    // The bundle is required (std::invalid_argument).
    explicit RestArea(std::shared_ptr<const RestTransport> transport);

protected:
    ~RestArea() = default;
    RestArea(const RestArea&) = default;

    RestTransport _transport;
};

}  // namespace Mafia::WebApi::Infrastructure
