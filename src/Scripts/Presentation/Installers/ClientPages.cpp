/*
 * Indexes which page types each layout contains, then makes the page layouts one at a time, either
 * by type or in list order. The layouts, the made roots and the tried flags are parallel lists, so
 * one index refers to the same layout in all three. Each attempt goes through a single routine
 * that marks the layout, instantiates it, places it among its siblings and injects it.
 */
#include "Scripts/Presentation/Installers/ClientPages.hpp"

#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace Mafia::Presentation::Installers {

using Services::Enums::PageType;
using Services::Navigation::Page;

// Every name gets an entry in the same order, even one without pages; such a layout has no types
// and can be reached through MakeNext but not MakePageOf.
std::vector<PageLayout> IndexPageLayouts(const engine::ui::LayoutLibrary& library, const std::vector<std::string>& layouts,
                                         std::vector<std::string>& problems) {
    // A fresh component of each type says whether it is a page, and of which type.
    std::map<const engine::ui::ComponentTypeInfo*, std::optional<PageType>> known;
    auto pageTypeOf = [&](const engine::ui::ComponentTypeInfo* info) {
        // Caches negative answers too, so a component type used by many layouts is constructed at
        // most once.
        auto [it, added] = known.emplace(info, std::nullopt);
        if (added && info->make) {
            const auto fresh = info->make();
            if (const auto* page = dynamic_cast<const Page*>(fresh.get())) it->second = page->type;
        }
        return it->second;
    };
    std::vector<PageLayout> out;
    for (const auto& name : layouts) {
        PageLayout entry{name, {}};
        for (const auto* info : library.OwnComponentTypes(name, problems))
            if (const auto type = pageTypeOf(info)) entry.types.push_back(*type);
        out.push_back(std::move(entry));
    }
    return out;
}

ClientPages::ClientPages(std::shared_ptr<const engine::ui::LayoutLibrary> library, engine::Scene& scene,
                         engine::GameObject& canvas, std::vector<PageLayout> layouts, std::vector<engine::GameObject*> made)
    : _library(std::move(library)), _scene(scene), _canvas(canvas), _layouts(std::move(layouts)), _made(std::move(made)) {
    // Brings the list to one entry per layout: missing entries become null and surplus ones are
    // dropped. Layouts that already have a root count as tried and are not made again.
    _made.resize(_layouts.size(), nullptr);
    _tried.resize(_layouts.size());
    for (std::size_t i = 0; i < _made.size(); ++i) _tried[i] = _made[i] != nullptr;
}

// Tries one layout per call. If it fails, the result is empty, and a later call moves on to the
// next untried layout with that type.
std::vector<Page*> ClientPages::MakePageOf(PageType type) {
    for (std::size_t i = 0; i < _layouts.size(); ++i) {
        const auto& types = _layouts[i].types;
        if (!_tried[i] && std::find(types.begin(), types.end(), type) != types.end()) return Make(i);
    }
    return {};
}

// An empty result can also mean that the layout failed, so HasUnmade is what tells whether any
// remain.
std::vector<Page*> ClientPages::MakeNext() {
    for (std::size_t i = 0; i < _layouts.size(); ++i)
        if (!_tried[i]) return Make(i);
    return {};
}

bool ClientPages::HasUnmade() const { return std::find(_tried.begin(), _tried.end(), false) != _tried.end(); }

std::vector<Page*> ClientPages::Make(std::size_t index) {
    // Marked before the attempt, so a broken layout is logged once and not retried, and a loop
    // over MakeNext comes to an end.
    _tried[index] = true;
    std::vector<std::string> problems;
    auto* root = _library->TryInstantiate(_layouts[index].layout, _scene, &_canvas, problems,
                                          engine::ui::LayoutLibrary::Activation::LeaveInactive);
    if (!root) {
        std::string text = "The page layout " + _layouts[index].layout + " cannot be made:";
        for (const auto& p : problems) text += "\n  " + p;
        _scene.engine().log().Error(std::move(text));
        return {};
    }
    _made[index] = root;
    // After the pages before it, so that what is made under the canvas later (dialogs) stays on top.
    const auto children = _canvas.children();
    // Takes the position just after the furthest earlier page. With children [background, page 0,
    // page 2, dialog] and index 1, page 0 is at 1, so `at` is 2 and the new page lands between
    // pages 0 and 2. With no earlier page it stays 0.
    std::size_t at = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (!_made[i]) continue;
        const auto it = std::find(children.begin(), children.end(), _made[i]);
        if (it != children.end()) at = std::max(at, static_cast<std::size_t>(it - children.begin()) + 1);
    }
    root->SetSiblingIndex(at);
    // The root was instantiated with LeaveInactive, so injection is done before this routine hands
    // its pages to the caller.
    if (_container) _container->InjectGameObject(*root);
    return root->GetComponentsInChildren<Page>(true);
}

}  // namespace Mafia::Presentation::Installers
