#pragma once

#include <memory>

namespace Mafia::Core::MVC {

// The base of every page, panel and dialog controller. The container makes each anew for
// every view that asks for one; a controller receives its services through its constructor.
class Controller {
public:
    virtual ~Controller() = default;
};

// A view that has a controller of class T; the container fills it when it injects the view.
template <class T>
class IView {
public:
    virtual ~IView() = default;
    virtual std::shared_ptr<T> controller() const = 0;
    virtual void set_controller(std::shared_ptr<T> value) = 0;
};

}  // namespace Mafia::Core::MVC
