#include "Scripts/Presentation/Installers/ClientScreen.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Presentation::Installers {

namespace {
using Services::Navigation::Page;

// The page on top: the one open and visible (navigation keeps only the top page active).
Page* OpenPage(engine::Engine& engine) {
    Page* open = nullptr;
    for (auto* page : engine.scene().FindObjectsOfType<Page>(false))
        if (page->opened() && !page->IsDestroying()) open = page;
    return open;
}
}  // namespace

engine::ui::terminal::ScreenModel MakeClientScreenModel(engine::Engine& engine) {
    engine::ui::terminal::ScreenModel model;
    model.title = [&engine]() -> std::string {
        auto* page = OpenPage(engine);
        return page ? Services::Enums::PageTypeName(page->type) : std::string();
    };
    model.subtitle = [&engine]() -> std::string {
        auto* page = OpenPage(engine);
        if (!page) return {};
        std::string name;
        for (auto* panel : page->gameObject().GetComponentsInChildren<Services::Navigation::PagePanel>(false))
            if (panel->opened()) name = panel->gameObject().name();
        return name;
    };
    model.content = [&engine]() -> engine::GameObject* {
        auto* page = OpenPage(engine);
        return page ? &page->gameObject() : nullptr;
    };
    model.overlays = [&engine]() {
        std::vector<engine::GameObject*> out;
        for (auto* popup : engine.scene().FindObjectsOfType<Services::Navigation::Popup>(false))
            if (!popup->IsDestroying() && !popup->gameObject().IsDestroying()) out.push_back(&popup->gameObject());
        return out;
    };
    model.readText = [](const engine::ui::Text& text) -> std::optional<std::string> {
        if (auto* persian = dynamic_cast<const Plugins::PersianSupport::PersianText*>(&text);
            persian && persian->convertPersian())
            return persian->persianText();
        return std::nullopt;
    };
    return model;
}

}  // namespace Mafia::Presentation::Installers
