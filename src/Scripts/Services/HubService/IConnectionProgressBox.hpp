#pragma once

#include <functional>
#include <string>

namespace Mafia::Services::HubService {

// The wait box shown while a hub connects. The composition adapts the progress dialogs to it.
class IConnectionProgressBox {
public:
    virtual ~IConnectionProgressBox() = default;
    // Shows a new box and returns what hides it (called once, on the main thread).
    virtual std::function<void()> Show(const std::string& text, const std::string& caption) = 0;
};

}  // namespace Mafia::Services::HubService
