#pragma once
// One entry of a store: its pictures, its editor flags and its three saved flags (unlocked,
// bought, seen), under keys made of the store's name and the entry's index. Unlocking, selecting
// and buying report analytics events. Main thread only.
#include <cstdint>
#include <memory>

#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include "framework/data/persistent/saved_values.h"
#include "game/store/i_store_setting.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"

enum class UnlockMode : int32_t {
    FixedValue = 0,
    ChangeValue = 1,
};

namespace StoreDetail {
// The class's registered name with every "Data" removed ("AvatarData" -> "Avatar").
Engine::String StoreName(const rttr::type& type);
// list[index], or ArgumentOutOfRangeException naming what was read.
int32_t At(const std::vector<int32_t>& list, int32_t index, const char* what);
}  // namespace StoreDetail

class StoreData {
    RTTR_ENABLE()

public:
    virtual ~StoreData() = default;

    int32_t ID = 0;                       // position in the store's list, set by the store
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Ref<Engine::Sprite> UnGetIcon;
    bool PreUnlock = false;
    bool PreBuy = false;
    bool Show = true;
    IStoreSetting<>* Setting = nullptr;  // the owning store (lives for the run), set by the store
    std::shared_ptr<Veko::Data::Persistent::sBool> IsUnLock;
    std::shared_ptr<Veko::Data::Persistent::sBool> IsBuy;
    std::shared_ptr<Veko::Data::Persistent::sBool> IsShow;

    virtual int32_t Cost() const = 0;
    virtual ::UnlockMode UnlockMode() const = 0;
    virtual int32_t UnlockValue() const = 0;
    virtual Engine::String SaveKey() const;
    // The three flags, in the order unlock, buy, show.
    virtual void Init();
    // False when already unlocked; else "Unlock <store> <ID>", the flag, the next candidate.
    virtual bool Unlock();
    // Nothing when selected; else "Select <store> <ID>", the store's selection, the seen flag.
    virtual void Select();
    // False when already bought, or (needCost) when the coins are short: then Cost is paid and
    // the buy count raised. "Buy <store> <ID>" and the flag follow; a paid purchase then stores
    // the record, so flag, counter and coins reach storage together.
    virtual bool Buy(bool needCost);

    bool CanUnlock() const;
    bool IsSelected() const;
    bool IsCoinEnough() const;
    bool NeedShow() const;

protected:
    StoreData() = default;
    // The owning store; InvalidOperationException before the store has initialised the entry.
    IStoreSetting<>& Store() const;
    // The saved flags; InvalidOperationException before Init.
    const Veko::Data::Persistent::sBool& Flag(const std::shared_ptr<Veko::Data::Persistent::sBool>& flag) const;
};
