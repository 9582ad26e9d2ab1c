// The playfield's components under plain names, for level, land, rubbish and truck templates;
// the lands' listening method.
#include <rttr/registration.h>

#include "framework/runtime/events/listen_class.h"
#include "game/core/game_manager.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/world/box_area.h"
#include "game/world/car.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/track/level_block.h"
#include "game/world/truck.h"
#include "game/world/truck_point.h"
#include "platform/engine/component_registry.h"

// Gives the reflection system the string names by which templates fill in the playfield's
// components, run by RTTR during static initialisation. What is registered is what an author sets,
// such as sizes, templates, speeds and links to other objects. State that belongs to a running
// game is left out: a truck's Land, PointIndex and ShowRubbishList, the holder of a TruckPoint,
// and the RubbishList and TruckList that trucks use on their land. TruckPoint is therefore
// registered with no properties. A string must stay as it is when its member is renamed, or
// templates using it no longer match.
RTTR_REGISTRATION {
    Engine::RegisterComponent<Level>("Level")
        .property("PlayerCount", &Level::PlayerCount)
        .property("BlockList", &Level::BlockList);

    Engine::RegisterComponent<Land>("Land")
        .property("Size", &Land::Size)
        .property("SpawnSize", &Land::SpawnSize)
        .property("SpawnOffset", &Land::SpawnOffset)
        .property("RubbishMax", &Land::RubbishMax)
        .property("UnLockCost", &Land::UnLockCost)
        .property("RubbishTemplate", &Land::RubbishTemplate)
        .property("LockTrans", &Land::LockTrans)
        .property("UnlockTrans", &Land::UnlockTrans)
        .property("Walls", &Land::Walls)
        .property("WallFirst", &Land::WallFirst)
        .property("WallNormal", &Land::WallNormal)
        .property("TruckPointTrans", &Land::TruckPointTrans)
        .property("TruckTemplate", &Land::TruckTemplate)
        .property("TruckPoints", &Land::TruckPoints)
        .property("TruckSpawnInterval", &Land::TruckSpawnInterval)
        .property("ItemUnlockLand", &Land::ItemUnlockLand)
        .property("ItemRecycleBin", &Land::ItemRecycleBin)
        .property("ItemRecycleBin2", &Land::ItemRecycleBin2)
        .property("ItemMoney", &Land::ItemMoney)
        .property("ItemUpgradeBox", &Land::ItemUpgradeBox);

    Engine::RegisterComponent<BoxArea>("BoxArea")
        .property("Center", &BoxArea::Center)
        .property("Size", &BoxArea::Size)
        .property("GizmosColor", &BoxArea::GizmosColor);

    Engine::RegisterComponent<Rubbish>("Rubbish")
        .property("Scale", &Rubbish::Scale)
        .property("IsKinematic", &Rubbish::IsKinematic)
        .property("CollisionDetectionMode", &Rubbish::CollisionDetectionMode)
        .property("LayerMask", &Rubbish::LayerMask);

    Engine::RegisterComponent<Car>("Car")
        .property("WheelSpeed", &Car::WheelSpeed)
        .property("Wheels", &Car::Wheels);
    Engine::RegisterComponent<TruckPoint>("TruckPoint");
    Engine::RegisterComponent<Truck>("Truck")
        .property("DumpAnimation", &Truck::DumpAnimation)
        .property("RubbishTrans", &Truck::RubbishTrans)
        .property("ShowRubbishCount", &Truck::ShowRubbishCount)
        .property("ShowRubbishScale", &Truck::ShowRubbishScale)
        .property("RubbishCount", &Truck::RubbishCount)
        .property("DumpDuration", &Truck::DumpDuration)
        .property("MoveSpeed", &Truck::MoveSpeed)
        .property("ExitDistance", &Truck::ExitDistance)
        .property("DumpFx", &Truck::DumpFx);
}

// Ties Land::RefreshUpgradeBox to GameEvent::UpgradeBox. The component registration above lists
// Land's fields but no methods, so the link to the event is made here. The method is passed as a
// pointer, so renaming it without updating this entry fails to compile, while the string beside it
// has to be kept in step by hand.
VEKO_LISTEN_REGISTRATION {
    using namespace Veko::Events;
    ListenClass<Land>("Land").Method("RefreshUpgradeBox", &Land::RefreshUpgradeBox, ListenAttribute(GameEvent::UpgradeBox));
}
