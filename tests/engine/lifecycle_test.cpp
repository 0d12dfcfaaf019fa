#include "TestEngine.hpp"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::GameObject;
using Journal = std::vector<std::string>;

TEST(Lifecycle, OrderFromCreationToDestruction) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& object = t.scene().CreateObject("o");
    auto& r = object.AddComponent<Recorder>(j, "r");
    r.recordUpdates = true;
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    t.Step();
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    j.clear();
    t.engine->Destroy(object);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    t.Step();
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy"})) << "no update once destruction was asked for";
}

TEST(Lifecycle, InactiveParentDefersAwakeAndRemembersChildFlags) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& parent = t.scene().CreateObject("parent");
    parent.SetActive(false);
    auto& child = parent.CreateChild("child");
    auto& hidden = parent.CreateChild("hidden");
    hidden.SetActive(false);
    child.AddComponent<Recorder>(j, "child");
    hidden.AddComponent<Recorder>(j, "hidden");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(j.empty()) << "nothing awakes under an inactive parent";

    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_FALSE(hidden.activeInHierarchy()) << "the child's own flag is kept";
    EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));

    j.clear();
    parent.SetActive(false);
    parent.SetActive(false);  // no edge, no call
    EXPECT_EQ(j, (Journal{"child.OnDisable"}));
    hidden.SetActive(true);
    EXPECT_TRUE(j.size() == 1) << "still under an inactive parent";
    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"child.OnEnable", "hidden.Awake", "hidden.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& object = t.scene().CreateObject("o");
    auto& r = object.AddComponent<Recorder>(j, "r");
    r.set_enabled(false);
    t.Step(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_EQ(r.updates, 0);
    r.set_enabled(true);
    t.Step();
    EXPECT_EQ(j.back(), "r.Start");
    EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, ReparentingUnderInactiveObjectDisables) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& off = t.scene().CreateObject("off");
    off.SetActive(false);
    auto& o = t.scene().CreateObject("o");
    o.AddComponent<Recorder>(j, "r");
    o.SetParent(&off);
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_EQ(j.back(), "r.OnDisable");
    EXPECT_EQ(o.path(), "off/o");
    o.SetParent(&o);  // refused, logged
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Error), 1u);
}

class Spawner : public engine::Component {
public:
    int frames = 0;
    std::vector<engine::Ref<GameObject>> made;

protected:
    void Update() override {
        ++frames;
        // Structural changes during the update pass: a new object and its own destruction
        auto& o = scene().CreateObject("spawn" + std::to_string(frames));
        o.AddComponent<Spawner>();
        made.push_back(engine::MakeRef(o));
        if (frames == 2) engine().Destroy(gameObject());
    }
};

TEST(Lifecycle, StructuralChangesDuringUpdateAreSafe) {
    TestEngine t;
    auto& root = t.scene().CreateObject("root");
    auto& s = root.AddComponent<Spawner>();
    auto rootRef = engine::MakeRef(root);
    t.Step();
    EXPECT_EQ(s.frames, 1);
    auto firstSpawn = s.made.at(0);
    EXPECT_EQ(firstSpawn->GetComponent<Spawner>()->frames, 0) << "a component made during updates starts next frame";
    t.Step();
    EXPECT_FALSE(rootRef.IsAlive());
    EXPECT_TRUE(firstSpawn.IsAlive());
    EXPECT_EQ(firstSpawn->GetComponent<Spawner>()->frames, 1);
}

