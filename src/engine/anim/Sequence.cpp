/*
 * Places tweens and callbacks as items on one timeline and, each time the base tween hands Render
 * an eased span, moves the children the span touches to their own local positions. Tweens enter
 * through Add, which checks them, takes them over and stretches the duration to fit. Begin sorts
 * the items by start time, and since adding is refused from then on, the walks in Render can rely
 * on that order.
 */
#include "engine/anim/Sequence.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::anim {

Sequence::Sequence() : Tween(0.0) { SetEase(Ease::Linear); }

void Sequence::CheckOpen() const {
    if (HasBegun() || !IsActive()) throw std::invalid_argument("Sequence: cannot add to a sequence that has begun or ended");
}

void Sequence::Add(double at, TweenPtr tween) {
    CheckOpen();
    if (!tween) throw std::invalid_argument("Sequence: null tween");
    if (tween.get() == this) throw std::invalid_argument("Sequence: a sequence cannot hold itself");
    if (tween->IsNested()) throw std::invalid_argument("Sequence: the tween is already in a sequence");
    if (tween->HasBegun() || !tween->IsActive())
        throw std::invalid_argument("Sequence: the tween has begun or ended");
    // The outermost holder has no parent of its own, so the nested check above lets it through;
    // this walk up the parents stops a cycle.
    for (const Sequence* s = _parent; s; s = s->_parent)
        if (s == tween.get()) throw std::invalid_argument("Sequence: the tween holds this sequence");

    // Must come before fullDuration(): an infinite length would reach SetDuration, which turns it
    // into 0 and collapses the timeline.
    if (tween->_loops < 0) tween->_loops = 1;
    tween->_parent = this;
    if (target().empty() && !tween->target().empty()) SetTarget(tween->target());
    // A negative, NaN or infinite time falls back to the start of the sequence.
    const double start = std::isfinite(at) && at > 0 ? at : 0.0;
    const double length = tween->fullDuration();
    _items.push_back({start, length, std::move(tween), nullptr});
    _lastStart = start;
    _hasLast = true;
    SetDuration(std::max(duration(), start + length));
}

Sequence& Sequence::Append(TweenPtr tween) {
    Add(duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    // After a 1 s and a 0.5 s tween are appended, this gives 1, not 1.5. Intervals and callbacks
    // leave _lastStart alone.
    Add(_hasLast ? _lastStart : duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double at, TweenPtr tween) {
    Add(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    CheckOpen();
    if (std::isfinite(seconds) && seconds > 0) SetDuration(duration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration(), std::move(callback)); }

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    CheckOpen();
    const double start = std::isfinite(at) && at > 0 ? at : 0.0;
    _items.push_back({start, 0.0, nullptr, std::move(callback)});
    SetDuration(std::max(duration(), start));
    return *this;
}

void Sequence::Begin() {
    // Stable, so items with equal starts keep the order in which they were added.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::Render(double from, double to, Span span) {
    const double end = duration();
    from = std::clamp(from, 0.0, end);
    to = std::clamp(to, 0.0, end);
    const bool callbacks = !span.jump;
    // Callbacks may kill this sequence; its items are then kept until this walk is over
    // (a running callback must not be destroyed under itself), and the walk stops.
    struct Walking {
        Sequence& s;
        explicit Walking(Sequence& sequence) : s(sequence) { ++s._rendering; }
        ~Walking() {
            if (--s._rendering == 0 && !s.IsActive()) s._items.clear();
        }
    } walking(*this);
    const std::size_t count = _items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count && IsActive(); ++i) {
            const Item& item = _items[i];
            if (item.callback) {
                // The span is open at `from`: with steps 0 to 0.5 and 0.5 to 1, a callback at 0.5
                // runs in the first only.
                const bool crossed = (item.start > from || (span.fromIncluded && item.start == from)) && item.start <= to;
                if (crossed && callbacks) Fire(item.callback, "sequence callback");
                continue;
            }
            if (item.start > to || item.start + item.length < from) continue;
            // A jump must not start a child, as MoveTo would make it read its start value here.
            if (span.jump && !item.tween->HasBegun()) continue;
            item.tween->MoveTo(std::clamp(to - item.start, 0.0, item.length), callbacks);
        }
    } else {
        for (std::size_t i = count; i-- > 0 && IsActive();) {
            const Item& item = _items[i];
            if (item.callback) {
                // Here `from` is left out too, so a callback at the very end runs once at a yoyo
                // turn.
                if (item.start < from && item.start >= to && callbacks) Fire(item.callback, "sequence callback");
                continue;
            }
            if (item.start > from || item.start + item.length < to) continue;
            if (!item.tween->HasBegun()) continue;
            item.tween->MoveTo(std::clamp(to - item.start, 0.0, item.length), callbacks);
        }
    }
}

void Sequence::OnEnded() {
    for (auto& item : _items)
        if (item.tween) item.tween->EndSilently();
    // During a walk, the outermost Walking destructor clears the items instead.
    if (_rendering == 0) _items.clear();
}

}  // namespace engine::anim
