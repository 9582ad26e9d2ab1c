/*
 * Swaps the vehicle's box for the one that the save's BoxIndex picks, handing the old instance
 * back to the pool first.
 */
#include "game/player/forklift.h"

#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

void Forklift::RefreshBox() {
    if (!SpawnBox) return;
    if (BoxInstance) {
        GamePool().DeSpawn(BoxInstance);
        // Cleared at once, so a throw below leaves no reference to a despawned box.
        BoxInstance = nullptr;
    }
    if (!SaveManager::Ins || !SaveManager::Ins->Data) throw Engine::NullReferenceException("Forklift: no save record.");
    const auto& boxes = GeneralSetting::Ins()->BoxList;
    const Engine::Ref<Engine::SceneObject>& box = Engine::ListAt(boxes, SaveManager::Ins->Data->BoxIndex);
    BoxInstance = GamePool().Spawn(box, BoxTrans, Engine::Vector3::Zero());
}
