#pragma once
// The game's tuning assets, authored under assets/Setting/.
#include <vector>

#include "framework/runtime/maths/expression_value.h"
#include "game/core/setting_base.h"
#include "platform/engine/scene_object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/ui/sprite.h"

class GeneralSetting : public SettingBase<GeneralSetting> {
public:
    bool WinLoseTest = false;
    int32_t WinRubbishCount = 0;
    int32_t LoseRubbishCount = 0;
    int32_t DefaultCoin = 0;
    int32_t DefaultKey = 0;
    float LoseWaitDuration = 0.0f;
    Engine::Vector3 PlayerSpawnPos;
    int32_t InitRubbishCount = 0;
    int32_t DumpRubbishLimit = 0;
    Veko::Maths::ExpressionValue BoxCost;
    std::vector<Engine::Ref<Engine::SceneObject>> BoxList;

    // True when the saved box level is the last one (NullReferenceException without a record).
    bool IsBoxMaxLevel() const;
    // True when a box level of that index is the last one BoxList offers.
    bool IsBoxMaxLevelAt(int32_t boxIndex) const { return boxIndex >= static_cast<int32_t>(BoxList.size()) - 1; }
};

class RubbishSetting : public SettingBase<RubbishSetting> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> RubbishList;
};

struct PlayerData {
    int32_t Point = 0;
    Engine::Ref<Engine::SceneObject> ChangeFx;
    Engine::Color Color;
};

class PlayerSetting : public SettingBase<PlayerSetting> {
public:
    int32_t InitPoint = 0;
    std::vector<PlayerData> PlayerDatas;
};

struct EnvironmentData {
    Engine::Ref<Engine::Material> Skybox;
    Engine::Color FogColor;
    Engine::Ref<Engine::SceneObject> Background;
    Engine::Ref<Engine::Material> RoadMat;
};

struct LevelEnvironmentData {
    Engine::Ref<Engine::Sprite> Icon;
    int32_t Index = 0;
};

class EnvironmentSetting : public SettingBase<EnvironmentSetting> {
public:
    std::vector<EnvironmentData> EnvironmentDatas;
    std::vector<LevelEnvironmentData> LevelEnvironmentDatas;

    // The block of five levels of the saved level: 1-5 give 0, 6-10 give 1.
    static int32_t EnvironmentIndex();
    static int32_t EnvironmentIndexOf(int32_t levelIndex) { return levelIndex / 5 - (levelIndex % 5 == 0 ? 1 : 0); }
    // The rows for the saved level, or null when the lists have none.
    const LevelEnvironmentData* CurrentLevelEnvironment() const;
    const LevelEnvironmentData* NextLevelEnvironment() const;
    const EnvironmentData* CurrentEnvironment() const;

private:
    const LevelEnvironmentData* LevelEnvironmentAt(int32_t index) const;
};
