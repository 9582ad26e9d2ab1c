#pragma once
// Enter / stay / exit bookkeeping and callback delivery shared by the 3D and 2D worlds.
// Physics sources only.
#include <cstdint>
#include <exception>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/project_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "platform/physics/detail/receivers.h"

namespace Engine::Detail {

enum class PairPhase { Enter, Stay, Exit };

// A pair of the previous step, by identity (its colliders may be gone since).
struct PairMemory {
    uint64_t Key = 0;
    int32_t IdA = 0, IdB = 0;
    uint32_t GenA = 0, GenB = 0;
};

// a must be the lower instance id.
inline uint64_t PairKey(int32_t a, int32_t b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// A pair of colliders met in this step, the one of the lower instance id first (the order its
// events take), with its range in the step's list of touching points (contacts only).
template <typename State>
struct PairOf {
    uint64_t Key = 0;
    State* A = nullptr;
    State* B = nullptr;
    int32_t FirstRef = 0;
    int32_t RefCount = 0;
};

template <typename State>
PairOf<State> MakePair(State* x, State* y) {
    const int32_t ix = x->Owner->GetInstanceID(), iy = y->Owner->GetInstanceID();
    return ix < iy ? PairOf<State>{PairKey(ix, iy), x, y} : PairOf<State>{PairKey(iy, ix), y, x};
}

// The entry of `pair` in a key-sorted list being built from sorted hits: the last entry when it
// has the same key, else a new one whose points start at `firstRef`.
template <typename State>
PairOf<State>& EntryFor(std::vector<PairOf<State>>& pairs, const PairOf<State>& pair, size_t firstRef) {
    if (pairs.empty() || pairs.back().Key != pair.Key) {
        pairs.push_back(pair);
        pairs.back().FirstRef = static_cast<int32_t>(firstRef);
        pairs.back().RefCount = 0;
    }
    return pairs.back();
}

// The touching points of a pair.
template <typename Point, typename State>
std::span<const Point> PointsOf(const PairOf<State>& pair, const std::vector<Point>& refs) {
    return std::span<const Point>(refs).subspan(static_cast<size_t>(pair.FirstRef), static_cast<size_t>(pair.RefCount));
}

// Adds a collider record to a world's lists (Owner, Registered, Generation, flags).
template <typename State, typename List>
void Enlist(State& c, List& list, std::unordered_map<int32_t, State*>& byId) {
    c.Registered = true;
    c.Generation += 1;
    c.RoleDirty = true;
    c.ShapeDirty = true;
    c.Layer = c.Owner->Owner().Layer();
    c.Trigger = c.Owner->IsTrigger();
    list.push_back(&c);
    byId[c.Owner->GetInstanceID()] = &c;
}

// Whether the transform's ancestry differs from the chain recorded at the last resolve.
inline bool ChainChanged(const std::vector<const Transform*>& chain, const Transform& t) {
    const Transform* walk = &t;
    size_t i = 0;
    for (; walk != nullptr && i < chain.size(); walk = walk->ParentPtr(), ++i) {
        if (chain[i] != walk) return true;
    }
    return walk != nullptr || i != chain.size();
}

// The simulated body (of component type RB) nearest up the hierarchy from t, recording the chain.
template <typename RB>
auto* NearestBody(const Transform& from, std::vector<const Transform*>& chain) {
    chain.clear();
    decltype(&std::declval<RB&>().State()) found = nullptr;
    for (const Transform* t = &from; t != nullptr; t = t->ParentPtr()) {
        chain.push_back(t);
        if (found == nullptr) {
            if (Ref<RB> rb = t->Owner().template GetComponent<RB>(); rb && rb->State().Registered) found = &rb->State();
        }
    }
    return found;
}

template <typename RB>
Ref<RB> AttachedBody(const Transform& from) {
    for (const Transform* t = &from; t != nullptr; t = t->ParentPtr()) {
        Ref<RB> rb = t->Owner().template GetComponent<RB>();
        if (rb && rb->State().Registered) return rb;
    }
    return Ref<RB>();
}

// Reads the layer collision matrix in use; true when it changed since the last read.
inline bool ReadLayerMatrix(std::vector<uint32_t>& matrix) {
    const LayerCollisionMatrix& m = ProjectSettings::LayerCollisionsInUse();
    bool changed = matrix.size() != 32;
    matrix.resize(32);
    for (int32_t i = 0; i < 32; ++i) {
        const uint32_t mask = m.CollisionMask(i);
        changed = changed || matrix[static_cast<size_t>(i)] != mask;
        matrix[static_cast<size_t>(i)] = mask;
    }
    return changed;
}

// Whether anyone listens to a pair side: the collider's object, and for contacts its body's.
template <typename State>
bool Hears(const State& c, bool contact, uint8_t triggerBit, uint8_t contactBit) {
    const SceneObject& own = c.Owner->Owner();
    if (!contact) return (ReceiversOf(own) & triggerBit) != 0;
    if (ReceiversOf(own) & contactBit) return true;
    return c.Body != nullptr && &c.Body->Owner->Owner() != &own && (ReceiversOf(c.Body->Owner->Owner()) & contactBit) != 0;
}

// Compares this step's pairs (sorted by Key; entries have Key, A, B) with the last step's.
// leave(a, b) runs for each remembered pair that is gone while both its colliders are still the
// ones that met (a collider disabled, deactivated or destroyed since drops its pairs silently);
// then arrive(entry, stay) for each pair of this step, in order.
template <typename Entry, typename State, typename Arrive, typename Leave>
void DiffPairs(const std::vector<Entry>& now, std::vector<PairMemory>& last,
               const std::unordered_map<int32_t, State*>& byId, Arrive&& arrive, Leave&& leave) {
    std::vector<PairMemory> memory;
    memory.reserve(now.size());
    std::vector<std::pair<const Entry*, bool>> arrivals;
    arrivals.reserve(now.size());
    size_t li = 0;
    auto gone = [&](const PairMemory& old) {
        auto a = byId.find(old.IdA), b = byId.find(old.IdB);
        if (a == byId.end() || b == byId.end()) return;
        if (a->second->Generation != old.GenA || b->second->Generation != old.GenB) return;
        leave(*a->second, *b->second);
    };
    for (const Entry& p : now) {
        while (li < last.size() && last[li].Key < p.Key) gone(last[li++]);
        bool stay = false;
        if (li < last.size() && last[li].Key == p.Key) {
            stay = last[li].GenA == p.A->Generation && last[li].GenB == p.B->Generation;
            ++li;
        }
        memory.push_back({p.Key, p.A->Owner->GetInstanceID(), p.B->Owner->GetInstanceID(), p.A->Generation,
                          p.B->Generation});
        arrivals.emplace_back(&p, stay);
    }
    while (li < last.size()) gone(last[li++]);
    for (const auto& [entry, stay] : arrivals) arrive(*entry, stay);
    last = std::move(memory);
}

// One callback-worthy event, built before any callback runs.
template <typename ColliderT, typename Report>
struct PairEvent {
    PairPhase When;
    bool Contact;
    Ref<ColliderT> A, B;
    uint32_t GenA, GenB;
    Report ForA, ForB;  // contacts only
};

// The events of one list of pairs: side(self, other, entry or null, selfIsA) builds a contact
// report; pairs nobody hears make no event.
template <typename C, typename Report, typename Entry, typename State, typename Side>
void BuildEvents(const std::vector<Entry>& now, std::vector<PairMemory>& last,
                 const std::unordered_map<int32_t, State*>& byId, bool contact, uint8_t triggerBit, uint8_t contactBit,
                 std::vector<PairEvent<C, Report>>& events, Side&& side) {
    auto hears = [&](const State& a, const State& b) {
        return Hears(a, contact, triggerBit, contactBit) || Hears(b, contact, triggerBit, contactBit);
    };
    auto add = [&](PairPhase when, State& a, State& b, const Entry* entry) {
        PairEvent<C, Report> e{when, contact, Ref<C>(a.Owner), Ref<C>(b.Owner), a.Generation, b.Generation, {}, {}};
        if (contact) {
            e.ForA = side(a, b, entry, true);
            e.ForB = side(b, a, entry, false);
        }
        events.push_back(std::move(e));
    };
    DiffPairs(
        now, last, byId,
        [&](const Entry& p, bool stay) {
            if (hears(*p.A, *p.B)) add(stay ? PairPhase::Stay : PairPhase::Enter, *p.A, *p.B, &p);
        },
        [&](State& a, State& b) {
            if (hears(a, b)) add(PairPhase::Exit, a, b, nullptr);
        });
}

template <typename F>
void GuardCallback(const F& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Unknown exception in a physics callback");
    }
}

// Delivers events in order, with the world's delivering flag up meanwhile. Callbacks may enable, disable, move and destroy anything: each call
// first checks that both colliders are still the ones that met. Traits give the receiver
// interfaces, the calls and the body of a collider.
template <typename Traits>
void DeliverEvents(std::vector<PairEvent<typename Traits::ColliderT, typename Traits::Report>>& pending, bool& delivering) {
    using C = typename Traits::ColliderT;
    struct Flag {
        bool& On;
        ~Flag() { On = false; }
    } flag{delivering};
    delivering = true;
    auto events = std::move(pending);
    pending.clear();
    auto live = [](const Ref<C>& r, uint32_t gen) {
        C* c = r.Get();
        return c != nullptr && c->State().Registered && c->State().Generation == gen;
    };
    for (auto& e : events) {
        auto ok = [&] { return live(e.A, e.GenA) && live(e.B, e.GenB); };
        if (!e.Contact) {
            auto tell = [&](const Ref<C>& self, const Ref<C>& other) {
                if (!ok()) return;
                self->Owner().template ForEachReceiver<typename Traits::TriggerReceiver>([&](auto& r) {
                    if (ok()) GuardCallback([&] { Traits::Trigger(r, e.When, other.Get()); });
                });
            };
            tell(e.A, e.B);
            tell(e.B, e.A);
            continue;
        }
        auto tellObject = [&](const SceneObject& obj, const typename Traits::Report& report) {
            obj.ForEachReceiver<typename Traits::ContactReceiver>([&](auto& r) {
                if (ok()) GuardCallback([&] { Traits::Contact(r, e.When, report); });
            });
        };
        auto tell = [&](const Ref<C>& self, const typename Traits::Report& report) {
            if (!ok()) return;
            const SceneObject& own = self->Owner();
            auto body = self->AttachedRigidbody();
            tellObject(own, report);
            if (body && &body->Owner() != &own && ok()) tellObject(body->Owner(), report);
        };
        tell(e.A, e.ForA);
        tell(e.B, e.ForB);
    }
    (void)flag;
}

// A world's pair bookkeeping: this step's trigger and contact pairs (sorted by key), what the last
// step had, and the events built from comparing the two.
template <typename State, typename C, typename Report>
struct PairBook {
    std::vector<PairOf<State>> Triggers, Contacts;
    std::vector<PairMemory> LastTriggers, LastContacts;
    std::vector<PairEvent<C, Report>> Events;
    bool Delivering = false;

    // This step's events, triggers first; side(self, other, pair or null, selfIsA) builds a
    // contact report.
    template <typename Side>
    void BuildStepEvents(const std::unordered_map<int32_t, State*>& byId, uint8_t triggerBit, uint8_t contactBit,
                         Side&& side) {
        Events.clear();
        BuildEvents(Triggers, LastTriggers, byId, false, triggerBit, contactBit, Events, side);
        BuildEvents(Contacts, LastContacts, byId, true, triggerBit, contactBit, Events, side);
    }
    template <typename Traits>
    void Deliver() {
        DeliverEvents<Traits>(Events, Delivering);
    }
    // A new world remembers no pair.
    void Forget() {
        LastTriggers.clear();
        LastContacts.clear();
    }
};

}  // namespace Engine::Detail
