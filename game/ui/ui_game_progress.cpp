/*
 * Finds the block of five levels that holds the saved level and draws the strip from it. Init
 * reads the save once, so it must be called again after the level changes.
 */
#include "game/ui/ui_game_progress.h"

#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"

int32_t UIGameProgress::GameProgressStartLevelIndex(int32_t levelIndex) {
    // Levels count from 1, so multiples of 5 close a block: 7 gives 1 * 5 + 1 = 6, and 10 gives 2
    // * 5 - 4 = 6.
    const int32_t q = levelIndex / 5;
    return levelIndex % 5 != 0 ? q * 5 + 1 : q * 5 - 4;
}

int32_t UIGameProgress::GameProgressStartLevelIndex() const {
    return GameProgressStartLevelIndex(Save()->LevelIndex.Value());
}

void UIGameProgress::Init() {
    const int32_t levelIndex = Save()->LevelIndex.Value();
    const int32_t start = GameProgressStartLevelIndex(levelIndex);
    const Engine::Ref<EnvironmentSetting> setting = EnvironmentSetting::Ins();
    if (const LevelEnvironmentData* current = setting->CurrentLevelEnvironment()) {
        if (Current) Current->Sprite(current->Icon);
        // Without an entry for the next block, Next keeps what it shows.
        if (const LevelEnvironmentData* next = setting->NextLevelEnvironment(); next != nullptr && Next)
            Next->Sprite(next->Icon);
    }
    const Engine::Ref<Engine::Text> texts[] = {Text1, Text2, Text3, Text4, Text5};
    for (int32_t i = 0; i < 5; ++i)
        if (texts[i]) texts[i]->SetText(Engine::Convert::ToString(start + i, Engine::CultureInfo::InvariantCulture()));
    // The saved level counts as filled: level 7 in the block from 6 gives 2 / 5 = 0.4, level 10
    // gives 1.
    if (Progress) Progress->FillAmount(static_cast<float>(levelIndex + 1 - start) / 5.0f);
}
