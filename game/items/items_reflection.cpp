// The trigger items under plain names, so lands and levels can reference them.
#include <rttr/registration.h>

#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/world/rubbish.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<ItemMoney>("ItemMoney").property("Size", &ItemMoney::Size);
    Engine::RegisterComponent<ItemRecycleBin>("ItemRecycleBin").property("Size", &ItemRecycleBin::Size);
    Engine::RegisterComponent<ItemRecycleBin2>("ItemRecycleBin2").property("Size", &ItemRecycleBin2::Size);
    Engine::RegisterComponent<ItemShowUI>("ItemShowUI");
}
