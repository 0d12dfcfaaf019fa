#pragma once
// A sequence: tweens and callbacks placed on one timeline.
//
//   auto s = tweens.CreateSequence();
//   s->Append(grow).Append(shrink)          // one after the other
//    .Join(fade)                            // together with `shrink`
//    .AppendInterval(0.5)
//    .AppendCallback([&] { ... })
//    .Insert(0.6, flash);                   // at 0.6 s from the start
//
// The tweens added belong to the sequence: they are not stepped on their own and cannot be
// killed on their own. Each is placed with its full duration (delay and loops included); an
// endless tween plays once inside a sequence. A sequence is itself a tween: it can be
// delayed, eased (linear by default), looped (restart or yoyo) and nested in another.
//
// Time moves through the sequence as one position: tweens whose span the step crosses are
// moved to where the position puts them, in the order of their start times (reversed when
// the sequence plays backwards, in a yoyo loop), so a later tween of the same property
// wins. A tween starts (reads its start value) when the position first reaches its start.
// Callbacks run when the position passes their time, in either direction.
//
// Without a target of its own, a sequence takes the target of the first tween added: it
// ends with that object and a kill by that target reaches it. Killing a sequence ends its
// tweens without their callbacks. Adding to a sequence that has begun, adding a tween that
// has begun, ended or is in a sequence, or adding a sequence to itself throws
// std::invalid_argument.

#include "engine/anim/Tween.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine::anim {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(TweenPtr tween);
    // Starts with the last tween added (by Append, Join or Insert); Append when none was.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(double at, TweenPtr tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);
    // The same for a tween at hand (as the fluent calls give it); it must be owned by a
    // shared pointer, as every tween a manager makes is.
    Sequence& Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }
    Sequence& Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }
    Sequence& Insert(double at, Tween& tween) { return Insert(at, tween.weak_from_this().lock()); }

    std::size_t size() const { return _items.size(); }

protected:
    void Begin() override;
    void Render(double from, double to, Span span) override;
    void OnEnded() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        TweenPtr tween;                  // or
        std::function<void()> callback;
    };
    void CheckOpen() const;
    void Add(double at, TweenPtr tween);

    std::vector<Item> _items;
    double _lastStart = 0.0;
    bool _hasLast = false;
    int _rendering = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine::anim
