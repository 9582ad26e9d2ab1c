/*
 * Checks the two kinds of singleton: scene components found in or added to the scene, and plain
 * objects made through a private constructor. A scene singleton's Ins prefers a placed component,
 * creates a hidden object if there is none, and gives nothing once a registered component was
 * destroyed, until a new one is constructed or the flag is reset. That flag outlives a test, so
 * SetUp clears it before each one. Plain singletons last for the whole process.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/runtime/singleton/scene_singleton.h"
#include "framework/runtime/singleton/singleton.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_manager.h"

using namespace Veko::Singletons;

namespace RuntimeTest {

class Manager : public SceneSingleton<Manager> {};

class Config : public Singleton<Config> {
    // The constructor is private, so only SingletonAccess can build the object. Without this
    // friend line the class would not compile as a singleton.
    friend struct Veko::Singletons::SingletonAccess;
    Config() = default;
};

// Only the concurrency test uses it.
class Racer : public Singleton<Racer> {
    friend struct Veko::Singletons::SingletonAccess;
    Racer() {
        ++Made;
        // Gives up the time slice in the middle of construction, which makes it likelier that
        // another thread arrives before the instance is published.
        std::this_thread::yield();
    }

public:
    static inline std::atomic<int> Made{0};
};

// Has no Singleton base; it is reached through SingletonProperty, which needs only the private
// constructor and the friend line.
class Settings {
    friend struct Veko::Singletons::SingletonAccess;
    Settings() = default;
};

class OpenDoor {
public:
    OpenDoor() = default;
};

}  // namespace RuntimeTest

namespace {

using RuntimeTest::Manager;

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Host::Start();
        // A test that destroyed the instance left the quitting flag set; constructing a T clears
        // it. On a template the component never wakes, so it registers nothing.
        Engine::Object::DestroyImmediate(Engine::SceneObject::CreateTemplate("Reset")->AddComponent<Manager>());
    }
    void TearDown() override { Engine::Host::Reset(); }
    static int CountNamed(const char* name) {
        int n = 0;
        // The true argument includes inactive objects, so a hidden or disabled leftover is counted
        // too.
        for (const auto& o : Engine::Object::FindObjectsOfType<Engine::SceneObject>(true))
            if (o->Name() == Engine::String(name)) ++n;
        return n;
    }
};

TEST_F(Singletons, SceneSingletonPrefersTheOnePlacedInTheScene) {
    auto placed = Engine::SceneObject::Create("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), placed);
    EXPECT_EQ(CountNamed("Manager"), 0);
}

TEST_F(Singletons, SceneSingletonIsCreatedHiddenAndSurvivesSceneLoads) {
    auto made = Manager::Ins();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->SceneObject()->Name().ToUtf8(), "Manager");
    EXPECT_EQ(made->SceneObject()->Flags(), Engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(Manager::Ins(), made);

    Engine::SceneManager::CreateScene("Next");
    Engine::Host::Step(0.02f);
    EXPECT_TRUE(made) << "kept across the scene change";
    EXPECT_EQ(Manager::Ins(), made);
    EXPECT_EQ(CountNamed("Manager"), 1);
}

TEST_F(Singletons, AfterDestructionInsGivesNothingUntilANewOneIsCreated) {
    auto first = Manager::Ins();
    // Destroying the object sets the quitting flag, so the next Ins must not build a replacement.
    Engine::Object::DestroyImmediate(first->SceneObject());
    EXPECT_TRUE(Manager::IsAppQuiting());
    EXPECT_FALSE(Manager::Ins());
    EXPECT_EQ(CountNamed("Manager"), 0) << "no hidden object is made during shutdown";

    auto second = Engine::SceneObject::Create("Again")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), second);
}

TEST_F(Singletons, ANewRunAfterTheTeardownCreatesTheSingletonAgain) {
    Engine::Object::DestroyImmediate(Manager::Ins()->SceneObject());
    ASSERT_FALSE(Manager::Ins());
    Veko::Singletons::SceneSingletonBase::ResetAppQuitting();
    EXPECT_FALSE(Manager::IsAppQuiting());
    const auto made = Manager::Ins();
    ASSERT_TRUE(made);
    EXPECT_EQ(CountNamed("Manager"), 1);
}

TEST_F(Singletons, ASecondComponentReplacesTheRegistrationButNotTheInstance) {
    auto first = Engine::SceneObject::Create("First")->AddComponent<Manager>();
    auto second = Engine::SceneObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), first);
    // The manager's registration moves to the newest component, while Ins keeps answering with the
    // one it had first.
    EXPECT_EQ(SingletonManager::GetSceneSingleton<Manager>(), second);
    // Destroying second, which is not what Ins returned, still sets the quitting flag, so Ins
    // gives nothing although first is alive.
    Engine::Object::DestroyImmediate(second->SceneObject());
    EXPECT_TRUE(first);
    EXPECT_FALSE(Manager::Ins());
}

TEST_F(Singletons, PlainSingletonKeepsItsObjectAcrossDispose) {
    auto a = RuntimeTest::Config::Ins();
    a->Dispose();
    EXPECT_EQ(RuntimeTest::Config::Ins(), a);
    EXPECT_EQ(SingletonManager::GetSingleton<RuntimeTest::Config>(), a);

    auto p = SingletonProperty<RuntimeTest::Settings>::Ins();
    EXPECT_EQ(SingletonProperty<RuntimeTest::Settings>::Ins(), p);
    // Unlike Dispose on Config above, this drops the stored object, so the next Ins builds a
    // different one.
    SingletonProperty<RuntimeTest::Settings>::Dispose();
    EXPECT_NE(SingletonProperty<RuntimeTest::Settings>::Ins(), p);
}

TEST_F(Singletons, OnlyNonPublicConstructorsCount) {
    try {
        SingletonManager::CreateSingleton<RuntimeTest::OpenDoor>();
        FAIL() << "a public constructor must be refused";
    } catch (const Engine::Exception& e) {
        // The type name is written with a dot in place of the C++ scope operator, and the
        // namespace is part of the expected text.
        EXPECT_EQ(e.Message().ToUtf8(), "Non-Public Constructor() not found! in RuntimeTest.OpenDoor");
    }
    EXPECT_THROW(SingletonProperty<RuntimeTest::OpenDoor>::Ins(), Engine::Exception);
}

TEST_F(Singletons, ConcurrentFirstCallsMakeOneInstance) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes its own slot without a lock and the
    // vector never reallocates under them.
    std::vector<std::shared_ptr<RuntimeTest::Racer>> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = RuntimeTest::Racer::Ins(); });
    for (auto& t : threads) t.join();
    for (const auto& s : seen) EXPECT_EQ(s, seen[0]);
    // Racer is used by this test alone, so a count above 1 can only come from two of these threads
    // both constructing it.
    EXPECT_EQ(RuntimeTest::Racer::Made, 1);
}

}  // namespace
