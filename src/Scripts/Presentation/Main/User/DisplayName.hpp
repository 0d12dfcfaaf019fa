#pragma once
// A player's display name: yellow for the own player, white for the others; a trusted viewer
// also sees the player's id before the name. Its text is the shaped text on the view's own
// object. A layout whose line has no room for the id beside the name gives the view an
// "idText" child: the id shows there (its line above the name's), and the name keeps its size
// in its own text; `displayName` is the whole line all the same.

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::User {

class DisplayName : public engine::Component, public engine::ui::IBindable {
public:
    // Between the id and the name that a trusted viewer sees.
    static constexpr const char* IdSeparator = "     ";

    // The start-up service may be absent (nobody is trusted then).
    void InjectServices(std::shared_ptr<Services::Startup::IStartupService> startupService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetDisplayName(const std::string& displayName, bool isMyUser, std::int64_t userId);

    const std::string& displayName() const { return _displayName; }
    // Shows the text as it is (no id, colour unchanged).
    void set_displayName(const std::string& value);

    // The signed-in player is trusted.
    bool isAdmin() const;

    Plugins::PersianSupport::PersianText* text() const { return _displayNameText; }
    Plugins::PersianSupport::PersianText* idText();

private:
    Plugins::PersianSupport::PersianText* _displayNameText = nullptr;
    // Optional; a child the using layout adds, so it is looked for at its first use.
    Plugins::PersianSupport::PersianText* _idText = nullptr;
    bool _idTextLooked = false;
    std::string _displayName;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
};

}  // namespace Mafia::Presentation::Main::User
