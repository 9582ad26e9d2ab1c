#pragma once
// An ad placement (banner, interstitial or rewarded video) with its sources: the first ready
// source shows. ADLocationBase<> is the abstract location; ADLocationBase<TSource> builds its
// sources of that class from a settings row.
#include <memory>
#include <vector>

#include "services/ad/ad_setting.h"
#include "services/ad/ad_source_base.h"

template <>
class ADLocationBase<> {
public:
    virtual ~ADLocationBase() = default;

    Engine::String Key;
    std::vector<std::shared_ptr<ADSourceBase>> Sources;

    Engine::Event<void(bool)> OnInited;
    Engine::Event<void(bool)> OnLoaded;
    Engine::Event<void()> OnShowed;
    Engine::Event<void()> OnClosed;
    Engine::Event<void(bool)> OnResult;

    // The current source's Type; None while no source is ready.
    ADLocationType Type() {
        auto current = CurrentSource();
        return current ? current->Type() : ADLocationType::None;
    }

    virtual bool IsReady() = 0;
    virtual bool IsShowing() = 0;
    virtual std::shared_ptr<ADSourceBase> CurrentSource() = 0;
    virtual void Init(const ADArgs& args) = 0;
    virtual void Load(ADBoolCallback onDone) = 0;
    virtual void Show(ADBoolCallback onDone) = 0;
    virtual void Close() = 0;
};

template <typename TSource>
class ADLocationBase<TSource> : public ADLocationBase<> {
public:
    // The first source, in Sources order, that is ready; null when none is.
    std::shared_ptr<ADSourceBase> CurrentSource() override {
        for (const auto& source : Sources)
            if (source->IsReady()) return source;
        return nullptr;
    }
    bool IsReady() override { return CurrentSource() != nullptr; }
    bool IsShowing() override {
        for (const auto& source : Sources)
            if (source->IsShowing) return true;
        return false;
    }

    // args[0]: the ADLocationParam row; one source per unit ID, IDs counted from 1.
    void Init(const ADArgs& args) override {
        const ADLocationParam* row = ADArg<ADLocationParam>(args);
        if (!row) return;
        Key = row->Key;
        Sources.clear();
        int32_t id = 1;
        for (const Engine::String& unitId : row->IDs) {
            std::shared_ptr<ADSourceBase> source = std::make_shared<TSource>();
            source->Location = this;
            source->ID = id++;
            Forward(*source);
            source->Init(ADArgs{rttr::variant(unitId)});
            Sources.push_back(std::move(source));
        }
    }

    void Load(ADBoolCallback onDone) override {
        for (const auto& source : std::vector(Sources)) source->Load(onDone);
    }

    // The current source shows; with none ready every source loads, and each successful load
    // shows the then-current one (so onDone may be answered more than once).
    void Show(ADBoolCallback onDone) override {
        if (auto current = CurrentSource()) {
            current->Show(std::move(onDone));
            return;
        }
        Load([this, onDone](bool loaded) {
            if (!loaded) return;
            if (auto current = CurrentSource()) current->Show(onDone);
        });
    }

    void Close() override {
        if (auto current = CurrentSource()) current->Close();
    }

private:
    // The source's events raise the location's, with the same argument.
    void Forward(ADSourceBase& source) {
        using BoolHandler = Engine::Event<void(bool)>::Handler;
        using VoidHandler = Engine::Event<void()>::Handler;
        source.OnInited += BoolHandler::FromLambda(&OnInited, [this](bool b) { OnInited(b); });
        source.OnLoaded += BoolHandler::FromLambda(&OnLoaded, [this](bool b) { OnLoaded(b); });
        source.OnShowed += VoidHandler::FromLambda(&OnShowed, [this] { OnShowed(); });
        source.OnCloseed += VoidHandler::FromLambda(&OnClosed, [this] { OnClosed(); });
        source.OnResult += BoolHandler::FromLambda(&OnResult, [this](bool b) { OnResult(b); });
    }
};
