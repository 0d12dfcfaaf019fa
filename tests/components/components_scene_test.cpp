// Scene-level components: the circling decoration, the full-screen overlay and its factory,
// the click catcher and its factory under the UI root, the pause and quit forwarder, the
// log listener, and the registration of every component for layouts.

#include "components_support.hpp"

#include "Scripts/Presentation/Components/CircularUIPath.hpp"
#include "Scripts/Presentation/Components/ClickableUI.hpp"
#include "Scripts/Presentation/Components/CopierLayoutElement.hpp"
#include "Scripts/Presentation/Components/CustomButton.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/EventCaller.hpp"
#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "Scripts/Presentation/Components/LogErrorHandler.hpp"
#include "Scripts/Presentation/Components/LogMessageReceived.hpp"
#include "Scripts/Presentation/Components/MafiaSceneObject.hpp"
#include "Scripts/Presentation/Components/Stepper.hpp"
#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Audio/IAudioService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FullScreen/FullScreenFactory.hpp"
#include "Scripts/Services/UIFactory/UIFactoryService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace ComponentsTest {
namespace {

using namespace Mafia::Presentation::Components;
using engine::ui::Vector2;
using engine::ui::Vector3;

// Finds the layouts by walking up from the folder of this source file, so the tests do not depend
// on the working directory as long as __FILE__ is an absolute path. From tests/components it tries
// that folder, then tests, then the one above, and stops at the first that holds
// assets/layouts/common. The result is an empty path when none does.
std::filesystem::path CommonLayouts() {
    namespace fs = std::filesystem;
    // The overloads that take an error_code do not throw, so a folder that is missing or cannot be
    // read simply counts as no match and the walk goes on.
    std::error_code ignored;
    for (fs::path dir = fs::absolute(fs::path(__FILE__), ignored).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets" / "layouts" / "common", ignored)) return dir / "assets" / "layouts" / "common";
        // The parent of a file system root is the root itself, so the path never becomes empty on
        // its own. Without this break a failed search would loop for ever.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// Both registrations are needed, because layouts mix engine components such as Image with the ones
// under test. They are done before the library is built, so it starts with a complete registry.
// Each call makes a new registry and library, so layouts added by one test are not seen by
// another.
std::shared_ptr<engine::ui::LayoutLibrary> UiLibrary() {
    auto registry = engine::ui::MakeEngineComponentRegistry();
    RegisterUiComponents(*registry);
    return std::make_shared<engine::ui::LayoutLibrary>(registry);
}

// --- CircularUIPath ------------------------------------------------------------------------

TEST(CircularUIPathPoints, LieEvenlyOnTheCircleFromAngleZero) {
    // Four points are a quarter turn apart and run counter-clockwise. Around (10, 20) with radius
    // 100 the first lies at 10 + 100 = 110 on the x axis, the second straight above at 20 + 100 =
    // 120, and z is carried over from the centre.
    const auto points = CircularUIPath::CirclePoints({10, 20, 3}, 100, 4);
    const Vector3 expected[] = {{110, 20, 3}, {10, 120, 3}, {-90, 20, 3}, {10, -80, 3}};
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The sine and cosine of a quarter turn are not exact in floating point, so x and y get a
        // tolerance. z takes no part in the rotation and is compared exactly.
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-4) << i;
        EXPECT_EQ(points[i].z, 3) << i;
    }
    // A count of zero allows no angle step, so the list has to come back empty.
    EXPECT_TRUE(CircularUIPath::CirclePoints({}, 100, 0).empty());
}

TEST_F(UiScene, CircularPathCirclesTheCentreForEver) {
    auto& centre = Place("Centre", {500, 800}, {0, 0});
    auto& object = canvasObject->CreateChild("Orbiter");
    // The object is kept inactive while its fields are filled in, so whatever the component does
    // on activation sees the centre, the duration and the starting position. The circle depends on
    // all of these.
    object.SetActive(false);
    auto& path = object.AddComponent<CircularUIPath>();
    path.centerPoint = &engine::ui::RequireRectTransform(centre);
    path.duration = 2;
    path.numPoints = 60;
    // The radius is not set anywhere: it is the distance from this starting position to the
    // centre, 600 - 500 = 100.
    path.rectTransform().set_position({600, 800, 0});  // starts on the circle, at angle 0
    object.SetActive(true);
    Step();
    ASSERT_EQ(path.points().size(), 60u);
    // Sixty points are 6 degrees apart, so point 15 stands at 90 degrees, straight above the
    // centre at (500, 800 + 100).
    EXPECT_NEAR(path.points()[15].x, 500, 1e-3);
    EXPECT_NEAR(path.points()[15].y, 900, 1e-3);

    const auto distance = [&] {
        const Vector3 p = path.rectTransform().position();
        return std::hypot(p.x - 500.0, p.y - 800.0);
    };
    // A round lasts 2 s, which is 120 frames of 1/60 s, so 300 frames end half a round past the
    // second.
    for (int frame = 0; frame < 300; ++frame) {  // two and a half rounds
        Step();
        // The object moves along straight chords, so it dips inside the circle between two points.
        // The deepest dip is 100 * (1 - cos 3°), about 0.14, which fits in the tolerance of 0.2. A
        // smaller numPoints would need a wider one.
        ASSERT_NEAR(distance(), 100, 0.2) << "frame " << frame;  // chords of 60 points stay close to the circle
    }
    EXPECT_TRUE(path.isMoving());
    const Vector3 p = path.rectTransform().position();
    EXPECT_LT(p.x, 500) << "half a round past the second: on the far side";
}

// --- FullScreenComponent and its factory ---------------------------------------------------

TEST_F(UiScene, FullScreenOverlayFromTheTemplateCoversTheCanvas) {
    auto library = UiLibrary();
    const auto problems = library->AddFolder(CommonLayouts());
    // This reads the real layouts of the project, so a mistake in any of them fails here. The
    // message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    engine::DiContainer container(&t.scene());
    Mafia::Services::FullScreen::FullScreenFactory factory(
        container, library->PrefabFor(Mafia::Services::FullScreen::FullScreenFactory::kTemplateName));

    auto& overlay = factory.Create();
    // The overlay is first spoiled on purpose: moved under a 50 x 50 object, scaled by three and
    // given an offset. SetParentAsCanvas has to undo all of it, otherwise the corners would miss
    // those of the screen.
    auto& elsewhere = Place("Elsewhere", {10, 10}, {50, 50});
    overlay.gameObject().SetParent(&elsewhere);
    overlay.rectTransform().set_localScale({3, 3, 1});
    overlay.rectTransform().set_offsetMin({5, 5});
    ASSERT_TRUE(overlay.SetParentAsCanvas());
    EXPECT_EQ(overlay.gameObject().parent(), canvasObject);
    EXPECT_EQ(overlay.rectTransform().localScale(), (Vector3{1, 1, 1}));
    const auto corners = overlay.rectTransform().GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to prove
    // that the whole canvas is covered.
    EXPECT_EQ(corners[0].xy(), Vector2(0, 0));
    EXPECT_EQ(corners[2].xy(), Vector2(1080, 1920));
    Step();
    EXPECT_EQ(events->RaycastTopmost({540, 960}), &overlay.gameObject()) << "it swallows taps";
}

TEST_F(UiScene, FullScreenOverlayWithoutACanvasStaysAndSaysSo) {
    // The main canvas is looked up by its tag, so removing the tag makes the search fail although
    // the canvas object is still there.
    canvasObject->set_tag("Untagged");
    auto& object = canvasObject->CreateChild("Overlay");
    auto& overlay = object.AddComponent<FullScreenComponent>();
    EXPECT_FALSE(overlay.SetParentAsCanvas());
    EXPECT_EQ(object.parent(), canvasObject);
    EXPECT_TRUE(t.engine->log().Contains("MainCanvas"));
}

TEST_F(UiScene, FullScreenFactoryRefusesATemplateWithoutTheComponent) {
    engine::DiContainer container(&t.scene());
    // The factory takes any function that builds an object, so a hand-written one can stand in for
    // a layout template.
    Mafia::Services::FullScreen::FullScreenFactory factory(
        container, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            return scene.CreateObject("Plain", parent);
        });
    EXPECT_THROW(factory.Create(), std::logic_error);
    // A frame runs before the lookup so that a deferred destruction can take effect.
    Step();
    EXPECT_EQ(t.scene().FindRoot("Plain"), nullptr) << "the made object is not left behind";
}

