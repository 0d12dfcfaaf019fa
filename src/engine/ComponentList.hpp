#pragma once
// The engine's lists of components (every registered one, those waiting for Start, those that
// update, those that late-update): joining, leaving and membership in constant time, walked in
// creation order without a copy.
//
// Each component keeps its place in every list (one slot per list). Leaving leaves a hole that
// a walk skips; Tidy() closes the holes and puts the list back in creation order when a
// component joined out of it (one enabled again after later ones). Tidy only between walks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class T, int Slot>
class ComponentList {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    bool Contains(const T& item) const { return item._slots[Slot] != npos; }
    void Add(T& item) {
        if (Contains(item)) return;
        if (item._order < _lastOrder) _unordered = true;
        _lastOrder = item._order;
        item._slots[Slot] = _items.size();
        _items.push_back(&item);
        ++_live;
    }
    void Remove(T& item) {
        const std::size_t at = item._slots[Slot];
        if (at == npos) return;
        _items[at] = nullptr;
        item._slots[Slot] = npos;
        --_live;
    }
    // Entries with holes: walk 0..extent() and skip nulls; what joins during a walk lies beyond
    // the extent read before it.
    std::size_t extent() const { return _items.size(); }
    T* at(std::size_t index) const { return _items[index]; }
    std::size_t size() const { return _live; }
    bool empty() const { return _live == 0; }

    void Tidy() {
        if (_live == _items.size() && !_unordered) return;
        std::erase(_items, nullptr);
        if (_unordered) std::sort(_items.begin(), _items.end(), [](const T* a, const T* b) { return a->_order < b->_order; });
        _unordered = false;
        _lastOrder = _items.empty() ? 0 : _items.back()->_order;
        for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->_slots[Slot] = i;
    }
    void Clear() {
        for (T* item : _items)
            if (item) item->_slots[Slot] = npos;
        _items.clear();
        _live = 0;
        _unordered = false;
        _lastOrder = 0;
    }

private:
    std::vector<T*> _items;
    std::size_t _live = 0;
    bool _unordered = false;
    std::uint64_t _lastOrder = 0;
};

}  // namespace engine
