#include "game/core/save_manager.h"

void SaveManager::Awake() {
    GameEntity<SaveManager>::Awake();
    Load();
}

void SaveManager::Load() {
    Data = SaveSlotData::Load("SaveSlotData");
    if (!Data) Data = std::make_shared<SaveSlotData>(Engine::String("SaveSlotData"));
}
