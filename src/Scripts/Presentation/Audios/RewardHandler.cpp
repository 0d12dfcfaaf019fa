/*
 * Shows a reward as a burst of tokens that scatter from a start point and then fly to a counter.
 * GetReward checks its input and starts a job, which spawns the tokens, shows a label with the
 * full amount and sends the tokens off one by one. Each token carries a share of the reward and
 * reports it to OnEndPosition, which adds it to the shown number, shakes the container and flashes
 * the icon. Update keeps the target position current while the job waits.
 */
#include "Scripts/Presentation/Audios/RewardHandler.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/ListExtentions.hpp"
#include "Scripts/Core/Utilities/RandomSource.hpp"
#include "Scripts/Presentation/Audios/RewardView.hpp"
#include "Scripts/Presentation/Audios/TextRewardView.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Mafia::Presentation::Audios {

using engine::ui::Color;
using engine::ui::Vector2;
using engine::ui::Vector3;

namespace {

// A number drawn uniformly from [min, max].
float Uniform(float min, float max) {
    // The draw runs from 0 to kSteps, the extra 1 making max reachable. For 0 to 90, a k of 524288
    // is half of kSteps and gives 45.
    constexpr int kSteps = 1 << 20;
    const int k = Core::Utilities::SharedRandom::Current().Range(0, kSteps + 1);
    return min + (max - min) * static_cast<float>(k) / static_cast<float>(kSteps);
}

}  // namespace

// Chooses the number of tokens. Below 5 each unit gets its own; exactly 20000 gives 10, while
// 19999 gives 5 and 20001 gives 15. For a positive reward the count never exceeds the reward, so
// no token is worth 0.
int RewardHandler::GetRepeat(int reward) {
    if (reward < 5) return reward;
    if (reward < 20000) return 5;
    if (reward == 20000) return 10;
    if (reward <= 100000) return 15;
    return 25;
}

// Integer division loses a remainder, which the last token takes so that the shares add up to the
// reward: 23 over 5 tokens gives 4, 4, 4, 4 and 7.
std::vector<int> RewardHandler::TokenValues(int reward) {
    const int n = GetRepeat(reward);
    if (n <= 0) return {};
    std::vector<int> values(static_cast<std::size_t>(n), reward / n);
    values.back() = reward - (n - 1) * (reward / n);
    return values;
}

void RewardHandler::GetReward(engine::ui::RectTransform* start, int reward) {
    if (!start) throw std::invalid_argument("Start Transform Cannot Be Null");
    if (reward <= 0) throw std::invalid_argument("You Can't Have Zero Or Less Zero Reward");
    // The position is read now and passed by value, so the job does not need the start transform
    // later. The positive reward checked above keeps the token count at 1 or more, and Routine
    // divides by it.
    StartJob(Routine(start->position(), reward));
}

// Records the container's resting place before any shake of this handler moves it; each shake
// restores this position.
void RewardHandler::Start() {
    if (_container) _containerPosition = _container->position();
    if (_endTransform) _endPosition = _endTransform->position();
}

// While the target is inactive its last known position stays in use.
void RewardHandler::Update() {
    if (_endTransform && _endTransform->gameObject().activeInHierarchy()) _endPosition = _endTransform->position();
}

// Draws a point (r1, r2) and rotates it by the angle; 90 degrees turns it into (-r2, r1). The
// ranges move outwards with i: r1 spans 2 to 75 for i = 1 and 10 to 95 for i = 5.
Vector2 RewardHandler::GetFirstPosition(float degree, int i) const {
    const float r1 = Uniform(2.0f * static_cast<float>(i), 5.0f * static_cast<float>(i) + 70.0f);
    const float r2 = Uniform(2.0f * static_cast<float>(i), 2.0f * static_cast<float>(i) + 83.0f);
    const float radians = degree * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {r1 * c - r2 * s, r1 * s + r2 * c};
}

