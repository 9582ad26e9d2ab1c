#pragma once
// Floating tips: items spawned from the "Tip" pool under the tip layer, each going back to the
// pool after its Duration of scaled game time.
#include "framework/runtime/pool/entity_pool.h"
#include "game/core/game_entity.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/ui/text.h"

class UITipItem : public GameEntity<> {
public:
    Engine::Ref<Engine::Text> Text;  // optional
    float Duration = 1.0f;

    // Write the text (and colour) when there is a Text; return the item for chaining.
    UITipItem& Set(const Engine::String& text);
    UITipItem& Set(const Engine::String& text, const Engine::Color& color);
    // Schedules the return to the "Tip" pool on the UITip singleton.
    UITipItem& Show();
};

class UITip : public GameEntity<UITip> {
public:
    Engine::Ref<Engine::Camera> TargetCamera;
    Engine::Ref<Engine::Camera> UiCamera;  // not read
    Engine::Ref<UITipItem> DefaultTipTemplate;

    static Veko::Pool::EntityPool& Pool();

    Engine::Ref<UITipItem> ShowTip();
    Engine::Ref<UITipItem> ShowTip(Engine::Vector3 position);
    Engine::Ref<UITipItem> ShowTip(const Engine::Ref<UITipItem>& tipTemplate, Engine::Vector3 position);
    Engine::Ref<UITipItem> ShowTipWithUiPos(const Engine::Ref<UITipItem>& tipTemplate, Engine::Vector3 uiPosition);

    // The world point's screen point through targetCamera, on the reference canvas.
    static Engine::Vector3 WorldToUiPos(Engine::Vector3 worldPosition, const Engine::Ref<Engine::Camera>& targetCamera,
                                        const Engine::Ref<Engine::Camera>& uiCamera);
};
