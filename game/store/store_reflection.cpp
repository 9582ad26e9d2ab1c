// The store's and the upgrade tables' registered classes: rows, entries, settings, windows.
#include <rttr/registration.h>

#include "game/store/upgrade_data.h"
#include "platform/lang/reflection_registration.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    // Row bases of the upgrade tables; the game's row classes derive from them.
    registration::class_<UpgradeData>("UpgradeData")
        .property("ID", &UpgradeData::ID)(AsField())
        .property("Value", &UpgradeData::Value)(AsField());
    registration::class_<CostUpgradeData>("CostUpgradeData").property("Cost", &CostUpgradeData::Cost)(AsField());
}
