// Stand-in body of the rubbish piece.
#include "game/world/rubbish.h"

void Rubbish::Show() {
    if (IsShow) return;
    IsShow = true;
    SceneObject()->SetActive(true);
}

void Rubbish::Hide() {
    if (!IsShow) return;
    IsShow = false;
    SceneObject()->SetActive(false);
}
