#pragma once
// The rate-the-app dialog: five stars (all lit when it opens), the vote button, and, for a
// low vote, a description field with its own send button. Three stars or more are sent at
// once; one or two first ask the player to write why. A vote that reached the server opens
// the store's review page. "Later" postpones the question.
// Parts: "_stars" with "star0".."star4" (each a button whose image is the star),
// "_submitVoteButton", "_descriptionInputField", "_sendButton", "_rateLaterButton", "cancel"
// and "backdrop" (optional). The sprites: `_completeStar`, `_emptyStar` (set by the layout).

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class InputField;
}  // namespace engine::ui
namespace Mafia::Services::Support {
class IMarketService;
class ISupportService;
}  // namespace Mafia::Services::Support
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class RateDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DialogKey = Components::Strings::RateDialogBox;
    static constexpr std::int32_t StarTotal = 5;
    // Votes above this many stars are sent without a description.
    static constexpr std::int32_t DescriptionAskedUpTo = 2;

    struct Star {
        std::int32_t index = 0;
        engine::ui::Button* starButton = nullptr;
        engine::ui::Image* starImage = nullptr;
    };

    std::string _completeStar;
    std::string _emptyStar;

    void Construct(std::shared_ptr<Services::Support::IMarketService> marketService,
                   std::shared_ptr<Services::Support::ISupportService> supportService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SelectStar(std::int32_t index);
    void SubmitVoteWithoutDescription();
    void SubmitVoteWitDescription();
    void RateLater();

    std::int32_t starCount() const { return _starCount; }

protected:
    void Awake() override;

private:
    std::vector<Star> _stars;
    engine::ui::Button* _submitVoteButton = nullptr;
    engine::ui::InputField* _descriptionInputField = nullptr;
    engine::ui::Button* _sendButton = nullptr;
    engine::ui::Button* _rateLaterButton = nullptr;
    std::shared_ptr<Services::Support::IMarketService> _marketService;
    std::shared_ptr<Services::Support::ISupportService> _supportService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::int32_t _starCount = StarTotal;
    std::vector<engine::ScopedSubscription> _wiring;
};

}  // namespace Mafia::Presentation::Main::Dialogs
