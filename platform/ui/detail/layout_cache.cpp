/*
 * Sorts an object's components into layout elements and layout controllers and remembers the
 * answer while a LayoutCache lives. Constructing one makes it current and destroying it restores
 * the one before, so nested caches must end in reverse order. An entry is filled on the first
 * question and not refreshed, so components enabled later go unnoticed.
 */
#include "platform/ui/detail/layout_cache.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/detail/component_kinds.h"

namespace Engine::Detail {

namespace {
LayoutCache*& Slot() {
    static LayoutCache* current = nullptr;
    return current;
}
}  // namespace

LayoutCache* LayoutCache::Current() { return Slot(); }

LayoutCache::LayoutCache() : previous_(Slot()) { Slot() = this; }

LayoutCache::~LayoutCache() { Slot() = previous_; }

void LayoutCache::Fill(const SceneObject& o, LayoutComponents& out) {
    for (int32_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.GetComponentAtIndex(i).Get();
        if (c == nullptr) continue;
        const uint32_t kinds = KindsOf(*c);
        if (!(kinds & (KindLayoutElement | KindLayoutController))) continue;
        // Set before the enabled test, so a disabled group still counts.
        if (kinds & KindLayoutGroup) out.HasGroup = true;
        if ((kinds & KindBehaviour) && !static_cast<Behaviour*>(c)->IsActiveAndEnabled()) continue;
        auto* element = (kinds & KindLayoutElement) ? dynamic_cast<ILayoutElement*>(c) : nullptr;
        auto* controller = (kinds & KindLayoutController) ? dynamic_cast<ILayoutController*>(c) : nullptr;
        if (element != nullptr) out.Elements.push_back(element);
        if (controller != nullptr) out.Controllers.push_back(controller);
    }
}

const LayoutComponents& LayoutCache::Of(const SceneObject& object) {
    LayoutCache* cache = Current();
    if (cache == nullptr) {
        // Shared by calls made outside a pass: the next such call overwrites what the returned
        // reference shows.
        static LayoutComponents scratch;
        scratch = LayoutComponents();
        Fill(object, scratch);
        return scratch;
    }
    auto [it, added] = cache->entries_.try_emplace(&object);
    if (added) Fill(object, it->second);
    return it->second;
}

}  // namespace Engine::Detail
