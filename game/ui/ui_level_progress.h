#pragma once
// The game window's level bar: the level numbers, the player's points and a bar that eases
// towards the player's progress along the track.
#include "game/core/game_entity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class UILevelProgress : public GameEntity<> {
public:
    Engine::Ref<Engine::Text> TextCurrent;
    Engine::Ref<Engine::Text> TextNext;
    Engine::Ref<Engine::Text> TextPoint;
    Engine::Ref<Engine::Image> Progress;
    Engine::Ref<Engine::Image> ProgressIndicator;

    // Caches the two rects.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _barRect;
    Engine::Ref<Engine::RectTransform> _indicatorRect;
};
