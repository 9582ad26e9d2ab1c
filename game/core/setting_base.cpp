/*
 * Finds the short name of a settings class by searching the registered data assets for its C++
 * type. SettingBase builds the asset's path from that name, so a class must be registered before
 * its settings are first read. The cached copy in SettingBase keeps the search to one per load.
 */
#include "game/core/setting_base.h"

#include <string>

namespace SettingDetail {

// Only the part after the last dot counts: a registered "Game.GeneralSetting" gives
// "GeneralSetting", and a name without a dot is returned whole.
Engine::String SimpleName(const std::type_info& type) {
    for (const Engine::DataAssetType* found : Engine::Detail::AllDataAssetTypes()) {
        // Entries without a C++ type are skipped, as the comparison reads through the pointer.
        if (found->CppType != nullptr && *found->CppType == type) {
            const std::string name = found->Name.ToUtf8();
            const auto dot = name.rfind('.');
            return Engine::String(dot == std::string::npos ? name : name.substr(dot + 1));
        }
    }
    throw Engine::InvalidOperationException(Engine::String("a settings class must be registered as a data asset"));
}

}  // namespace SettingDetail
