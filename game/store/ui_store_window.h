#pragma once
// A store window: one cell per visible entry, rebuilt at every show, and a buy button that spends
// coins on a random locked entry picked by a highlight run over the locked cells.
#include <memory>
#include <string>
#include <vector>

#include "framework/extension/list_extension.h"
#include "game/store/i_store_setting.h"
#include "game/store/ui_store_item_base.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_window.h"
#include "platform/engine/routine.h"
#include "platform/engine/wait.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

template <typename TUI, typename TItem, typename TData>
class UiStoreWindow : public UiWindow<TUI> {
public:
    Engine::Ref<TItem> ItemTemplate;
    Engine::Ref<Engine::Transform> ItemTrans;
    Engine::Ref<Engine::Button> BtnBuy;
    Engine::Ref<Engine::Text> TextCost;
    float BuyAnimaInterval = 0.25f;
    std::vector<Engine::Ref<TItem>> ItemInsList;
    IStoreSetting<TData>* Setting = nullptr;  // left unset by the game

    // Activates the window, then rebuilds the cells from the visible entries and redraws.
    void Show(const UIArgs& args) override {
        UIWindow::Show(args);
        for (const auto& cell : ItemInsList) GameEntity<>::UIPool().DeSpawn(cell);
        ItemInsList.clear();
        for (const auto& entry : DataSources()) {
            if (!entry->Show) continue;
            Engine::Ref<TItem> cell = GameEntity<>::UIPool().Spawn(ItemTemplate, ItemTrans, Engine::Vector3::Zero());
            cell->Init(entry);
            ItemInsList.push_back(cell);
        }
        Refresh();
    }
    void Hide() override { UIWindow::Hide(); }

    // The cells, then the buy button: shown while an entry is locked, priced at the first locked
    // entry (every coin purchase of a store costs its current price) and enabled when the coins
    // reach it.
    void Refresh() override {
        for (const auto& cell : ItemInsList) cell->Refresh();
        std::vector<std::shared_ptr<TData>> locked;
        for (const auto& entry : DataSources())
            if (!entry->IsUnLock->Value()) locked.push_back(entry);
        BtnBuy->SceneObject()->SetActive(!locked.empty());
        if (locked.empty()) return;
        TextCost->SetText(Engine::String(std::to_string(locked.front()->Cost())));
        BtnBuy->Enabled(locked.front()->IsCoinEnough());
    }

    // The ready window comes back on top (closing the windows above it).
    void Back() override { UIController::Ins->template ShowWindow<UIReady>(); }

    virtual std::vector<std::shared_ptr<TData>> DataSources() const = 0;

    // BtnBuy's action: the highlight run, then the last highlighted entry is unlocked, paid and
    // selected. It runs on the window, so hiding the window ends it; nothing is spent before its
    // last step.
    void Buy() {
        if (!BtnBuy->SceneObject()->ActiveSelf() || !BtnBuy->Enabled()) return;
        this->StartRoutine(BuyRoutine());
    }

private:
    Engine::Routine BuyRoutine() {
        BtnBuy->SceneObject()->SetActive(false);
        const float interval = BuyAnimaInterval;
        std::vector<Engine::Ref<TItem>> candidates;
        for (const auto& cell : ItemInsList)
            if (!cell->Data->IsUnLock->Value()) candidates.push_back(cell);
        if (candidates.empty()) co_return;
        std::vector<Engine::Ref<TItem>> sequence;
        for (int pass = 0; pass < 2; ++pass) {
            Veko::Extension::ListExtension::RandSort(candidates);
            sequence.insert(sequence.end(), candidates.begin(), candidates.end());
        }
        for (const auto& cell : sequence) {
            StoreDetail::SetActive(cell->Highlight, true);
            co_yield Engine::Wait::Seconds(interval);
            StoreDetail::SetActive(cell->Highlight, false);
        }
        const Engine::Ref<TItem> winner = sequence.back();
        winner->Data->Unlock();
        winner->Data->Buy(true);
        winner->Select();
        Refresh();
    }
};
