#pragma once
// Loads the upgrade tables: "Config/" + the row class's name, comma-separated text, one row per
// line, the first line naming the row's fields. One table per row class for the whole run (the
// cache outlives scene loads). Loading failures are not caught: they reach the caller of GetInfo.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/store/upgrade_info.h"
#include "platform/lang/collections.h"

namespace UpgradeDetail {
// A new default row: the object and the instance its fields are set through.
struct NewRow {
    std::shared_ptr<UpgradeData> Row;
    rttr::instance Fields;
};
// The rows of the table at path for that row class, parsed as the class's header says.
std::vector<std::shared_ptr<UpgradeData>> ParseTable(const rttr::type& rowType, const Engine::String& path,
                                                     const std::function<NewRow()>& make);
}  // namespace UpgradeDetail

class UpgradeManager : public GameEntity<UpgradeManager> {
public:
    using InfoMap = Engine::Dictionary<std::type_index, std::shared_ptr<UpgradeInfo<>>>;

    // The loaded tables by row class; made once per run, never cleared (ResetConfigDic: tests).
    static InfoMap& ConfigDic();
    static void ResetConfigDic();

    // The cached table of T, loaded on the first call.
    template <typename T>
    static std::shared_ptr<UpgradeInfo<T>> GetInfo() {
        const std::type_index key(typeid(T));
        if (const auto* found = ConfigDic().Find(key)) return std::static_pointer_cast<UpgradeInfo<T>>(*found);
        std::shared_ptr<UpgradeInfo<T>> info = Load<T>();
        ConfigDic().Add(key, info);
        return info;
    }

    // Parses the table of T from "Config/" + T's name.
    template <typename T>
    static std::shared_ptr<UpgradeInfo<T>> Load() {
        static_assert(std::is_base_of_v<UpgradeData, T>, "an upgrade row derives from UpgradeData");
        const rttr::type rowType = rttr::type::get<T>();
        auto rows = UpgradeDetail::ParseTable(rowType, Engine::String("Config/") + UpgradeDetail::RowName(rowType), [] {
            auto row = std::make_shared<T>();
            T& fields = *row;
            return UpgradeDetail::NewRow{row, rttr::instance(fields)};
        });
        auto info = std::make_shared<UpgradeInfo<T>>();
        for (auto& row : rows) info->DataList->push_back(std::static_pointer_cast<T>(row));
        info->Init();
        return info;
    }

    template <typename T>
    static std::shared_ptr<T> GetData(int32_t index) {
        return GetInfo<T>()->GetData(index);
    }
    template <typename T>
    static std::shared_ptr<T> GetData(const typename UpgradeInfo<T>::Predicate& predicate) {
        return GetInfo<T>()->GetData(predicate);
    }
    template <typename T>
    static typename UpgradeInfo<T>::RowList GetDatas(const typename UpgradeInfo<T>::Predicate& predicate) {
        return GetInfo<T>()->GetDatas(predicate);
    }
};