TEST(Lifecycle, DeferredDestructionAndWeakReferences) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& parent = t.scene().CreateObject("parent");
    auto& child = parent.CreateChild("child");
    auto& r = child.AddComponent<Recorder>(j, "child");
    auto childRef = engine::MakeRef(child);
    auto compRef = engine::MakeRef(r);

    t.engine->Destroy(parent, 0.5);
    t.Step(29);
    EXPECT_TRUE(childRef.IsAlive());
    t.Step(2);
    EXPECT_FALSE(childRef.IsAlive()) << "children go with their parent";
    EXPECT_FALSE(compRef.IsAlive());
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(j.back(), "child.OnDestroy");
    EXPECT_TRUE(t.scene().roots().empty());
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& o = t.scene().CreateObject("o");
    auto& a = o.AddComponent<Recorder>(j, "a");
    o.AddComponent<Recorder>(j, "b");
    t.engine->Destroy(a);
    t.Step();
    EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u);
    EXPECT_NE(std::find(j.begin(), j.end(), "a.OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "b.OnDestroy"), j.end());
}

TEST(Lifecycle, FindsInHierarchyOrderWithInactiveOnRequest) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& a = t.scene().CreateObject("a");
    auto& a1 = a.CreateChild("a1");
    auto& a2 = a.CreateChild("a2");
    auto& b = t.scene().CreateObject("b");
    a2.AddComponent<Recorder>(j, "a2");
    a1.AddComponent<Recorder>(j, "a1");
    b.AddComponent<Recorder>(j, "b");
    a.AddComponent<Recorder>(j, "a");
    a2.SetActive(false);
    b.set_tag("MainCanvas");
    a1.set_tag("MainCanvas");

    auto names = [](const std::vector<Recorder*>& v) {
        std::vector<std::string> out;
        for (auto* r : v) out.push_back(r->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(t.scene().FindObjectsOfType<Recorder>(true)), (Journal{"a", "a1", "a2", "b"}));
    EXPECT_EQ(names(t.scene().FindObjectsOfType<Recorder>()), (Journal{"a", "a1", "b"}));
    EXPECT_EQ(names(a.GetComponentsInChildren<Recorder>(true)), (Journal{"a", "a1", "a2"}));
    EXPECT_EQ(a.GetComponentInChildren<Recorder>()->gameObject().name(), "a");
    EXPECT_EQ(t.scene().Find("a/a2"), &a2);
    EXPECT_EQ(a.FindDescendant("a2"), &a2);
    EXPECT_EQ(t.scene().FindWithTag("MainCanvas"), &a1);
    a1.SetActive(false);
    EXPECT_EQ(t.scene().FindWithTag("MainCanvas"), &b) << "tag lookups see active objects only";
    a2.SetSiblingIndex(0);
    EXPECT_EQ(&a.child(0), &a2);
}

TEST(Lifecycle, ReloadMakesEverythingAnewButKeepsPersistentObjects) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    int builds = 0;
    t.engine->LoadScene("main", [&](engine::Scene& s) {
        ++builds;
        s.CreateObject("page").AddComponent<Recorder>(j, "page" + std::to_string(builds));
    });
    auto& keeper = t.scene().CreateObject("keeper");
    keeper.AddComponent<Recorder>(j, "keeper");
    t.engine->DontDestroyOnLoad(keeper);
    auto oldPage = engine::MakeRef(*t.scene().Find("page"));

    t.Step();
    t.engine->ReloadScene();
    EXPECT_EQ(builds, 2) << "outside a frame the reload happens at once";
    EXPECT_FALSE(oldPage.IsAlive());
    EXPECT_NE(std::find(j.begin(), j.end(), "page1.OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "keeper.OnDestroy"), j.end());
    EXPECT_EQ(t.engine->FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(&keeper.scene(), &t.engine->persistentScene());
}

// Adds a recorded component to another object when it is disabled.
class AddsOnDisable : public engine::Component {
public:
    AddsOnDisable(Journal& journal, GameObject& target) : _journal(journal), _target(target) {}

protected:
    void OnDisable() override { _target.AddComponent<Recorder>(_journal, "late"); }

private:
    Journal& _journal;
    GameObject& _target;
};

// A scene load ends the old scene as destruction at the end of a frame does: every component
// is disabled, in hierarchy order, before the first is destroyed; a component an OnDisable
// adds is destroyed too, and the old scene's timers end with their components.
TEST(Lifecycle, ASceneLoadDisablesEverythingBeforeDestroyingIt) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& a = t.scene().CreateObject("a");
    a.AddComponent<Recorder>(j, "a");
    auto& hidden = a.CreateChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(j, "hidden");
    auto& b = t.scene().CreateObject("b");
    b.AddComponent<AddsOnDisable>(j, a);
    auto& last = b.AddComponent<Recorder>(j, "b");
    int fired = 0;
    last.InvokeRepeating("tick", [&] { ++fired; }, 0.0, 0.1);
    t.Step();
    ASSERT_EQ(fired, 1);
    j.clear();

    t.engine->LoadScene("next", nullptr);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "late.Awake", "late.OnEnable", "b.OnDisable", "late.OnDisable", "a.OnDestroy",
                          "late.OnDestroy", "b.OnDestroy"}))
        << "the hidden object's component never awoke, so it has nothing to end";
    t.Step(5, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t.scene().roots().empty());
}

