#pragma once
// The shop: the catalogue that the shop pages, the main menu and the daily reward read.
//
// GetAll returns a job that, once run, tests the internet, fetches the catalogue and calls
// the callback exactly once with the mapped catalogue (an empty one when the reply carried
// none). Only a reply that succeeded replaces shopData, with a new object, before the
// callback; any other reply leaves the catalogue held before.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Shops/Models/ShopServiceOutput.hpp"

#include "engine/Job.hpp"

#include <memory>

namespace Mafia::Services::Shops {

class IShopService {
public:
    virtual ~IShopService() = default;

    // The catalogue of the last successful GetAll; null before. A new object on every such
    // reply: a reader that kept the old one keeps the old data.
    virtual std::shared_ptr<Models::ShopServiceOutput> shopData() const = 0;

    virtual engine::Job GetAll(Infrastructure::ServiceCallback<Models::ShopServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::Shops
