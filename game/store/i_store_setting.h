#pragma once
// What a store offers its entries and windows. IStoreSetting<> carries what the entries read
// (the counters, the price and unlock lists, the next unlock candidate); IStoreSetting<TStoreData>
// adds the typed entry accessors.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lang/string.h"

template <typename... T>
class IStoreSetting;

template <>
class IStoreSetting<> {
public:
    virtual ~IStoreSetting() = default;

    // Editor: the price of the next coin purchase, indexed by BuyCount; the unlock values.
    std::vector<int32_t> Costs;
    std::vector<int32_t> UnlockValues;

    virtual Engine::String SaveKey() const = 0;
    virtual bool ExistLockData() const = 0;
    virtual bool CanUnlock() const = 0;
    virtual bool ExistNeedShow() const = 0;
    virtual int32_t SelectIndex() const = 0;
    virtual void SelectIndex(int32_t value) = 0;
    virtual int32_t UnlockIndex() const = 0;
    virtual void UnlockIndex(int32_t value) = 0;
    virtual int32_t BuyCount() const = 0;
    virtual void BuyCount(int32_t value) = 0;
    virtual int32_t UnlockProgress() const = 0;
    virtual void UnlockProgress(int32_t value) = 0;
    virtual void PreNextUnlock() = 0;
};

template <typename TStoreData>
class IStoreSetting<TStoreData> : public IStoreSetting<> {
public:
    virtual std::shared_ptr<TStoreData> CurrentSelectData() const = 0;
    virtual std::shared_ptr<TStoreData> CurrentUnlockData() const = 0;
};