// Shows another object when it is disabled.
class ShowsOnDisable : public engine::Component {
public:
    explicit ShowsOnDisable(GameObject& target) : _target(target) {}

protected:
    void OnDisable() override { _target.SetActive(true); }

private:
    GameObject& _target;
};

// A teardown visits only the live components for their OnDisable; one that an OnDisable
// enables is still disabled before the first OnDestroy.
TEST(Lifecycle, ASceneLoadDisablesWhatAnOnDisableEnabled) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& a = t.scene().CreateObject("a");
    auto& hidden = t.scene().CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(j, "hidden");
    a.AddComponent<Recorder>(j, "a");
    a.AddComponent<ShowsOnDisable>(hidden);
    t.Step();
    j.clear();

    t.engine->LoadScene("next", nullptr);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "hidden.Awake", "hidden.OnEnable", "hidden.OnDisable", "a.OnDestroy",
                          "hidden.OnDestroy"}));
}

// Notes when it is freed.
class FreedNote : public engine::Component {
public:
    FreedNote(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    ~FreedNote() override { _journal.push_back(_name); }

private:
    Journal& _journal;
    std::string _name;
};

// A scene load and a destruction free children before their parent, siblings in order and an
// object's components in the order they were added, as a recursive destruction would, when
// the hierarchy was reordered after it was made; and after an OnDestroy that added objects.
TEST(Lifecycle, ObjectsAreFreedChildrenFirstInHierarchyOrder) {
    Journal j;
    TestEngine t;
    auto& root = t.scene().CreateObject("root");
    root.AddComponent<FreedNote>(j, "root.1");
    root.AddComponent<FreedNote>(j, "root.2");
    auto& a = root.CreateChild("a");
    a.AddComponent<FreedNote>(j, "a");
    auto& b = root.CreateChild("b");
    b.AddComponent<FreedNote>(j, "b");
    auto& b1 = b.CreateChild("b1");
    b1.AddComponent<FreedNote>(j, "b1");
    b1.SetActive(false);
    a.CreateChild("a1").AddComponent<FreedNote>(j, "a1");
    b.SetSiblingIndex(0);  // root: b (b1), a (a1)
    auto& other = t.scene().CreateObject("other");
    other.AddComponent<FreedNote>(j, "other");
    auto& moved = t.scene().CreateObject("moved");
    moved.AddComponent<FreedNote>(j, "moved");
    moved.SetParent(&b1);
    t.Step();

    t.engine->Destroy(a);
    t.Step();
    EXPECT_EQ(j, (Journal{"a1", "a"}));
    j.clear();
    t.engine->LoadScene("next", nullptr);
    EXPECT_EQ(j, (Journal{"moved", "b1", "b", "root.1", "root.2", "other"}));
}

class Quitter : public engine::Component {
public:
    std::vector<std::string> notes;

protected:
    void Update() override { throw std::runtime_error("boom"); }
    void OnApplicationPause(bool paused) override { notes.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notes.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { notes.push_back("quit"); }
};

TEST(Lifecycle, FailuresAreLoggedAndApplicationNotificationsArrive) {
    TestEngine t;
    auto& q = t.scene().CreateObject("q").AddComponent<Quitter>();
    t.Step(2);
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Error), 2u) << "the frame goes on after a failing update";
    EXPECT_TRUE(t.engine->log().Contains("Update of 'q': boom"));

    t.engine->SetPaused(true);
    const double before = t.engine->time().time;
    t.Step();
    EXPECT_EQ(t.engine->time().time, before) << "game time stands still while paused";
    t.engine->SetPaused(false);
    t.engine->SetFocused(false);
    t.engine->Quit(3);
    EXPECT_EQ(q.notes, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_EQ(t.engine->Run(), 3) << "the run loop returns at once after Quit";
}

TEST(FrameLoop, RunPacesFramesOnItsClock) {
    TestEngine t;
    t.engine->set_targetFrameRate(30);
    t.engine->set_timeScale(2.0);
    // Something runs every frame: an idle loop would sleep instead (frame_loop_test).
    auto busy = t.engine->inputPhase.SubscribeScoped([&t] { t.engine->KeepAwake(); });
    t.engine->Run(10);
    EXPECT_EQ(t.engine->time().frameCount, 10u);
    EXPECT_NEAR(t.clock->NowSeconds(), 10.0 / 30.0, 1e-9);
    EXPECT_NEAR(t.engine->time().unscaledTime, 10.0 / 30.0, 1e-9);
    EXPECT_NEAR(t.engine->time().time, 20.0 / 30.0, 1e-9);
}
