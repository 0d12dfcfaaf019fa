/*
 * Exercises the dependency container, from single bindings up to a container composed by a scene.
 * Small interfaces, services and components take the roles of an application's types; the tests
 * bind them, then resolve directly, start the container or load a scene, and compare identities,
 * values and the order of hooks. Constructors and hooks write to one journal shared by the tests,
 * so a test that reads it clears it first.
 */
#include "TestEngine.hpp"

#include "engine/Container.hpp"
#include "engine/SceneContext.hpp"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::DiContainer;

namespace {

struct IClockish {
    virtual ~IClockish() = default;
    virtual int Now() = 0;
};
struct Clockish : IClockish {
    int Now() override { return 42; }
};

struct IStore {
    virtual ~IStore() = default;
    virtual std::string Name() = 0;
};
struct FileStore : IStore {
    std::string Name() override { return "file"; }
};
struct PrefsStore : IStore {
    std::string Name() override { return "prefs"; }
};

struct Settings {
    int value = 7;
};

// The Inject list must follow the constructor's parameters in order. A plain type arrives as a
// shared_ptr, All as a vector of them, and Optional as a pointer that may be null.
struct Consumer {
    using Inject = engine::Inject<IClockish, engine::All<IStore>, Settings, engine::Optional<FileStore>>;
    Consumer(std::shared_ptr<IClockish> c, std::vector<std::shared_ptr<IStore>> s, std::shared_ptr<Settings> st,
             std::shared_ptr<FileStore> missing)
        : clock(std::move(c)), stores(std::move(s)), settings(std::move(st)), absent(std::move(missing)) {}
    std::shared_ptr<IClockish> clock;
    std::vector<std::shared_ptr<IStore>> stores;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<FileStore> absent;
};

// Global because the container constructs the services itself, with no journal argument to pass
// in.
std::vector<std::string> g_hooks;

struct IService {
    virtual ~IService() = default;
};
// The constructor writes too, so the journal shows how many instances were made and when, not just
// which hooks ran.
struct HookedService : IService, engine::IInitializable, engine::ITickable, engine::IDisposable {
    HookedService() { g_hooks.push_back("made"); }
    void Initialize() override { g_hooks.push_back("init"); }
    void Tick() override { g_hooks.push_back("tick"); }
    void Dispose() override { g_hooks.push_back("dispose"); }
};
// Has no hook interface and no dependents, so only NonLazy can cause it to be made.
struct EagerService {
    EagerService() { g_hooks.push_back("eager"); }
};

// Declared ahead so that Cyclic2 can name it. Each constructor needs the other's finished object,
// so neither can be made first.
struct Cyclic1;
struct Cyclic2 {
    using Inject = engine::Inject<Cyclic1>;
    explicit Cyclic2(std::shared_ptr<Cyclic1>) {}
};
struct Cyclic1 {
    using Inject = engine::Inject<Cyclic2>;
    explicit Cyclic1(std::shared_ptr<Cyclic2>) {}
};

struct IRunner {
    virtual ~IRunner() = default;
};
class Runner : public engine::Component, public IRunner {};

// AddComponent makes the component before its dependencies are known, so they come afterwards
// through a method instead of the constructor.
class PageLike : public engine::Component {
public:
    std::shared_ptr<IClockish> clock;
    std::vector<std::shared_ptr<IStore>> stores;
    void Construct(std::shared_ptr<IClockish> c, std::vector<std::shared_ptr<IStore>> s) {
        clock = std::move(c);
        stores = std::move(s);
    }
    // The container works out the arguments from Construct's parameter types; a new dependency
    // needs only a new parameter there.
    void InjectDependencies(DiContainer& container) override { container.Call(*this, &PageLike::Construct); }
};

}  // namespace

TEST(Container, LifetimesSinglePerUseAndInstance) {
    DiContainer c;
    c.Bind<IClockish>().To<Clockish>().AsSingle();
    c.Bind<FileStore>().AsTransient();
    Settings settings;
    // Bound by reference, the container hands out this very object, not a copy. The binding with
    // an id is separate, so one type can resolve to two objects.
    c.Bind<Settings>().FromInstance(settings);
    c.Bind<Settings>().WithId("other").FromInstance(std::make_shared<Settings>(Settings{9}));

    EXPECT_EQ(c.Resolve<IClockish>(), c.Resolve<IClockish>());
    // Both pointers live until the comparison ends, so the second object cannot reuse the first
    // one's address.
    EXPECT_NE(c.Resolve<FileStore>(), c.Resolve<FileStore>());
    EXPECT_EQ(c.Resolve<Settings>().get(), &settings);
    EXPECT_EQ(c.Resolve<Settings>("other")->value, 9);
    EXPECT_EQ(c.Resolve<DiContainer>().get(), &c) << "the container is reachable through itself";
    // FileStore is bound, but only under its own type; that does not answer for its base IStore.
    // Resolve throws for an unbound type, while TryResolve returns null.
    EXPECT_THROW(c.Resolve<IStore>(), engine::CompositionError);
    EXPECT_EQ(c.TryResolve<IStore>(), nullptr);
}

TEST(Container, ConstructorInjectionWithListsInBindingOrder) {
    DiContainer c;
    c.Bind<IClockish>().To<Clockish>().AsSingle();
    // A second binding of the same interface adds to the first instead of replacing it, and All
    // collects them in the order of the Bind calls: "file", then "prefs".
    c.Bind<IStore>().To<FileStore>().AsSingle();
    c.Bind<IStore>().To<PrefsStore>().AsSingle();
    c.Bind<Settings>().AsSingle();
    c.Bind<Consumer>().AsTransient();
    auto consumer = c.Resolve<Consumer>();
    EXPECT_EQ(consumer->clock->Now(), 42);
    ASSERT_EQ(consumer->stores.size(), 2u);
    EXPECT_EQ(consumer->stores[0]->Name(), "file");
    EXPECT_EQ(consumer->stores[1]->Name(), "prefs");
    EXPECT_EQ(consumer->settings->value, 7);
    // A FileStore exists, but it is bound only as IStore, so the optional request for FileStore
    // itself finds nothing.
    EXPECT_EQ(consumer->absent, nullptr);
}

