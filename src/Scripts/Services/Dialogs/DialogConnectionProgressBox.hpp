#pragma once
// The hub services' wait box as the dialogs' wait overlay: Show opens a progress dialog and
// returns what closes it. The returned closer may outlive the overlay (a scene change, or
// whoever else closed it): it then does nothing.

#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Dialogs {

class IProgressDialogService;

class DialogConnectionProgressBox final : public HubService::IConnectionProgressBox {
public:
    using Inject = engine::Inject<IProgressDialogService>;
    explicit DialogConnectionProgressBox(std::shared_ptr<IProgressDialogService> progressDialogService);

    std::function<void()> Show(const std::string& text, const std::string& caption) override;

private:
    std::shared_ptr<IProgressDialogService> _progressDialogService;
};

}  // namespace Mafia::Services::Dialogs
