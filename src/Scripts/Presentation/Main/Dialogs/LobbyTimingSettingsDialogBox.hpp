#pragma once
// The phase times of a VIP lobby: four steppers (introduction day, ordinary day, challenge,
// defence) in seconds. However the dialog closes, the values go back to its opener.
// Parts: "_introductionStepper", "_turnStepper", "_challengeStepper", "_defendingStepper", the
// texts "_titleText", "_unitText", "_introductionText", "_turnText", "_challengeText",
// "_defendingText", "_saveText", and "_saveButton".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class SimpleStepper;
}

namespace Mafia::Presentation::Main::Dialogs {

struct LobbyTimingSettings {
    std::int32_t introductionTurnSeconds = 20;
    std::int32_t turnSeconds = 30;
    std::int32_t chaosTurnSeconds = 20;
    std::int32_t defendingSeconds = 30;

    static LobbyTimingSettings CreateDefault() { return {}; }
    bool operator==(const LobbyTimingSettings&) const = default;
};

class LobbyTimingSettingsDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    LobbyTimingSettingsDialogBox& SetValues(const LobbyTimingSettings& values,
                                            std::function<void(const LobbyTimingSettings&)> onCloseWithValues);
    LobbyTimingSettings Values() const;

    Components::SimpleStepper* _introductionStepper = nullptr;
    Components::SimpleStepper* _turnStepper = nullptr;
    Components::SimpleStepper* _challengeStepper = nullptr;
    Components::SimpleStepper* _defendingStepper = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    Plugins::PersianSupport::PersianText* _unitText = nullptr;
    Plugins::PersianSupport::PersianText* _introductionText = nullptr;
    Plugins::PersianSupport::PersianText* _turnText = nullptr;
    Plugins::PersianSupport::PersianText* _challengeText = nullptr;
    Plugins::PersianSupport::PersianText* _defendingText = nullptr;
    Plugins::PersianSupport::PersianText* _saveText = nullptr;
    engine::ui::Button* _saveButton = nullptr;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    std::function<void(const LobbyTimingSettings&)> _onCloseWithValues;
    engine::ScopedSubscription _save;
};

}  // namespace Mafia::Presentation::Main::Dialogs
