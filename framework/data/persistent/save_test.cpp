/*
 * Runs one save or one load on the JSON back-end, chosen by Action when the component starts. Load
 * asks for the same four keys, with the same types, that Save stores.
 */
#include "framework/data/persistent/save_test.h"

#include "framework/data/persistent/save_data.h"
#include "platform/lang/log.h"

namespace Veko::Sample {

using Data::Persistent::SaveData;
using Engine::String;

PlayerData::PlayerData() : Icon(Engine::Object::Create<Engine::Texture2D>(128, 128)) {}

void SaveTest::Start() {
    SaveData::Type(Data::Persistent::SaveType::Json);
    if (Action == TestType::Load) Load();
    else if (Action == TestType::Save) Save();
}

void SaveTest::Save() {
    SaveData::Set(String("Player"), std::make_shared<PlayerData>());
    SaveData::Set<int32_t>(String("A"), 4);
    SaveData::Set<String>(String("B"), String("2"));
    SaveData::Set(String("C"), Data::Security::cInt(2));
    // The Set calls above change only the cached module; this call writes the file.
    SaveData::Save();
    Engine::Log::Info(String("Save Success"));
}

// Without an earlier save each Get returns its default, and the success line is still logged.
void SaveTest::Load() {
    (void)SaveData::Get(String("Player"), std::shared_ptr<PlayerData>());
    (void)SaveData::Get<int32_t>(String("A"), 0);
    (void)SaveData::Get<String>(String("B"), String());
    (void)SaveData::Get(String("C"), Data::Security::cInt(0));
    Engine::Log::Info(String("Load Success"));
}

}  // namespace Veko::Sample
