#pragma once
// Rows of the upgrade tables. The game declares an upgrade by deriving a row class (registered,
// with RTTR_ENABLE naming its base) from UpgradeData, or from CostUpgradeData when coins pay
// for it; the table's header names the row's public fields, inherited ones included.
#include <cstdint>

#include <rttr/rttr_enable.h>
#include <rttr/type.h>

class UpgradeData {
    RTTR_ENABLE()

public:
    virtual ~UpgradeData() = default;

    int32_t ID = 0;
    int32_t Value = 0;

    virtual bool CanUpgrade() { return true; }
    virtual void Upgrade() {}
    int32_t IntValue() const { return Value; }

protected:
    UpgradeData() = default;
};

// An upgrade paid with the saved coins.
class CostUpgradeData : public UpgradeData {
    RTTR_ENABLE(UpgradeData)

public:
    int32_t Cost = 0;

    bool CanUpgrade() override { return Enough(); }
    // Takes Cost from the saved coins (nothing to take without a record, where only a free
    // upgrade can be reached).
    void Upgrade() override;
    // The saved coins (0 without a record) are at least Cost.
    virtual bool Enough();

protected:
    CostUpgradeData() = default;
};
