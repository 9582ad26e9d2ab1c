#pragma once
// One loaded upgrade table: its rows in table order, the rows by ID, and the upgrade's level,
// saved under the row class's name (level L: row L - 1 is the current one). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include <rttr/type.h>

#include "framework/data/persistent/saved_values.h"
#include "game/store/upgrade_data.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

namespace UpgradeDetail {
// The class's registered name after its last dot.
Engine::String RowName(const rttr::type& rowType);
// Stores the save record once a paid upgrade has taken its coins, so the coins and the new
// level reach storage together.
void SavePaidUpgrade(UpgradeData& row);
[[noreturn]] void ThrowNoRow(const rttr::type& rowType, int32_t index, int32_t count);
[[noreturn]] void ThrowNoID(const rttr::type& rowType, int32_t id);
[[noreturn]] void ThrowDuplicateID(const rttr::type& rowType, int32_t id);
}  // namespace UpgradeDetail

template <typename... T>
class UpgradeInfo;

template <>
class UpgradeInfo<> {
public:
    virtual ~UpgradeInfo() = default;
    virtual void Init() {}
};

template <typename T>
class UpgradeInfo<T> : public UpgradeInfo<> {
public:
    using Row = std::shared_ptr<T>;
    using RowList = std::shared_ptr<std::vector<Row>>;
    using Predicate = std::function<bool(const Row&)>;

    RowList DataList = std::make_shared<std::vector<Row>>();
    Engine::Dictionary<int32_t, Row> DataDic;
    Veko::Data::Persistent::sInt Level{UpgradeDetail::RowName(rttr::type::get<T>()), 1};

    // DataDic from ID to row; two rows with one ID are an ArgumentException.
    void Init() override {
        DataDic = {};
        for (const Row& row : *DataList)
            if (!DataDic.TryAdd(row->ID, row)) UpgradeDetail::ThrowDuplicateID(rttr::type::get<T>(), row->ID);
    }

    int32_t Count() const { return static_cast<int32_t>(DataList->size()); }

    // The row with that ID; KeyNotFoundException when there is none.
    const Row& operator[](int32_t id) const {
        const Row* found = DataDic.Find(id);
        if (found == nullptr) UpgradeDetail::ThrowNoID(rttr::type::get<T>(), id);
        return *found;
    }

    // The row at index, clamped to the first and last rows (an empty table has none to give).
    const Row& GetData(int32_t index) const {
        const int32_t count = Count();
        return At(index < 0 ? 0 : (index < count ? index : count - 1));
    }
    // The first row the predicate accepts, or null.
    Row GetData(const Predicate& predicate) const {
        for (const Row& row : *DataList)
            if (predicate(row)) return row;
        return nullptr;
    }
    // DataList itself for a null predicate, else a new list of the accepted rows.
    RowList GetDatas(const Predicate& predicate) const {
        if (!predicate) return DataList;
        auto found = std::make_shared<std::vector<Row>>();
        for (const Row& row : *DataList)
            if (predicate(row)) found->push_back(row);
        return found;
    }

    // The row of the current level; ArgumentOutOfRangeException for a level without a row.
    const Row& Current() const { return At(Level.Value() - 1); }
    bool IsMaxLevel() const { return Level.Value() >= Count(); }
    bool CanUpgrade() const { return Level.Value() < Count() && Current()->CanUpgrade(); }

    // Pays the current row's upgrade and raises the level; false at the top or when the row
    // refuses.
    bool Upgrade() {
        if (IsMaxLevel()) return false;
        const Row row = Current();
        if (!row->CanUpgrade()) return false;
        row->Upgrade();
        Level.Value(Level.Value() + 1);
        UpgradeDetail::SavePaidUpgrade(*row);
        return true;
    }

private:
    const Row& At(int32_t index) const {
        if (index < 0 || index >= Count()) UpgradeDetail::ThrowNoRow(rttr::type::get<T>(), index, Count());
        return (*DataList)[static_cast<size_t>(index)];
    }
};
