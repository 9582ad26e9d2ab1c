#pragma once
// The player scene of the player tests, plus what the catalogue items reach: the game window with
// its coin start, the coin flight to a counter, the tip layer with a camera, and a real-time clock
// the test sets.
#include <gtest/gtest.h>

#include "game/ui/ui_fly_coin.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_tip.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "tests/game/player/player_fixture.h"

namespace CatalogueTest {

class CatalogueFixture : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Engine::Time::SetRealtimeSource([this] { return realtime; });

        auto canvas = UI()->SceneObject();
        // Made after the controller registered its windows: awake and not on the stack.
        auto gameWindow = Make("UIGame", canvas);
        uiGame = gameWindow->AddComponent<UIGame>();
        coinStart = Make("FlyCoinStart", gameWindow);
        coinStart->Transform()->Position(Engine::Vector3(100, 200, 0));
        uiGame->FlyCoinStart = coinStart->Transform();

        fly = Make("FlyCoin", canvas)->AddComponent<UIFlyCoin>();
        auto counter = Make("CoinIcon", canvas);
        counter->Transform()->Position(Engine::Vector3(500, 900, 0));
        coin = Make("UICoin");
        coin->SetActive(false);
        auto entry = std::make_shared<UIFlyCoinData>();
        entry->Name = "Coin";
        entry->Target = counter->Transform();
        entry->Template = coin;
        fly->TargetList = {entry};

        auto tips = Make("Tips", canvas);
        tips->SetActive(false);
        tip = tips->AddComponent<UITip>();
        tip->TargetCamera = Make("Camera")->AddComponent<Engine::Camera>();
        auto tipTemplate = Make("Tip");
        tipTemplate->SetActive(false);
        auto tipItem = tipTemplate->AddComponent<UITipItem>();
        tipItem->Text = tipTemplate->AddComponent<Engine::Text>();
        tip->DefaultTipTemplate = tipItem;
        tips->SetActive(true);
    }
    void TearDown() override {
        Engine::Time::SetRealtimeSource({});
        PlayerFixture::TearDown();
    }

    // Another player of the same template, initialised, not the user's (after SpawnPlayer).
    Engine::Ref<Player> OtherPlayer() {
        auto other = GameEntity<>::GamePool().Spawn<Player>(playerTemplate, CurrentLevel()->Trans, Engine::Vector3());
        other->Init();
        other->State->IsPlayer = false;
        return other;
    }

    static Engine::Ref<UIController> UI() { return UIController::Ins; }

    // An item on its own object, built inactive so its fields are set before its creation step.
    template <typename T>
    Engine::Ref<T> MakeItem(const char* name, const std::function<void(T&)>& author = nullptr,
                            const Engine::Ref<Engine::SceneObject>& parent = nullptr) {
        auto o = Make(name, parent ? parent : CurrentLevel()->SceneObject());
        o->SetActive(false);
        auto item = o->AddComponent<T>();
        if (author) author(*item);
        o->SetActive(true);
        return item;
    }

    double realtime = 10.0;
    Engine::Ref<UIGame> uiGame;
    Engine::Ref<Engine::SceneObject> coinStart;
    Engine::Ref<UIFlyCoin> fly;
    Engine::Ref<Engine::SceneObject> coin;
    Engine::Ref<UITip> tip;
};

}  // namespace CatalogueTest
