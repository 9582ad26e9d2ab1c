#pragma once
// Common base of the back-ends: save-file naming and the value-type list that picks the value
// path over the object path.
#include <memory>
#include <vector>

#include "framework/data/persistent/isave_data.h"

namespace Veko::Data::Persistent {

class SaveDataBase : public ISaveData {
public:
    // The types stored as plain values: 16/32/64-bit signed and unsigned integers, float, double,
    // Decimal, String, byte, and the enumeration base (which no concrete enumeration matches).
    // The list may be changed; IsValueType reads it at every call.
    static std::vector<rttr::type>& ValueTypeDefine();
    // Exact match only: bool, char16_t, int8_t, enumerations and classes take the object path.
    static bool IsValueType(const rttr::type& type);

    // SaveData::SavePath() / module (or its MD5 hex while encryption is on) + ".sav".
    static Engine::String GetSavePath(const Engine::String& module);

    using ISaveData::Delete;
    void Delete(const Engine::String& key) override;

protected:
    explicit SaveDataBase(bool encrypt);
};

}  // namespace Veko::Data::Persistent