TEST(Container, AllInterfacesRegistersHooksAndMadeAtOnceServices) {
    g_hooks.clear();
    {
        // Lives in a block of its own so that its destruction, which runs Dispose, can be seen in
        // the journal afterwards.
        DiContainer c;
        c.BindInterfacesTo<HookedService, IService>().AsSingle();
        c.Bind<EagerService>().AsSingle().NonLazy();
        c.Bind<Clockish>().AsSingle();  // lazy: never made
        EXPECT_TRUE(g_hooks.empty()) << "nothing is made before the container starts";
        c.Start();
        EXPECT_EQ(g_hooks, (std::vector<std::string>{"made", "eager", "init"})) << "everything is made before the start hooks run";
        c.Tick();
        // Pointers to different bases of one object can hold different addresses, so the tickable
        // is cast down to HookedService and up to IService before comparing.
        EXPECT_EQ(c.Resolve<IService>().get(),
                  static_cast<IService*>(std::static_pointer_cast<HookedService>(c.Resolve<engine::ITickable>()).get()))
            << "one instance under every interface";
    }
    EXPECT_EQ(g_hooks.back(), "dispose");
    EXPECT_EQ(std::count(g_hooks.begin(), g_hooks.end(), "made"), 1);

    g_hooks.clear();
    DiContainer plain;
    plain.Bind<IService>().To<HookedService>().AsSingle();  // not under all interfaces: no hooks
    // Start does not even construct the service: it is neither NonLazy nor known by a hook
    // interface, so "made" is missing as well.
    plain.Start();
    EXPECT_TRUE(g_hooks.empty());
}

TEST(Container, CompositionFailuresAreReported) {
    DiContainer missing;
    missing.Bind<Consumer>().AsSingle();
    try {
        // Consumer is not NonLazy, yet Start must throw: dependencies are checked at the start
        // even for a binding that would not be made then.
        missing.Start();
        FAIL() << "a missing dependency must fail the start";
    } catch (const engine::CompositionError& e) {
        EXPECT_NE(std::string(e.what()).find("IClockish"), std::string::npos);
    }
    DiContainer cyclic;
    cyclic.Bind<Cyclic1>().AsSingle();
    cyclic.Bind<Cyclic2>().AsSingle();
    // The cycle must end in an exception, not in endless recursion.
    EXPECT_THROW(cyclic.Resolve<Cyclic1>(), engine::CompositionError);
}

TEST(Container, SceneContextComposesInjectsAndTicks) {
    g_hooks.clear();
    struct AppInstaller : engine::Installer {
        void InstallBindings(DiContainer& c) override {
            c.Bind<IClockish>().To<Clockish>().AsSingle();
            c.Bind<IStore>().To<FileStore>().AsSingle();
            c.BindInterfacesTo<HookedService, IService>().AsSingle();
            // NonLazy makes the object appear in the scene although nothing resolves IRunner.
            c.Bind<IRunner>().FromNewComponentOnNewGameObject<Runner>("_Runner").AsSingle().NonLazy();
        }
    };
    TestEngine t;
    t.engine->LoadScene("main", [](engine::Scene& s) {
        s.CreateObject("context").AddComponent<engine::SceneContext>().AddInstaller<AppInstaller>();
        auto& page = s.CreateObject("page");
        page.SetActive(false);  // inactive objects are injected too
        page.AddComponent<PageLike>();
    });
    // The argument includes inactive objects; without it the search would pass over the page.
    auto* page = t.scene().FindObjectOfType<PageLike>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->clock, nullptr);
    EXPECT_EQ(page->stores.size(), 1u);
    ASSERT_NE(t.scene().FindRoot("_Runner"), nullptr);
    EXPECT_NE(t.scene().FindRoot("_Runner")->GetComponent<Runner>(), nullptr);
    // Loading has already composed and started the container, but no frame has been stepped, so
    // there is no "tick" yet.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"made", "init"}));
    t.Step(2);
    EXPECT_EQ(std::count(g_hooks.begin(), g_hooks.end(), "tick"), 2);

    t.engine->ReloadScene();  // a restart makes every single instance anew
    // The old container is disposed once and the installer runs again, which brings the total of
    // "made" to two.
    EXPECT_EQ(std::count(g_hooks.begin(), g_hooks.end(), "dispose"), 1);
    EXPECT_EQ(std::count(g_hooks.begin(), g_hooks.end(), "made"), 2);
}

TEST(Container, PrefabFactoryMakesInjectedCopies) {
    TestEngine t;
    // Made after the engine, so it is destroyed before the scene it points to.
    DiContainer c(&t.scene());
    c.Bind<IClockish>().To<Clockish>().AsSingle();
    // The function only builds the object; the factory injects the page on it and returns that
    // component. With no IStore bound, the page's list is empty and creation still succeeds.
    engine::PrefabFactory<PageLike> factory(c, [](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
        auto& o = s.CreateObject("dialog", parent);
        o.AddComponent<PageLike>();
        return o;
    });
    auto* a = factory.Create();
    auto* b = factory.Create();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // The pages are separate, but Clockish is bound AsSingle, so they share one clock.
    EXPECT_EQ(a->clock, b->clock);
    EXPECT_EQ(engine::ShortTypeName(typeid(engine::SceneContext)), "SceneContext");
}
