#pragma once
// The components of one class that an engine module visits every frame in a host phase
// (animations, particles, trails, agents, players...). A component joins when it wakes and leaves
// once destroyed; the first join adds the module's hooks, which last for the whole run (hooks
// outlive Host::Reset). Each visit walks a snapshot, so a visited component may add, destroy or
// deactivate others; destroyed ones are skipped and dropped.
//
//   PhaseRegistry<Trail>& Trails() {
//       static PhaseRegistry<Trail> trails(HostPhase::PreRender, [](Trail& t) { t.PrepareFrame(); });
//       return trails;
//   }
//   void Trail::ComponentAwake() { Trails().Add(*this); }
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/ref.h"

namespace Engine {

template <typename T>
class PhaseRegistry {
public:
    using Visit = void (*)(T&);

    PhaseRegistry(HostPhase phase, Visit visit) : visits_{{phase, visit}} {}
    // Visited in several phases, each its own way.
    explicit PhaseRegistry(std::initializer_list<std::pair<HostPhase, Visit>> visits) : visits_(visits) {}
    PhaseRegistry(const PhaseRegistry&) = delete;
    PhaseRegistry& operator=(const PhaseRegistry&) = delete;

    void Add(T& component) {
        if (!hooked_) {
            hooked_ = true;
            for (const auto& [phase, visit] : visits_) Host::AddHook(phase, [this, visit = visit] { Walk(visit); });
        }
        items_.emplace_back(&component);
    }

    void Walk(Visit visit) {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        const std::vector<Ref<T>> snapshot(items_);
        for (const Ref<T>& r : snapshot) {
            if (T* p = r.Get()) visit(*p);
        }
    }

private:
    std::vector<std::pair<HostPhase, Visit>> visits_;
    std::vector<Ref<T>> items_;
    bool hooked_ = false;
};

}  // namespace Engine
