/*
 * Flies a copy of a gift's template from one rect to another and reports the landing. Throw finds
 * the gift in the injected descriptor, instantiates its prefab under the root, schedules its
 * removal and starts a delayed position tween. When the tween completes, GiftVisual starts its
 * animation and then the caller's completion runs. Injection has to come before Throw, because
 * without the descriptor or the layout library each throw takes the failure path.
 */
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorDescription.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game {

using engine::ui::Vector3;

float GiftVisual::GetAnimationDuration() const {
    const auto* animator = gameObject().GetComponent<engine::anim::Animator>();
    const auto* controller = animator ? animator->controller() : nullptr;
    return controller ? static_cast<float>(controller->LongestClipLength()) : 0.0f;
}

void GiftVisual::PlayAnimationGift() {
    // Set before the animator check, so played() turns true on arrival even for a gift without an
    // animation.
    _played = true;
    if (auto* animator = gameObject().GetComponent<engine::anim::Animator>(); animator && animator->controller())
        animator->Play(kGiftAnimation);
}

void GiftVisual::DestroyGift() { engine().Destroy(gameObject()); }

void GiftVisual::PlayAudio() {
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(_audio);
}

void GiftThrower::BindFields(engine::ui::FieldBinder& binder) { binder.BindOptional("uiRoot", uiRoot); }

void GiftThrower::InjectDependencies(engine::DiContainer& container) {
    _giftDescriptor = container.TryResolve<Descriptors::GiftDescriptor>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    // The container is resolved from itself to get a shared pointer that can still inject copies
    // after this call returns.
    _container = container.TryResolve<engine::DiContainer>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

engine::GameObject* GiftThrower::Throw(std::int32_t giftId, engine::ui::RectTransform* source,
                                       engine::ui::RectTransform* target, std::function<void()> completion) {
    const auto* part = _giftDescriptor ? _giftDescriptor->FindGift(giftId) : nullptr;
    auto* root = uiRoot ? uiRoot : gameObject().GetComponent<engine::ui::RectTransform>();
    engine::GameObject* copy = nullptr;
    if (part && _layouts && root && source && target) {
        std::vector<std::string> errors;
        copy = _layouts->TryInstantiate(part->prefab.name, gameObject().scene(), &root->gameObject(), errors);
    }
    // Unknown gift, absent service, root, source or target, and failed instantiation all end here.
    // The completion runs before Throw returns, so the caller must be ready for it by then.
    if (!copy) {
        if (_debugger) _debugger->LogError("GiftThrower: gift " + std::to_string(giftId) + " cannot fly");
        if (completion) completion();
        return nullptr;
    }
    if (_container) _container->InjectGameObject(*copy);
    auto* visual = copy->GetComponent<GiftVisual>();
    // With a 2 s clip and a 1 s flight this gives 2 + 1 + 0.5 + 1 = 4.5 s: landing at 1.5, clip
    // over at 3.5, then the margin. A template without GiftVisual counts 0 for the clip, and a
    // negative duration counts as 0.
    const double lifetime = (visual ? visual->GetAnimationDuration() : 0.0) + std::max(_duration, 0.0f) + ThrowDelay +
                            FallbackDestroyMargin;
    engine().Destroy(*copy, lifetime);

    auto* rect = copy->GetComponent<engine::ui::RectTransform>();
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    // Written after the anchors, so the flight starts at the source whatever the anchor change did
    // to the placement.
    rect->set_position(source->position());
    rect->set_localScale({1, 1, 1});

    engine::anim::Property<Vector3> position{[rect] { return rect->position(); },
                                             [rect](Vector3 v) { rect->set_position(v); }};
    auto move = engine::anim::Tweens(engine()).Move(*copy, std::move(position), target->position(), std::max(_duration, 0.0f));
    move->SetDelay(ThrowDelay);
    move->SetEase(engine::anim::Ease::OutQuad);
    // The visual is held through a Ref and looked up again on landing, and the completion runs
    // even when there is no visual.
    move->OnComplete([visual = visual ? engine::MakeRef(*visual) : engine::Ref<GiftVisual>(),
                      completion = std::move(completion)] {
        if (auto* v = visual.Get()) v->PlayAnimationGift();
        if (completion) completion();
    });
    return copy;
}

}  // namespace Mafia::Presentation::Main::Game