// --- UIFactoryService and ClickableUI ------------------------------------------------------

class Probe;
class ProbeService {
public:
    // Counts injections, not constructed probes, so it stays at zero for a component that was
    // added but never given its services.
    int made = 0;
};
// A component that records the service the container gave it.
class Probe : public engine::Component {
public:
    std::shared_ptr<ProbeService> service;
    // The service is used at once, so a Probe can be injected only from a container that has a
    // ProbeService bound.
    void Construct(std::shared_ptr<ProbeService> s) {
        service = std::move(s);
        ++service->made;
    }
    // The container works out the arguments from the signature of Construct, so a new dependency
    // only needs another parameter there.
    void InjectDependencies(engine::DiContainer& c) override { c.Call(*this, &Probe::Construct); }
};

class ClickCatcherScene : public UiScene {
protected:
    // The order counts: everything the factory depends on is bound before the container starts,
    // and the factory is resolved after that. The root is bound under the id "UIRoot" because a
    // RectTransform by type alone would not say which one is meant. The probe service is bound as
    // an instance, so the tests read the same counter that the injected components raise.
    ClickCatcherScene() {
        uiRoot = &Place("UIRoot", {0, 0}, {1080, 1920});
        container.Bind<engine::ui::RectTransform>().WithId("UIRoot").FromInstance(engine::ui::RequireRectTransform(*uiRoot));
        container.Bind<ProbeService>().FromInstance(probes);
        container.Bind<Mafia::Services::UIFactory::UIFactoryService>().AsSingle();
        container.Start();
        factory = container.Resolve<Mafia::Services::UIFactory::UIFactoryService>();
        driver = std::make_unique<engine::ui::InputDriver>(*t.engine);
    }
    // Builds the template in code. It is static so that it can be passed as a plain function. The
    // name is part of the path the driver clicks, Canvas/UIRoot/Catcher, so renaming it breaks the
    // click tests. The image is what the pointer hits; without it the clicks would not reach
    // ClickableUI.
    static engine::GameObject& Catcher(engine::Scene& scene, engine::GameObject* parent) {
        auto& object = scene.CreateObject("Catcher", parent);
        auto& rect = engine::ui::RequireRectTransform(object);
        // Anchors from corner to corner with a zero sizeDelta stretch the object over its whole
        // parent.
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({1, 1});
        rect.set_sizeDelta({0, 0});
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<ClickableUI>();
        object.AddComponent<Probe>();
        return object;
    }
    engine::GameObject* uiRoot = nullptr;
    std::shared_ptr<ProbeService> probes = std::make_shared<ProbeService>();
    // The engine lives in the base class, so it exists before this container takes its scene and
    // is destroyed after it. The factory and the driver are declared later and therefore go first.
    engine::DiContainer container{&t.scene()};
    std::shared_ptr<Mafia::Services::UIFactory::UIFactoryService> factory;
    std::unique_ptr<engine::ui::InputDriver> driver;
};

