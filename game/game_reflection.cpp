// The game's components, settings assets and their rows under plain names, for templates,
// scenes and settings files.
#include <rttr/registration.h>

#include "framework/runtime/events/listen_attribute.h"
#include "game/core/camera_manager.h"
#include "game/core/game_endless.h"
#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/game_pause.h"
#include "game/core/game_play.h"
#include "game/core/game_ready.h"
#include "game/core/game_reward.h"
#include "game/core/game_start.h"
#include "game/core/game_win.h"
#include "game/core/level_manager.h"
#include "game/core/test_manager.h"
#include "game/player/player.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "framework/data/json/json_type_adapter.h"
#include "game/core/layer_setting.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"

// Registers types with reflection while the program loads, before any asset, scene or save is
// read. The strings are the names that stored data is matched against: SettingBase turns the data
// asset names into paths, and the save repair looks for "LandDatas", so a rename must cover those
// uses too. Settings rows are constructed as plain objects because their lists hold values, while
// LandData keeps the library's default of a shared pointer, which its list holds. Members left
// out, such as the level manager's Level and Background, are runtime state. GameEvent also carries
// the attribute that marks it as an event enum.
RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    registration::class_<GeneralSetting>("GeneralSetting")
        .property("WinLoseTest", &GeneralSetting::WinLoseTest)(AsField())
        .property("WinRubbishCount", &GeneralSetting::WinRubbishCount)(AsField())
        .property("LoseRubbishCount", &GeneralSetting::LoseRubbishCount)(AsField())
        .property("DefaultCoin", &GeneralSetting::DefaultCoin)(AsField())
        .property("DefaultKey", &GeneralSetting::DefaultKey)(AsField())
        .property("LoseWaitDuration", &GeneralSetting::LoseWaitDuration)(AsField())
        .property("PlayerSpawnPos", &GeneralSetting::PlayerSpawnPos)(AsField())
        .property("InitRubbishCount", &GeneralSetting::InitRubbishCount)(AsField())
        .property("DumpRubbishLimit", &GeneralSetting::DumpRubbishLimit)(AsField())
        .property("BoxCost", &GeneralSetting::BoxCost)(AsField())
        .property("BoxList", &GeneralSetting::BoxList)(AsField());
    Engine::RegisterDataAsset<GeneralSetting>("GeneralSetting");

    registration::class_<RubbishSetting>("RubbishSetting")
        .property("RubbishList", &RubbishSetting::RubbishList)(AsField());
    Engine::RegisterDataAsset<RubbishSetting>("RubbishSetting");

    registration::class_<PlayerData>("PlayerData")
        .constructor<>()(policy::ctor::as_object)
        .property("Point", &PlayerData::Point)(AsField())
        .property("ChangeFx", &PlayerData::ChangeFx)(AsField())
        .property("Color", &PlayerData::Color)(AsField());
    registration::class_<PlayerSetting>("PlayerSetting")
        .property("InitPoint", &PlayerSetting::InitPoint)(AsField())
        .property("PlayerDatas", &PlayerSetting::PlayerDatas)(AsField());
    Engine::RegisterDataAsset<PlayerSetting>("PlayerSetting");

    registration::class_<EnvironmentData>("EnvironmentData")
        .constructor<>()(policy::ctor::as_object)
        .property("Skybox", &EnvironmentData::Skybox)(AsField())
        .property("FogColor", &EnvironmentData::FogColor)(AsField())
        .property("Background", &EnvironmentData::Background)(AsField())
        .property("RoadMat", &EnvironmentData::RoadMat)(AsField());
    registration::class_<LevelEnvironmentData>("LevelEnvironmentData")
        .constructor<>()(policy::ctor::as_object)
        .property("Icon", &LevelEnvironmentData::Icon)(AsField())
        .property("Index", &LevelEnvironmentData::Index)(AsField());
    registration::class_<EnvironmentSetting>("EnvironmentSetting")
        .property("EnvironmentDatas", &EnvironmentSetting::EnvironmentDatas)(AsField())
        .property("LevelEnvironmentDatas", &EnvironmentSetting::LevelEnvironmentDatas)(AsField());
    Engine::RegisterDataAsset<EnvironmentSetting>("EnvironmentSetting");

    Engine::RegisterComponent<EmptyEntity>("EmptyEntity");
    Engine::RegisterComponent<LayerSetting>("LayerSetting")
        .property("Player", &LayerSetting::Player)
        .property("Item", &LayerSetting::Item)
        .property("Road", &LayerSetting::Road)
        .property("Rubbish", &LayerSetting::Rubbish)
        .property("RubbishRecycle", &LayerSetting::RubbishRecycle);

    Engine::RegisterHeldClass<CameraData>("CameraData")
        .property("Key", &CameraData::Key)
        .property("Camera", &CameraData::Camera);
    Engine::RegisterComponent<CameraManager>("CameraManager")
        .property("DefaultCamera", &CameraManager::DefaultCamera)
        .property("Camera", &CameraManager::Camera)
        .property("Cameras", &CameraManager::Cameras);

    registration::class_<LandData>("LandData")
        .constructor<>()
        .property("Index", &LandData::Index)(AsField())
        .property("Lock", &LandData::Lock)(AsField())
        .property("Spend", &LandData::Spend)(AsField())
        .property("RecycleMoney", &LandData::RecycleMoney)(AsField())
        .property("RubbishCount", &LandData::RubbishCount)(AsField());
    registration::class_<SaveSlotData>("SaveSlotData")
        .constructor<>()
        .property("Coin", &SaveSlotData::Coin)(AsField())
        .property("BoxIndex", &SaveSlotData::BoxIndex)(AsField())
        .property("BoxSpend", &SaveSlotData::BoxSpend)(AsField())
        .property("LandDatas", &SaveSlotData::LandDatas)(AsField());
    Veko::Data::Json::RegisterType<std::shared_ptr<LandData>>();
    Veko::Data::Json::RegisterType<std::vector<std::shared_ptr<LandData>>>();
    Veko::Data::Json::RegisterType<std::shared_ptr<SaveSlotData>>();
    Engine::RegisterComponent<SaveManager>("SaveManager");

    registration::enumeration<GamePhaseType>("GamePhaseType")(
        value("None", GamePhaseType::None), value("Ready", GamePhaseType::Ready), value("Start", GamePhaseType::Start),
        value("Gaming", GamePhaseType::Gaming), value("Pause", GamePhaseType::Pause), value("Win", GamePhaseType::Win),
        value("Lose", GamePhaseType::Lose), value("Endless", GamePhaseType::Endless),
        value("Reward", GamePhaseType::Reward));
    registration::enumeration<GameEvent>("GameEvent")(
        value("Ready", GameEvent::Ready), value("Start", GameEvent::Start), value("Pause", GameEvent::Pause),
        value("Win", GameEvent::Win), value("Lose", GameEvent::Lose), value("UpgradeBox", GameEvent::UpgradeBox),
        Engine::Reflection::Attributes(Veko::Events::EventEnumAttribute{}));
    registration::enumeration<GameResult>("GameResult")(
        value("None", GameResult::None), value("Win", GameResult::Win), value("Lose", GameResult::Lose));

    Engine::RegisterComponent<GameState>("GameState");
    Engine::RegisterComponent<GameManager>("GameManager")
        .property("PlayerTemplate", &GameManager::PlayerTemplate)
        .property("LandTemplate", &GameManager::LandTemplate)
        .property("ShowSizeH", &GameManager::ShowSizeH)
        .property("ShowSizeV", &GameManager::ShowSizeV)
        .property("PhaseHandler", &GameManager::PhaseHandler);
    Engine::RegisterComponent<GameReady>("GameReady");
    Engine::RegisterComponent<GameStart>("GameStart");
    Engine::RegisterComponent<GamePlay>("GamePlay");
    Engine::RegisterComponent<GamePause>("GamePause");
    Engine::RegisterComponent<GameWin>("GameWin");
    Engine::RegisterComponent<GameLose>("GameLose");
    Engine::RegisterComponent<GameEndless>("GameEndless");
    Engine::RegisterComponent<GameReward>("GameReward");
    Engine::RegisterComponent<LevelManager>("LevelManager")
        .property("TestLevelIndex", &LevelManager::TestLevelIndex)
        .property("StartRandIndex", &LevelManager::StartRandIndex)
        .property("RandList", &LevelManager::RandList)
        .property("RoadTag", &LevelManager::RoadTag);
    Engine::RegisterComponent<TestManager>("TestManager")
        .method("CreateNextLand", &TestManager::CreateNextLand)
        .method("GameWin", &TestManager::GameWin)
        .method("GameLose", &TestManager::GameLose)
        .method("NextLevel", &TestManager::NextLevel)
        .method("AddCoin100", &TestManager::AddCoin100)
        .method("AddCoin1000", &TestManager::AddCoin1000)
        .method("ClearSaveData", &TestManager::ClearSaveData);
}
