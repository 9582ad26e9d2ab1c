/*
 * Declares listener classes whose handlers append a line to the shared Calls() log, so a test can
 * read which handlers ran and in what order.
 */
#pragma once
// Listener classes of the listener tests (tables in listener_test_registration.cpp).
#include <string>

#include "event_test_support.h"
#include "framework/runtime/events/object_listener.h"
#include "framework/runtime/events/scene_listener.h"

namespace RuntimeTest {

// Six values; -1 comes last in unsigned order.
enum class Phase { Minus = -1, Zero = 0, One = 1, Two = 2, Three = 3, Four = 4 };

// Handlers that take an event value also log it as an integer, so one method bound to several
// values shows which one reached it: Signal::Pause gives "<name>.OnMany 2".
class Entity : public Veko::Events::SceneListener {
public:
    void OnWin() { Calls().push_back(Name() + ".OnWin"); }
    void OnMany(Signal eventType) { Calls().push_back(Name() + ".OnMany " + std::to_string(static_cast<int>(eventType))); }
    void OnPhase(Phase eventType) { Calls().push_back(Name() + ".OnPhase " + std::to_string(static_cast<int>(eventType))); }
    void OnGroup() { Calls().push_back(Name() + ".OnGroup"); }
    void Manual() { Calls().push_back(Name() + ".Manual"); }
    static void RegisterPrivate();

protected:
    // Read at each call through SceneObject(), which must not be null when a handler runs.
    std::string Name() const { return SceneObject()->Name().ToUtf8(); }

private:
    void Secret() { Calls().push_back(Name() + ".Secret"); }
};

class Derived : public Entity {
public:
    void OnDerived() { Calls().push_back(Name() + ".OnDerived"); }
};

// No table of its own: it gets Entity's non-private methods.
class Unlisted : public Entity {};

// Carries its own name, which keeps several watchers apart in the log.
class Watcher : public Veko::Events::ObjectListener {
public:
    explicit Watcher(std::string name) : name_(std::move(name)) {}
    void OnWin() { Calls().push_back(name_ + ".OnWin"); }

private:
    std::string name_;
};

// Has no listener base and no name, so its log line is the same for all instances.
struct Plain {
    void OnWin() { Calls().emplace_back("plain.OnWin"); }
};

}  // namespace RuntimeTest
