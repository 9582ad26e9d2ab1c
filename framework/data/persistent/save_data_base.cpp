/*
 * Decides which types count as plain values and which file a module maps to, for the back-ends
 * built on this base. Both answers depend on shared state read at each call: the editable type
 * list, and the path and encryption flag held by SaveData.
 */
#include "framework/data/persistent/save_data_base.h"

#include <algorithm>

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_interface.h"
#include "platform/lang/decimal.h"
#include "platform/lang/io/path.h"

namespace Veko::Data::Persistent {

// The base of all enumerations has no C++ type; this tag stands for it, so no concrete
// enumeration ever matches, as intended.
struct EnumBase {};

std::vector<rttr::type>& SaveDataBase::ValueTypeDefine() {
    static std::vector<rttr::type> types = {
        rttr::type::get<int16_t>(), rttr::type::get<uint16_t>(), rttr::type::get<int32_t>(),
        rttr::type::get<uint32_t>(), rttr::type::get<int64_t>(), rttr::type::get<uint64_t>(),
        rttr::type::get<float>(), rttr::type::get<double>(), rttr::type::get<Engine::Decimal>(),
        rttr::type::get<Engine::String>(), rttr::type::get<uint8_t>(), rttr::type::get<EnumBase>(),
    };
    return types;
}

bool SaveDataBase::IsValueType(const rttr::type& type) {
    const auto& types = ValueTypeDefine();
    return std::find(types.begin(), types.end(), type) != types.end();
}

Engine::String SaveDataBase::GetSavePath(const Engine::String& module) {
    // The flag is read now, not when the back-end was built, so switching it makes the same module
    // resolve to another file name.
    const Engine::String name = SaveData::EncryptSave() ? SaveDataInterface::GetMd5()(module) : module;
    return Engine::Path::Combine(SaveData::SavePath(), name + SaveData::SaveFileExt());
}

void SaveDataBase::Delete(const Engine::String& key) { Delete(SaveData::DefaultModuleName(), key); }

// Building a back-end sets the facade-wide flag, so file naming agrees with the mode it was given.
SaveDataBase::SaveDataBase(bool encrypt) { SaveData::EncryptSave(Security::cBool(encrypt)); }

}  // namespace Veko::Data::Persistent
