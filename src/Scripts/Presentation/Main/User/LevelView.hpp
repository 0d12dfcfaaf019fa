#pragma once
// A player's level as digits, and, when the view has one, the background that tells the own
// player's line from the others. Its parts: "level" (the shaped text) and the optional
// "background" (a UserBackgroundView).

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::User {

class UserBackgroundView;

class LevelView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    int level() const { return _level; }
    void set_level(int value);
    void SetLevel(int level) { set_level(level); }
    // Also shows the own player's background when isMyUser.
    void SetLevel(int level, bool isMyUser);

    Plugins::PersianSupport::PersianText* levelText() const { return _levelText; }
    UserBackgroundView* backgroundView() const { return _backgroundView; }

private:
    Plugins::PersianSupport::PersianText* _levelText = nullptr;
    UserBackgroundView* _backgroundView = nullptr;
    int _level = 0;
};

}  // namespace Mafia::Presentation::Main::User
