#pragma once
// The reward fly-in: tokens burst from a start point, spread out, then fly one after another
// into the counter, which adds each token's value, shakes and flashes; a "+N" label rises
// above the handler.
//
// The templates are builders: each makes one token (or label) object under the parent it is
// given, with the template's rotation, and returns its view.

#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Geometry.hpp"

#include <functional>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Audios {

class RewardView;
class TextRewardView;

class RewardHandler : public engine::Component {
public:
    using RewardTemplate = std::function<RewardView*(engine::GameObject& parent)>;
    using TextRewardTemplate = std::function<TextRewardView*(engine::GameObject& parent)>;

    engine::ui::RectTransform* _container = nullptr;
    engine::ui::RectTransform* _endTransform = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Color _iconColor = engine::ui::Color::white();
    Plugins::PersianSupport::PersianText* _text = nullptr;
    RewardTemplate rewardPrefab;
    TextRewardTemplate textRewardPrefab;

    // Throws std::invalid_argument ("Start Transform Cannot Be Null", "You Can't Have Zero
    // Or Less Zero Reward"); otherwise starts the fly-in on this handler.
    void GetReward(engine::ui::RectTransform* start, int reward);

    // How many tokens a reward is shown with.
    static int GetRepeat(int reward);
    // The value of each token: reward / n each, the last one with the remainder.
    static std::vector<int> TokenValues(int reward);

    // A token arrived: the counter adds its value, shakes and flashes.
    void OnEndPosition(int value);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Job Routine(engine::ui::Vector3 start, int reward);
    engine::ui::Vector2 GetFirstPosition(float degree, int i) const;

    engine::ui::Vector3 _containerPosition{};
    engine::ui::Vector3 _endPosition{};
};

}  // namespace Mafia::Presentation::Audios
