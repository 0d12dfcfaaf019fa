#pragma once

#include "Scripts/Services/Enums/PageType.hpp"

#include <vector>

namespace Mafia::Services::Navigation {

class Page;

// The pages a scene has not made yet. A scene whose pages are made as they are needed gives
// the navigation service a source: a page asked for is made then, and the others one after
// another in later frames. A page comes made inactive (as a closed page is) and injected; the
// navigation service keeps it from then on.
class IPageSource {
public:
    virtual ~IPageSource() = default;
    // Makes what holds the page of this type when it is not made yet; the pages made then
    // (empty when there is nothing to make for it).
    virtual std::vector<Page*> MakePageOf(Enums::PageType type) = 0;
    // Makes the next of what is left; the pages made then (empty when nothing is left).
    virtual std::vector<Page*> MakeNext() = 0;
    virtual bool HasUnmade() const = 0;
};

}  // namespace Mafia::Services::Navigation
