#pragma once
// Sample component: shows the facade's calls on the JSON back-end. When it starts it switches
// SaveData to the JSON back-end and runs Save() or Load() as Action says.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/security/anti_cheat_integer.h"
#include <rttr/rttr_enable.h>

#include "platform/engine/object.h"
#include "platform/engine/script_component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/texture2d.h"

namespace Veko::Sample {

enum class TestType : int32_t { Save = 1, Load = 2 };
enum class PlayerType : int32_t { Normal = 1, GameMaster = 2 };

struct EquipData {
    int32_t ID = 0;
    int32_t Level = 1;
    float UpValue = 1.5f;
};

class PlayerData {
    RTTR_ENABLE()

public:
    PlayerData();
    virtual ~PlayerData() = default;

    Engine::String NickName = "Player";
    int32_t Level = 100;
    int32_t Hp = 1000;
    Data::Security::cInt Money = Data::Security::cInt(99999);
    std::vector<EquipData> Equips = {EquipData{}, EquipData{}};
    PlayerType Type = PlayerType::Normal;
    Engine::Ref<Engine::Texture2D> Icon;
    Engine::Vector3 Pos = Engine::Vector3(1, 2, 3);
    Engine::Quaternion Rot = Engine::Quaternion::Euler(100, 200, 360);
};

class SaveTest : public Engine::ScriptComponent {
public:
    TestType Action = TestType::Save;

    void Start() override;
    // Stores a PlayerData under "Player", 4 under "A", "2" under "B" and a cInt 2 under "C" through
    // the key-only facade forms, saves, and logs "Save Success".
    void Save();
    // Reads the four entries back and logs "Load Success".
    void Load();
};

}  // namespace Veko::Sample
