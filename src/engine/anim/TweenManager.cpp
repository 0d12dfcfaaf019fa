/*
 * Keeps the list of top-level tweens and advances them by game time or real time. The makers build
 * a tween and pass it through Add to Register, where it joins the list and gets the log, and the
 * default ease if it has none of its own. Step and the two kills walk a copy, since the callbacks
 * they run may register more tweens. A killed tween stays listed until the next Step prunes it, so
 * the queries filter too.
 */
#include "engine/anim/TweenManager.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <exception>
#include <string>

namespace engine::anim {

TweenManager::TweenManager(EngineLog* log) : _log(log) {}

TweenManager::~TweenManager() {
    for (auto& tween : _tweens) {
        tween->EndSilently();
        // A caller may hold the tween longer than the manager lives, so the borrowed log pointer
        // must not stay behind.
        tween->_log = nullptr;
    }
}

void TweenManager::Register(const TweenPtr& tween) {
    if (tween->IsNested() || !tween->IsActive()) return;
    if (std::find(_tweens.begin(), _tweens.end(), tween) != _tweens.end()) return;
    if (!tween->_log) tween->_log = _log;
    if (!tween->_easeSet) tween->_ease = _defaultEase;
    _tweens.push_back(tween);
}

std::shared_ptr<Sequence> TweenManager::CreateSequence(TweenTarget target) {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetTarget(std::move(target));
    return Add(std::move(sequence));
}

std::shared_ptr<IntervalTween> TweenManager::DelayedCall(double delay, std::function<void()> action, UpdateMode mode) {
    auto tween = std::make_shared<IntervalTween>(delay);
    // Set before Add, because Register would otherwise give the tween the default ease.
    tween->SetEase(Ease::Linear).SetUpdate(mode).OnComplete(std::move(action));
    return Add(std::move(tween));
}

void TweenManager::Step(double deltaTime, double unscaledDeltaTime) {
    // Tweens made during the step wait for the next one.
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        double delta = 0.0;
        switch (tween->updateMode()) {
            case UpdateMode::Scaled: delta = deltaTime; break;
            case UpdateMode::Unscaled: delta = unscaledDeltaTime; break;
            case UpdateMode::Manual:
                // A manual tween gets no time here, but it still ends once its target is gone.
                if (!tween->TargetAlive()) tween->EndSilently();
                continue;
        }
        try {
            tween->ManualUpdate(delta);
        } catch (const std::exception& e) {
            if (_log) _log->Error(std::string("Exception while animating a tween, which ends: ") + e.what());
            tween->EndSilently();
        } catch (...) {
            if (_log) _log->Error("Exception while animating a tween, which ends: unknown exception");
            tween->EndSilently();
        }
    }
    // Also drops tweens that were nested in another after they had been registered.
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

std::size_t TweenManager::Kill(const TweenTarget& target, bool complete) {
    std::size_t count = 0;
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        // A tween already ended by an earlier one's callback is skipped and not counted.
        if (!tween->IsActive() || tween->IsNested() || !tween->target().SameAs(target)) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

std::size_t TweenManager::KillAll(bool complete) {
    std::size_t count = 0;
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenPtr& t) {
        // A dead target reads as not tweening even before Step has ended its tween.
        return t->IsActive() && !t->IsNested() && t->target().SameAs(target) && t->TargetAlive();
    });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

}  // namespace engine::anim
