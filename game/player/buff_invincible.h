#pragma once
// The target ignores point losses while it runs.
#include "game/player/buff_base.h"

class BuffInvincible : public BuffBase {
    RTTR_ENABLE(BuffBase)

public:
    void StartImpl() override;
    void UpdateImpl() override {}
    void EndImpl() override;
};
