#pragma once
// Types the binding tests bind, registered in ui_test_types_reflection.cpp under the test
// assembly "UiTest".
#include <rttr/rttr_enable.h>

#include <memory>

#include "platform/lang/string.h"
#include "uisupport/binding/bind_map.h"

namespace UiTest {

class PlayerData {
    RTTR_ENABLE()
public:
    virtual ~PlayerData() = default;
    int32_t Coin = 0;
    Engine::String Name;
    int32_t Level() const { return level_; }
    void Level(int32_t value) { level_ = value; }

private:
    int32_t level_ = 0;
};

class ScoreHolder : public Veko::DataBinding::BindableObject {
    RTTR_ENABLE(Veko::DataBinding::BindableObject)
public:
    explicit ScoreHolder(int32_t score = 0) : Score(score), Player(std::make_shared<PlayerData>()) {}
    int32_t Score = 0;             // a source of "score"
    int32_t Bonus = 0;             // a destination of "bonus"
    std::shared_ptr<PlayerData> Player;  // every member published under "holder"
    std::shared_ptr<PlayerData> Nobody;  // a BindType member holding null
};

class ScoreScript : public Veko::DataBinding::BindableScript {
public:
    int32_t Score = 0;  // a source of "script"
};

}  // namespace UiTest
