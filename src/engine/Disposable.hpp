#pragma once

namespace engine {

// Something that releases what it holds when told to.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
