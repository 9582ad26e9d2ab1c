#pragma once
// Changes the target's speed factor by Args[0] while it runs (IndexOutOfRangeException without it).
#include "game/player/buff_base.h"

class BuffShift : public BuffBase {
    RTTR_ENABLE(BuffBase)

public:
    float SpeedChange() const;
    void StartImpl() override;
    void UpdateImpl() override {}
    void EndImpl() override;
};
