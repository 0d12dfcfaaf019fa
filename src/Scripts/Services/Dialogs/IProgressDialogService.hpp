#pragma once

#include <string>

namespace Mafia::Presentation::Main::Dialogs {
class ProgressDialog;
}

namespace Mafia::Services::Dialogs {

class IProgressDialogService {
public:
    virtual ~IProgressDialogService() = default;
    // A new wait overlay, shown. The texts are ignored: the overlay shows its own.
    virtual Presentation::Main::Dialogs::ProgressDialog& Show(const std::string& text, const std::string& caption) = 0;
};

}  // namespace Mafia::Services::Dialogs
