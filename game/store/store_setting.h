#pragma once
// A store: a settings asset listing its entries, prices and unlock values, with its selection,
// unlock candidate, unlock progress and coin-purchase count kept in saved integers. Loaded and
// initialised once, on first use (SettingBase<TSetting>::Ins). Main thread only.
#include <memory>
#include <vector>

#include "framework/extension/ilist_extension.h"
#include "game/core/setting_base.h"
#include "game/store/i_store_setting.h"
#include "game/store/store_coins.h"
#include "game/store/store_data.h"

template <typename TSetting, typename TStoreData>
class StoreSetting : public SettingBase<TSetting>, public IStoreSetting<TStoreData> {
public:
    using Entry = std::shared_ptr<TStoreData>;
    using sInt = Veko::Data::Persistent::sInt;

    std::vector<Entry> Datas;  // editor
    std::shared_ptr<sInt> SaveSelectIndex;
    std::shared_ptr<sInt> SaveUnlockProgress;
    std::shared_ptr<sInt> SaveUnlockIndex;
    std::shared_ptr<sInt> SaveBuyCount;

    void Init() override {
        SettingBase<TSetting>::Init();
        const Engine::String key = SaveKey();
        SaveSelectIndex = std::make_shared<sInt>(key + "_SelectIndex", 0);
        SaveUnlockProgress = std::make_shared<sInt>(key + "_UnlockProgress", 0);
        SaveUnlockIndex = std::make_shared<sInt>(key + "_UnlockIndex", -1);
        SaveBuyCount = std::make_shared<sInt>(key + "_BuyCount", 0);
        for (size_t i = 0; i < Datas.size(); ++i) {
            Datas[i]->Setting = this;
            Datas[i]->ID = static_cast<int32_t>(i);
            Datas[i]->Init();
        }
        if (UnlockIndex() < 0) PreNextUnlock();
    }

    Engine::String SaveKey() const override { return StoreDetail::StoreName(rttr::type::get<TStoreData>()); }
    // Null for a negative index; ArgumentOutOfRangeException past the list.
    Entry CurrentSelectData() const override { return EntryAt(SelectIndex(), "SelectIndex"); }
    Entry CurrentUnlockData() const override { return EntryAt(UnlockIndex(), "UnlockIndex"); }
    bool ExistLockData() const override {
        const Entry data = CurrentUnlockData();
        return data && !data->IsUnLock->Value();
    }
    bool CanUnlock() const override {
        const Entry data = CurrentUnlockData();
        return data && data->CanUnlock();
    }
    bool ExistNeedShow() const override {
        for (const Entry& data : Datas)
            if (data->NeedShow()) return true;
        return false;
    }
    int32_t SelectIndex() const override { return SaveSelectIndex->Value(); }
    void SelectIndex(int32_t value) override { SaveSelectIndex->Value(value); }
    int32_t UnlockIndex() const override { return SaveUnlockIndex->Value(); }
    void UnlockIndex(int32_t value) override { SaveUnlockIndex->Value(value); }
    int32_t BuyCount() const override { return SaveBuyCount->Value(); }
    void BuyCount(int32_t value) override { SaveBuyCount->Value(value); }
    int32_t UnlockProgress() const override { return SaveUnlockProgress->Value(); }
    void UnlockProgress(int32_t value) override { SaveUnlockProgress->Value(value); }

    // A locked entry drawn at random becomes the candidate, its progress starting at 0; -1 when
    // every entry is unlocked.
    void PreNextUnlock() override {
        std::vector<Entry> locked;
        for (const Entry& data : Datas)
            if (!data->IsUnLock->Value()) locked.push_back(data);
        UnlockProgress(0);
        UnlockIndex(locked.empty() ? -1 : Veko::Extension::IListExtension::Random(locked)->ID);
    }

    // The price of the next coin purchase; -1 when no locked candidate is left.
    int32_t CurrentBuyCost() const {
        return ExistLockData() ? StoreDetail::At(this->Costs, BuyCount(), "Costs") : -1;
    }
    bool EnoughBuyCost() const { return StoreCoins::Saved() >= CurrentBuyCost(); }

protected:
    StoreSetting() = default;

private:
    Entry EntryAt(int32_t index, const char* what) const {
        if (index < 0) return nullptr;
        if (index >= static_cast<int32_t>(Datas.size())) {
            throw Engine::ArgumentOutOfRangeException(
                what, Engine::String(what) + " " + Engine::String(std::to_string(index)) + " is past the " +
                          Engine::String(std::to_string(Datas.size())) + " entries of " + SaveKey() + ".");
        }
        return Datas[static_cast<size_t>(index)];
    }
};
