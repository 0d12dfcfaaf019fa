/*
 * Checks how long each of four kinds of singleton lives and what happens to a second one. The
 * plain kind needs no engine; the component kinds are tied to scene objects and run in a fresh
 * TestEngine for each test.
 */
#include "engine/TestEngine.hpp"

#include "Scripts/Core/Singletons/ComponentSingleton.hpp"
#include "Scripts/Core/Singletons/CreatingComponentSingleton.hpp"
#include "Scripts/Core/Singletons/CrossSceneComponentSingleton.hpp"
#include "Scripts/Core/Singletons/Singleton.hpp"

#include <gtest/gtest.h>

using namespace enginetest;
using namespace Mafia::Core::Singletons;

namespace {
struct Plain {
    int value = 0;
};
class Only : public ComponentSingleton<Only> {};
class Kept : public CrossSceneComponentSingleton<Kept> {};
class Foo : public CreatingComponentSingleton<Foo> {};
}  // namespace

TEST(Singletons, PlainSingletonIsMadeOnceOnFirstAccess) {
    // The instance outlives this test, so the value 5 stays in it for the rest of the process.
    Singleton<Plain>::Instance().value = 5;
    EXPECT_EQ(Singleton<Plain>::Instance().value, 5);
    EXPECT_EQ(&Singleton<Plain>::Instance(), &Singleton<Plain>::Instance());
}

TEST(Singletons, SecondComponentDestroysItselfAndTheFirstStays) {
    TestEngine t;
    auto& first = t.scene().CreateObject("a").AddComponent<Only>();
    auto& second = t.scene().CreateObject("b").AddComponent<Only>();
    EXPECT_EQ(Only::Instance(), &first);
    // The second component is marked at once but removed only by the next Step, so the count of 1
    // is checked after it.
    EXPECT_TRUE(second.IsDestroying());
    t.Step();
    EXPECT_EQ(Only::Instance(), &first);
    EXPECT_EQ(t.scene().FindObjectsOfType<Only>().size(), 1u);
    t.engine->ReloadScene();
    EXPECT_EQ(Only::Instance(), nullptr) << "a scene singleton ends with its scene";
}

TEST(Singletons, CrossSceneSingletonSurvivesSceneLoads) {
    TestEngine t;
    auto& kept = t.scene().CreateObject("k").AddComponent<Kept>();
    t.engine->ReloadScene();
    EXPECT_EQ(Kept::Instance(), &kept);
}

TEST(Singletons, CreatingSingletonMakesOneNamedObjectAndNoneWhileQuitting) {
    TestEngine t;
    // No Foo was added: the first access makes the object.
    Foo* foo = Foo::Instance();
    ASSERT_NE(foo, nullptr);
    EXPECT_EQ(foo->gameObject().name(), "_Foo");
    EXPECT_EQ(Foo::Instance(), foo);
    EXPECT_EQ(t.engine->FindObjectsOfType<Foo>().size(), 1u);
    t.engine->Destroy(foo->gameObject());
    t.Step();
    EXPECT_EQ(Foo::Instance(), nullptr) << "nothing new is made once its object is gone";
}
