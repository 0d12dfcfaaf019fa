#include "Scripts/Presentation/Installers/ClientScreen.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/FoundObject.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneContext.hpp"
#include "engine/platform/bridges/RewardedVideoStandIn.hpp"

namespace Mafia::Presentation::Installers {

namespace {
using Services::Navigation::INavigationService;
using Services::Navigation::Page;

// The client scene's navigation, which knows the open page and the popups on top. The scene's
// context is looked up once and kept while it lives: its container, and with it the
// navigation and the pages it knows, end with it (a restart loads a new one). None before the
// scene is composed.
class NavigationLookup {
public:
    explicit NavigationLookup(const engine::Engine& engine) : _engine(engine) {}

    INavigationService* Get() {
        auto* context = _context.Get(_engine);
        if (!context || !context->container()) return nullptr;
        if (_resolvedIn.Get() != context || _navigation.expired()) {
            _navigation = context->container()->TryResolve<INavigationService>();
            _resolvedIn = engine::MakeRef(*context);
        }
        return _navigation.lock().get();
    }
    Page* OpenPage() {
        auto* navigation = Get();
        return navigation ? navigation->openPage() : nullptr;
    }

private:
    const engine::Engine& _engine;
    engine::FoundObject<engine::SceneContext> _context;
    engine::Ref<engine::SceneContext> _resolvedIn;  // the context _navigation came from
    std::weak_ptr<INavigationService> _navigation;
};

}  // namespace

engine::ui::terminal::ScreenModel MakeClientScreenModel(engine::Engine& engine) {
    engine::ui::terminal::ScreenModel model;
    auto navigation = std::make_shared<NavigationLookup>(engine);
    model.title = [navigation]() -> std::string {
        auto* page = navigation->OpenPage();
        return page ? Services::Enums::PageTypeName(page->type) : std::string();
    };
    // The last opened panel of the page in hierarchy order. The page's panels are looked up
    // again only when the tree's shape changed, not on every print.
    struct Panels {
        const engine::GameObject* page = nullptr;
        std::uint64_t hierarchy = 0;
        std::vector<engine::Ref<Services::Navigation::PagePanel>> panels;
    };
    auto panels = std::make_shared<Panels>();
    model.subtitle = [navigation, panels]() -> std::string {
        auto* page = navigation->OpenPage();
        if (!page) return {};
        const auto version = engine::GameObject::hierarchyVersion();
        if (panels->page != &page->gameObject() || panels->hierarchy != version) {
            panels->page = &page->gameObject();
            panels->hierarchy = version;
            panels->panels.clear();
            for (auto* panel : page->gameObject().GetComponentsInChildren<Services::Navigation::PagePanel>(true))
                panels->panels.push_back(engine::MakeRef(*panel));
        }
        std::string name;
        for (const auto& ref : panels->panels)
            if (auto* panel = ref.Get(); panel && panel->opened() && panel->gameObject().activeInHierarchy())
                name = panel->gameObject().name();
        return name;
    };
    model.content = [navigation]() -> engine::GameObject* {
        auto* page = navigation->OpenPage();
        return page ? &page->gameObject() : nullptr;
    };
    // The popups, then the rewarded video's screen while a video plays (it lies over them).
    auto video = std::make_shared<engine::FoundObject<engine::platform::RewardedVideoStandIn>>();
    model.overlays = [navigation, video, &engine]() {
        std::vector<engine::GameObject*> out;
        if (auto* service = navigation->Get())
            for (auto* popup : service->openPopups()) out.push_back(&popup->gameObject());
        if (auto* standIn = video->Get(engine); standIn && standIn->showing()) out.push_back(&standIn->gameObject());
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
