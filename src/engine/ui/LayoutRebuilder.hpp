#pragma once
// Layout rebuilds.
//
//   LayoutRebuilder::ForceRebuildLayoutImmediate(rect);   // now, the rect and below
//   LayoutRebuilder::MarkLayoutForRebuild(rect);          // once, late in this frame
//
// Marking walks up from the rect to the outermost ancestor chain of layout groups (the
// layout root) and queues that root once; the queue is worked off by the first canvas's
// LateUpdate of the frame (Canvas), by a scroll rect that needs fresh bounds, or by
// FlushPending. Changes made while a rebuild runs mark nothing, so a group sizing its
// children never queues itself again.

#include "engine/Ref.hpp"

#include <cstddef>

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every queued root (each once, outermost first); returns how many.
    static std::size_t FlushPending();
    static std::size_t pendingCount();
    static bool isRebuilding();
};

}  // namespace engine::ui
