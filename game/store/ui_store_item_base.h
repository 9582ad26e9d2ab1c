#pragma once
// A cell of a store window: shows one entry's pictures, lock and ownership state and offers its
// actions (the cell template's buttons call them). The rewarded actions go through SDKUtil.
#include <memory>

#include "game/core/game_entity.h"
#include "game/store/sdk_util.h"
#include "game/store/store_data.h"
#include "game/ui/ui_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace StoreDetail {
// Sets the object of a widget or object active; nothing for an unset one.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
void SetActive(const Engine::Ref<Engine::Button>& button, bool active);
void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Sprite>& sprite);
// Refresh of the UI controller's current window, when there is one.
void RefreshCurrentWindow();
}  // namespace StoreDetail

template <typename TData>
class UIStoreItemBase : public GameEntity<> {
public:
    std::shared_ptr<TData> Data;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Image> UnGetIcon;
    Engine::Ref<Engine::SceneObject> Locked;
    Engine::Ref<Engine::SceneObject> UnBuy;
    Engine::Ref<Engine::SceneObject> Highlight;
    Engine::Ref<Engine::SceneObject> SelectState;
    Engine::Ref<Engine::Button> UnlockBtn;
    Engine::Ref<Engine::Button> RewardUnlockBtn;
    Engine::Ref<Engine::Button> BuyBtn;
    Engine::Ref<Engine::Button> RewardBuyBtn;

    virtual Engine::String SaveKey() const { return StoreDetail::StoreName(rttr::type::get<TData>()); }
    virtual void Init(std::shared_ptr<TData> data) { Data = std::move(data); }

    // Each step on an unset member is skipped; readiness is asked (and reported) only for the
    // states whose reward button can show.
    virtual void Refresh() {
        using StoreDetail::SetActive;
        const bool unlocked = Data->IsUnLock->Value();
        const bool bought = Data->IsBuy->Value();
        SetActive(Highlight, false);
        SetActive(SelectState, Data->IsSelected());
        StoreDetail::SetSprite(Icon, Data->Icon);
        StoreDetail::SetSprite(UnGetIcon, Data->UnGetIcon);
        SetActive(Locked, !unlocked);
        SetActive(UnBuy, !bought);
        SetActive(UnlockBtn, !unlocked);
        if (RewardUnlockBtn) SetActive(RewardUnlockBtn, !unlocked && SDKUtil::IsRewardVideoReady(SaveKey()));
        SetActive(BuyBtn, unlocked && !bought);
        if (RewardBuyBtn) SetActive(RewardBuyBtn, unlocked && !bought && SDKUtil::IsRewardVideoReady(SaveKey()));
    }

    // A bought entry becomes the store's selection and the current window redraws.
    virtual void Select() {
        if (!Data->IsBuy->Value()) return;
        Data->Select();
        StoreDetail::RefreshCurrentWindow();
    }
    virtual void Unlock() {
        if (Data->Unlock()) Select();
    }
    virtual void Buy() {
        if (Data->Buy(true)) Select();
    }
    virtual void RewardUnlock() {
        SDKUtil::RewardVideo(Engine::String("Unlock ") + SaveKey(), Rewarded([](TData& data) { return data.Unlock(); }));
    }
    virtual void RewardBuy() {
        SDKUtil::RewardVideo(Engine::String("Buy ") + SaveKey(), Rewarded([](TData& data) { return data.Buy(false); }));
    }

private:
    // After the video: the entry's operation, then Select() when the cell still shows that entry
    // (a pooled cell may show another one by then).
    template <typename Op>
    SDKUtil::Action Rewarded(Op op) {
        return [self = Engine::Ref<UIStoreItemBase>(this), data = Data, op] {
            if (op(*data) && self && self->Data == data) self->Select();
        };
    }
};
