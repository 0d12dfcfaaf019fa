#pragma once
// The client scene's pages made as they are needed. The scene makes its start page; the other
// page layouts are known with the page types each holds and made under the canvas when the
// navigation service asks for one of their pages, or one after another in the frames after
// the first. Each is made inactive, in its place among the pages (in page-layout order, before
// anything made later under the canvas), and injected by the scene's container.

#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Navigation/IPageSource.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Presentation::Installers {

// The page types each page layout holds: read from the component types the layout writes
// itself (a page's type is fixed by its class), without making the layout. Problems of
// layouts that do not parse are added to `problems`.
struct PageLayout {
    std::string layout;
    std::vector<Services::Enums::PageType> types;
};
std::vector<PageLayout> IndexPageLayouts(const engine::ui::LayoutLibrary& library, const std::vector<std::string>& layouts,
                                         std::vector<std::string>& problems);

class ClientPages final : public Services::Navigation::IPageSource {
public:
    // `layouts`: every page layout in order; `made`: the roots of those made already, by index.
    ClientPages(std::shared_ptr<const engine::ui::LayoutLibrary> library, engine::Scene& scene, engine::GameObject& canvas,
                std::vector<PageLayout> layouts, std::vector<engine::GameObject*> made);

    // The container that injects every page made from now on (the scene's, once composed).
    void set_container(engine::DiContainer* container) { _container = container; }

    std::vector<Services::Navigation::Page*> MakePageOf(Services::Enums::PageType type) override;
    std::vector<Services::Navigation::Page*> MakeNext() override;
    bool HasUnmade() const override;

private:
    std::vector<Services::Navigation::Page*> Make(std::size_t index);

    std::shared_ptr<const engine::ui::LayoutLibrary> _library;
    engine::Scene& _scene;
    engine::GameObject& _canvas;
    std::vector<PageLayout> _layouts;
    std::vector<engine::GameObject*> _made;  // by layout index; null while not made
    std::vector<bool> _tried;                // made, or failed and logged
    engine::DiContainer* _container = nullptr;
};

}  // namespace Mafia::Presentation::Installers