engine::Job RewardHandler::Routine(Vector3 start, int reward) {
    const int n = GetRepeat(reward);
    const std::vector<int> values = TokenValues(reward);
    const float slice = 360.0f / static_cast<float>(n);
    std::vector<float> angles;
    angles.reserve(static_cast<std::size_t>(n));
    // One angle is drawn from each equal slice, so the tokens spread all round: 5 tokens get
    // slices of 72 degrees. The shuffle then keeps them from appearing in circular order.
    for (int i = 1; i <= n; ++i)
        angles.push_back(Uniform(slice * static_cast<float>(i - 1), slice * static_cast<float>(i)));
    Core::Extensions::ListExtentions::Shuffle(angles);

    // Spreads the spawning over about a quarter second whatever the count: 5 tokens come 0.05 s
    // apart, 25 come 0.01 s apart.
    const double interval = 0.25 / n;
    // Held as Refs, since a token may be destroyed during the waits; each is checked again before
    // it is sent off.
    std::vector<engine::Ref<RewardView>> tokens;
    for (int i = 0; i < n; ++i) {
        co_await engine::WaitForSeconds(interval);
        RewardView* token = rewardPrefab ? rewardPrefab(gameObject()) : nullptr;
        if (!token) continue;
        if (auto* rect = token->GetComponent<engine::ui::RectTransform>()) rect->set_position(start);
        token->Initialize(values[static_cast<std::size_t>(i)]);
        token->MoveToFristPosition(GetFirstPosition(angles[static_cast<std::size_t>(i)], i + 1));
        tokens.push_back(engine::MakeRef(*token));
    }

    co_await engine::WaitForSeconds(0.5);
    if (TextRewardView* label = textRewardPrefab ? textRewardPrefab(gameObject()) : nullptr) {
        if (auto* rect = label->GetComponent<engine::ui::RectTransform>()) {
            if (auto* own = GetComponent<engine::ui::RectTransform>()) rect->set_position(own->position());
        }
        label->Initialize(reward);
    }

    co_await engine::WaitForSeconds(0.5);
    for (auto& ref : tokens) {
        if (auto* token = ref.Get()) {
            // The callback runs later, when this handler may be gone, so it holds a Ref instead of
            // this.
            engine::Ref<RewardHandler> self = engine::MakeRef(*this);
            token->MoveToEndPosition({_endPosition.x, _endPosition.y, 0}, [self](int value) {
                if (auto* handler = self.Get()) handler->OnEndPosition(value);
            });
        }
        co_await engine::WaitForSeconds(interval);
    }
}

// The shown text is the running total: with 100 shown, a reward of 23 counts 104, 108, 112, 116,
// 123 as its tokens land.
void RewardHandler::OnEndPosition(int value) {
    if (_text) {
        const std::string& shown = _text->persianText();
        int current = 0;
        std::from_chars(shown.data(), shown.data() + shown.size(), current);  // not a number: 0
        _text->set_persianText(std::to_string(current + value));
    }
    auto& tweens = engine::anim::Tweens(engine());
    if (_container) {
        auto* rect = _container;
        const Vector3 home = _containerPosition;
        // A token can land while the shake of an earlier one still runs, so that tween is killed
        // first and two never move the container at once.
        tweens.Kill(*rect);
        engine::anim::Property<Vector3> position{[rect] { return rect->position(); },
                                                 [rect](Vector3 v) { rect->set_position(v); }};
        auto shake = tweens.Shake(*rect, position, 0.1, 1.0, 10, 90.0, true);
        // The lambda holds a raw pointer, and the life token tells whether the container still
        // exists before it is moved home.
        shake->OnKill([rect, home, life = std::weak_ptr<const bool>(rect->lifeToken())] {
            if (!life.expired()) rect->set_position(home);
        });
    }
    if (_icon) {
        auto* icon = _icon;
        tweens.Kill(*icon);
        engine::anim::Property<Color> colour{[icon] { return icon->color(); }, [icon](Color c) { icon->set_color(c); }};
        // Fades to _iconColor and then to white; the icon ends white whatever colour it had
        // before.
        auto flash = tweens.CreateSequence(*icon);
        flash->Append(tweens.Color(*icon, colour, _iconColor, 0.1));
        flash->Append(tweens.Color(*icon, colour, Color::white(), 0.1));
    }
}

}  // namespace Mafia::Presentation::Audios