TEST_F(ClickCatcherScene, MakesTheCopyUnderTheUiRootInjected) {
    auto* made = factory->Create(&ClickCatcherScene::Catcher);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().parent(), uiRoot);
    EXPECT_EQ(probes->made, 1) << "its components got their services";
    // The first copy is still alive at this point, so a different pointer proves a second object,
    // and the count below shows that both stay under the root.
    EXPECT_NE(factory->Create(&ClickCatcherScene::Catcher), made) << "a new copy each time";
    EXPECT_EQ(uiRoot->childCount(), 2u);
}

TEST_F(ClickCatcherScene, AClickRunsTheCallbackOnceAndRemovesTheCopyShortlyAfter) {
    auto* made = factory->Create(&ClickCatcherScene::Catcher);
    ASSERT_NE(made, nullptr);
    int clicks = 0;
    made->OnClicked = [&] { ++clicks; };
    // The reference is taken while the object surely exists. Once the copy has been removed, the
    // raw pointer in made must not be used, but IsAlive can still be asked.
    const auto object = engine::MakeRef(made->gameObject());
    ASSERT_TRUE(driver->Click("Canvas/UIRoot/Catcher"));
    // Two frames are about 0.033 s, well inside the 0.1 s before removal. The two after the second
    // click bring the stepped time to about 0.067 s.
    Step(2);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(object.IsAlive()) << "still there within 0.1 s";
    // The click has to succeed, which shows that the copy still receives input and that the
    // unchanged counter is the component's own doing.
    EXPECT_TRUE(driver->Click("Canvas/UIRoot/Catcher"));
    Step(2);
    EXPECT_EQ(clicks, 1) << "a second click on the way out is ignored";
    // Six more frames make ten in all, about 0.167 s since the first click, so the delay has run
    // out.
    Seconds(0.1);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(ClickCatcherScene, AClickWithoutACallbackOnlyRemoves) {
    // OnClicked is left unset, so the component has to cope with having nothing to call and still
    // start its removal.
    auto* made = factory->Create(&ClickCatcherScene::Catcher);
    ASSERT_NE(made, nullptr);
    const auto object = engine::MakeRef(made->gameObject());
    ASSERT_TRUE(driver->Click("Canvas/UIRoot/Catcher"));
    // Twelve frames, twice the 0.1 s delay.
    Seconds(0.2);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(ClickCatcherScene, ATemplateWithoutAClickCatcherGivesNothing) {
    // Where the full-screen factory throws for an unsuitable template, this one returns null and
    // writes to the log, so callers have to check the result.
    auto* made = factory->Create([](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return scene.CreateObject("Plain", parent);
    });
    EXPECT_EQ(made, nullptr);
    // The unsuitable object was made under the root. The frame lets its removal take effect before
    // the children are counted.
    Step();
    EXPECT_EQ(uiRoot->childCount(), 0u);
    EXPECT_TRUE(t.engine->log().Contains("ClickableUI"));
}

// --- EventCaller ---------------------------------------------------------------------------

class RecordingAudioService final : public Mafia::Services::Audio::IAudioService {
public:
    // One list for all hooks keeps the order of the calls as well as their number.
    std::vector<std::string> calls;
    // The flag is turned into two different words, so a pause and a resume that were swapped would
    // show in the list.
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

TEST_F(UiScene, EventCallerForwardsPauseAndQuitButNotFocus) {
    auto audio = std::make_shared<RecordingAudioService>();
    engine::DiContainer container(&t.scene());
    container.Bind<Mafia::Services::Audio::IAudioService>().FromInstance(audio);
    auto& object = t.scene().CreateObject("Hooks");
    object.AddComponent<EventCaller>();
    // The component was added by hand and not through the container, so it has to be injected
    // explicitly before the engine events arrive.
    container.InjectGameObject(object);
    // Focus changes are interleaved with the pause and the resume. If either were forwarded, the
    // list compared below would hold extra entries.
    t.engine->SetFocused(false);
    t.engine->SetPaused(true);
    t.engine->SetFocused(true);
    t.engine->SetPaused(false);
    t.engine->Quit();
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
}

// --- LogErrorHandler -----------------------------------------------------------------------

class CountingApplication final : public Mafia::Services::Application::IApplicationService {
public:
    // Both methods raise the same counter, since the test only needs to know that neither was
    // called.
    int calls = 0;
    void Quit() override { ++calls; }
    void Restart() override { ++calls; }
};

TEST_F(UiScene, LogErrorHandlerListensWhileItLivesAndReactsToNothing) {
    // The event is shared by the whole process and may already have listeners from elsewhere, so
    // the test compares with this starting count and not with zero. It has to be read before the
    // handler is resolved, because that subscribes it.
    const std::size_t before = LogMessageReceived().count();
    auto application = std::make_shared<CountingApplication>();
    engine::DiContainer container(&t.scene());
    container.Bind<Mafia::Services::Application::IApplicationService>().FromInstance(application);
    // The handler asks for these two services but should not touch them here. A null pointer
    // satisfies the binding, and any use of it would bring the test down.
    container.Bind<Mafia::Services::Dialogs::IMessageBoxService>().FromInstance(
        std::shared_ptr<Mafia::Services::Dialogs::IMessageBoxService>());
    container.Bind<Mafia::Services::Account::IAccountService>().FromInstance(
        std::shared_ptr<Mafia::Services::Account::IAccountService>());
    container.Bind<LogErrorHandler>().FromNewComponentOnNewGameObject<LogErrorHandler>("LogErrorHandler").AsSingle();
    // The handler and its object are made on demand by this call. AsSingle makes the next Resolve
    // return the same one, so the listener count goes up by one and not two.
    auto handler = container.Resolve<LogErrorHandler>();
    EXPECT_EQ(container.Resolve<LogErrorHandler>(), handler) << "one handler";
    ASSERT_TRUE(handler->subscribed());
    EXPECT_EQ(LogMessageReceived().count(), before + 1);

    // One message per level gives the three seen below. The text looks like an exception on
    // purpose: neither its wording nor its level may lead to a quit or a restart.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        LogMessageReceived().Invoke("NullReferenceException: boom", level);
    Step();
    EXPECT_EQ(handler->messagesSeen(), 3u);
    EXPECT_EQ(application->calls, 0) << "no quit, no restart";
    // The messages were sent straight to the event and not written to the engine's log, so an
    // error there could only come from the handler itself.
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Error), 0u);

    // The frame after this call completes the destruction. The subscription has to end with it,
    // because the shared event outlives the component and would otherwise call into a dead object.
    t.engine->Destroy(handler->gameObject());
    Step();
    EXPECT_EQ(LogMessageReceived().count(), before) << "unsubscribed when destroyed";
    LogMessageReceived().Invoke("after", engine::LogLevel::Error);  // reaches nobody, breaks nothing
}

// --- MafiaSceneObject ----------------------------------------------------------------------

TEST_F(UiScene, SceneObjectShowsAndHidesItself) {
    auto& object = canvasObject->CreateChild("Thing");
    auto& thing = object.AddComponent<MafiaSceneObject>();
    // No frame runs between the calls, so the flag has to change at once. Active is called while
    // the object is inactive, and it has to work even then or a hidden object could not bring
    // itself back.
    thing.Dective();
    EXPECT_FALSE(object.activeSelf());
    thing.Active();
    EXPECT_TRUE(object.activeSelf());
}

// --- registration --------------------------------------------------------------------------

TEST(UiComponentRegistration, EveryComponentCanBePlacedByALayout) {
    auto registry = engine::ui::MakeEngineComponentRegistry();
    RegisterUiComponents(*registry);
    // These are the names as layouts spell them, so a renamed registration fails here before it
    // breaks a layout. The list is kept by hand: a new component is covered only once it is added.
    for (const char* name :
         {"ErrorableInputField", "CustomButton", "RapidButton", "Stepper", "SimpleStepper", "On_OffSwitch", "Counter",
          "FillImage", "Timer", "TimerController", "TabController", "TabButton", "TabPage", "SafeAreaController",
          "TouchScreenKeyboardSpace", "CopierLayoutElement", "ShadowedImage", "FullScreenComponent", "MafiaSceneObject",
          "CircularUIPath", "ClickableUI", "EventCaller", "PersianText"}) {
        const auto* type = registry->Find(name);
        // This has to be an ASSERT, since type is dereferenced on the next line.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->add) << name;
    }
    // Buttons keep the properties of the button they are.
    EXPECT_TRUE(registry->Find("CustomButton")->properties.contains("interactable"));
    // The sprite belongs to the image that ShadowedImage builds on, so the inherited properties
    // must be registered along with its own.
    EXPECT_TRUE(registry->Find("ShadowedImage")->properties.contains("sprite"));
}

TEST_F(UiScene, ALayoutSetsTheComponentsFields) {
    auto library = UiLibrary();
    // One layout covers the kinds of values a field can take: references written as "@" and a path
    // from the layout's root, an enum by its name, numbers, flags, text and a list of objects.
    const auto problems = library->AddFromText(R"({ "name": "Form", "root": { "name": "Form", "components": {
        "CopierLayoutElement": { "copyTarget": "@Field", "horizontal": "Constrained", "m_preferedHeight": 44 },
        "CustomButton": { "scaleFactor": 0.5, "pointerUp": "Release", "interactable": false } },
      "children": [
        { "name": "Field", "components": { "ErrorableInputField": {
            "m_usesRegexValidator": true, "m_characterRegex": "[0-9]",
            "m_regexErrors": [ { "regex": "^.{4,}$", "error": "کوتاه" } ], "m_textPersian": "@Field/Text" } },
          "children": [ { "name": "Text", "components": { "PersianText": {} } } ] },
        { "name": "Bad", "active": false, "components": { "Stepper": { "_maxValue": 3, "_constraintMaxValue": true } } } ] } })",
                                               "Form");
    ASSERT_TRUE(problems.empty()) << problems.front();
    auto& form = library->Instantiate("Form", t.scene(), canvasObject);
    const auto& copier = *form.GetComponent<CopierLayoutElement>();
    // The reference names only an object, and the loader has to pick its RectTransform because
    // that is the type of the field.
    EXPECT_EQ(copier.copyTarget, &engine::ui::RequireRectTransform(*form.FindChild("Field")));
    EXPECT_EQ(copier.horizontal, CopierLayoutElement::FitMode::Constrained);
    EXPECT_EQ(copier.m_preferedHeight, 44);
    const auto& button = *form.GetComponent<CustomButton>();
    // 0.5 has an exact float value, so it can be compared without a tolerance.
    EXPECT_EQ(button.scaleFactor, 0.5f);
    EXPECT_EQ(button.pointerUp, "Release");
    EXPECT_FALSE(button.interactable());
    const auto& field = *form.FindChild("Field")->GetComponent<ErrorableInputField>();
    ASSERT_EQ(field.m_regexErrors.size(), 1u);
    // The text is not ASCII, so this also shows that it comes through the parser unchanged.
    EXPECT_EQ(field.m_regexErrors[0].error, "کوتاه");
    EXPECT_NE(field.m_textPersian, nullptr);
    // The object is inactive in the layout, yet it is found and its fields are set all the same.
    EXPECT_EQ(form.FindChild("Bad")->GetComponent<Stepper>()->_maxValue, 3);

    // The text itself is well formed, so adding it reports nothing. That "@nothing" leads nowhere
    // and that the page is missing comes out only when the layout is instantiated.
    const auto bad = library->AddFromText(R"({ "name": "Broken", "root": { "components": {
        "TabController": { "_tabs": [ { "button": "@nothing" } ] } } } })",
                                          "Broken");
    EXPECT_TRUE(bad.empty());
    std::vector<std::string> errors;
    // TryInstantiate reports through its list and a null result, so a bad layout can be checked
    // without catching an exception.
    EXPECT_EQ(library->TryInstantiate("Broken", t.scene(), nullptr, errors), nullptr);
    EXPECT_FALSE(errors.empty()) << "a tab without its page is refused";
}

}  // namespace
}  // namespace ComponentsTest
