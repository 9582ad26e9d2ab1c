#pragma once
// The ready window's strip of five levels: the block's level numbers, its environment icon and
// the next block's, and how far into the block the saved level is.
#include <cstdint>

#include "game/core/game_entity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class UIGameProgress : public GameEntity<> {
public:
    Engine::Ref<Engine::Image> Current;
    Engine::Ref<Engine::Image> Next;
    Engine::Ref<Engine::Image> Progress;
    Engine::Ref<Engine::Text> Text1;
    Engine::Ref<Engine::Text> Text2;
    Engine::Ref<Engine::Text> Text3;
    Engine::Ref<Engine::Text> Text4;
    Engine::Ref<Engine::Text> Text5;

    // The first level of the block of five holding the saved LevelIndex (1 to 5 give 1).
    int32_t GameProgressStartLevelIndex() const;
    static int32_t GameProgressStartLevelIndex(int32_t levelIndex);
    void Init();
};
