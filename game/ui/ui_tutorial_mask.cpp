/*
 * Awake binds the saved flag under Key, and OnEnable picks the mask's state from it.
 */
#include "game/ui/ui_tutorial_mask.h"

void UITutorialMask::Awake() {
    GameEntity<>::Awake();
    TutorialShown.emplace(Key, false);
}

void UITutorialMask::OnEnable() {
    GameEntity<>::OnEnable();
    // Read before the flag is written, so the enabling that sets it still shows the mask.
    const bool shown = TutorialShown->Value();
    if (Mask) Mask->SetActive(!shown);
    if (!shown) TutorialShown->Value(true);
}
