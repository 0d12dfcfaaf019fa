#pragma once
// A sound: its name and its length in seconds. Clips are shared, immutable data; two
// sources play "the same clip" when they hold the same object.

#include <memory>
#include <string>

namespace engine::audio {

struct AudioClip {
    std::string name;
    double length = 0.0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
