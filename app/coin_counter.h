#pragma once
// Writes the save record's coins into the game window's counter text each frame. No game code
// writes that text and the game uses no binding library, so the program puts this on the
// counter when the scene has loaded.
#include "platform/engine/ref.h"
#include "platform/engine/script_component.h"

namespace Engine {
class Text;
}

namespace VekoApp {

class CoinCounter : public Engine::ScriptComponent {
public:
    void Awake() override;
    void LateUpdate() override;

    // Adds a counter to the "CoinText" of the game window; false when the scene has none.
    static bool Attach();

private:
    Engine::Ref<Engine::Text> text_;
    int32_t shown_ = -1;
};

}  // namespace VekoApp
