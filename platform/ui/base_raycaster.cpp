/*
 * Keeps one process-wide list of enabled raycasters, joined in OnEnable without duplicates and
 * left in OnDisable.
 */
#include "platform/ui/base_raycaster.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Ref<BaseRaycaster>>& Raycasters() {
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}
}  // namespace

std::vector<Ref<BaseRaycaster>> BaseRaycaster::AllRaycasters() {
    auto& list = Raycasters();
    // Empty references are pruned first, and callers get a copy, so raycasters switched on or off
    // during their loop do not disturb it.
    std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
    return list;
}

void BaseRaycaster::OnEnable() {
    UIBehaviour::OnEnable();
    auto& list = Raycasters();
    if (std::find(list.begin(), list.end(), Ref<BaseRaycaster>(this)) == list.end()) list.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    UIBehaviour::OnDisable();
    std::erase_if(Raycasters(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

}  // namespace Engine
