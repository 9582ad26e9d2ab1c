#include "platform/lang/type_adapter.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace Engine::Reflection::AdapterDetail {
namespace {

struct Registry {
    std::shared_mutex mutex;
    std::unordered_map<rttr::type::type_id, TypeAdapter> adapters;
    // Bumped by every addition, so that per-thread caches (of misses too) know to start over.
    std::atomic<uint64_t> generation{0};
};

Registry& Adapters() {
    static Registry registry;
    return registry;
}

}  // namespace

void AddAdapter(const TypeAdapter& adapter) {
    Registry& r = Adapters();
    std::unique_lock lock(r.mutex);
    r.adapters.emplace(adapter.Type.get_id(), adapter);
    r.generation.fetch_add(1, std::memory_order_release);
}

const TypeAdapter* FindAdapter(const rttr::type& type) {
    Registry& r = Adapters();
    // Every value the mapper writes or reads asks: answer from a per-thread cache, without the lock.
    thread_local uint64_t cachedGeneration = ~uint64_t{0};
    thread_local std::unordered_map<rttr::type::type_id, const TypeAdapter*> cache;
    const uint64_t generation = r.generation.load(std::memory_order_acquire);
    if (cachedGeneration != generation) {
        cache.clear();
        cachedGeneration = generation;
    }
    auto [slot, added] = cache.try_emplace(type.get_id(), nullptr);
    if (added) {
        std::shared_lock lock(r.mutex);
        auto it = r.adapters.find(type.get_id());
        // Entries are never removed or replaced, so the pointer stays valid.
        slot->second = it == r.adapters.end() ? nullptr : &it->second;
    }
    return slot->second;
}

std::vector<const TypeAdapter*> AllAdapters() {
    Registry& r = Adapters();
    std::shared_lock lock(r.mutex);
    std::vector<const TypeAdapter*> out;
    out.reserve(r.adapters.size());
    for (const auto& entry : r.adapters) out.push_back(&entry.second);
    return out;
}

uint64_t AdapterGeneration() { return Adapters().generation.load(std::memory_order_acquire); }

}  // namespace Engine::Reflection::AdapterDetail
