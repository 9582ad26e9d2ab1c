/*
 * Carries one store entry through unlocking, buying and selecting. Init must run first, as it
 * creates the saved flags, and the owning store must have set Setting and ID. Prices, counters and
 * the selection live in that store and are reached through Store(), while coins go through
 * StoreCoins.
 */
#include "game/store/store_data.h"

#include <string>

#include "game/store/store_coins.h"
#include "platform/lang/exceptions.h"
#include "services/analysis/analysis_manager.h"

namespace StoreDetail {

Engine::String StoreName(const rttr::type& type) {
    std::string name = type.get_name().to_string();
    // Keeps what follows the last dot: "Shop.AvatarData" becomes "AvatarData", then "Avatar".
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    return Engine::String(name).Replace("Data", "");
}

int32_t At(const std::vector<int32_t>& list, int32_t index, const char* what) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        throw Engine::ArgumentOutOfRangeException(
            "index", Engine::String(what) + " has no entry " + Engine::String(std::to_string(index)) + " (" +
                         Engine::String(std::to_string(list.size())) + " entries).");
    }
    return list[static_cast<size_t>(index)];
}

}  // namespace StoreDetail

namespace {
using Veko::Data::Persistent::sBool;

void Report(const char* what, const StoreData& data) {
    AnalysisManager::Instance()->Event(Engine::String(what) + " " + data.SaveKey() + " " +
                                       Engine::String(std::to_string(data.ID)));
}
}  // namespace

Engine::String StoreData::SaveKey() const { return StoreDetail::StoreName(rttr::type::get(*this)); }

void StoreData::Init() {
    // The key joins store name and list position, as in "Avatar_2_Buy", so reordering the list or
    // renaming the class attaches saved flags to other entries or loses them.
    const Engine::String key = SaveKey() + "_" + Engine::String(std::to_string(ID));
    IsUnLock = std::make_shared<sBool>(key + "_Unlock", PreUnlock);
    IsBuy = std::make_shared<sBool>(key + "_Buy", PreBuy);
    // Created last because its default reads the other two: an entry owned from the start counts
    // as seen and is not announced as new.
    IsShow = std::make_shared<sBool>(key + "_Show", IsUnLock->Value() && IsBuy->Value());
}

bool StoreData::Unlock() {
    if (Flag(IsUnLock)) return false;
    Report("Unlock", *this);
    IsUnLock->Value(true);
    // Follows the flag, so the choice of the next candidate already finds this entry unlocked.
    Store().PreNextUnlock();
    return true;
}

void StoreData::Select() {
    if (Store().SelectIndex() == ID) return;
    Report("Select", *this);
    Store().SelectIndex(ID);
    if (!Flag(IsShow)) IsShow->Value(true);
}

bool StoreData::Buy(bool needCost) {
    if (Flag(IsBuy)) return false;
    if (needCost) {
        if (!IsCoinEnough()) return false;
        // Paid before the count goes up, because Cost reads the list at BuyCount: at count 2 the
        // buyer pays Costs[2], and only then does the count become 3. A free purchase leaves the
        // count, and so the next price, alone.
        StoreCoins::Pay(Cost());
        Store().BuyCount(Store().BuyCount() + 1);
    }
    Report("Buy", *this);
    IsBuy->Value(true);
    if (needCost) StoreCoins::SaveRecord();
    return true;
}

bool StoreData::CanUnlock() const { return Store().UnlockProgress() >= 100; }
bool StoreData::IsSelected() const { return Store().SelectIndex() == ID; }
bool StoreData::IsCoinEnough() const { return StoreCoins::Saved() >= Cost(); }
// True for an owned entry that has not been seen; Select ends this by setting IsShow.
bool StoreData::NeedShow() const { return Flag(IsUnLock) && Flag(IsBuy) && !Flag(IsShow); }

IStoreSetting<>& StoreData::Store() const {
    if (Setting == nullptr) {
        throw Engine::InvalidOperationException(SaveKey() + " entry " + Engine::String(std::to_string(ID)) +
                                                " has no store: its store has not initialised it.");
    }
    return *Setting;
}

// Callers go through this check before they write to the same flag pointer, so a missing Init ends
// in this exception and not in a null access.
const sBool& StoreData::Flag(const std::shared_ptr<sBool>& flag) const {
    if (!flag) {
        throw Engine::InvalidOperationException(SaveKey() + " entry " + Engine::String(std::to_string(ID)) +
                                                " has no saved flags before Init.");
    }
    return *flag;
}
