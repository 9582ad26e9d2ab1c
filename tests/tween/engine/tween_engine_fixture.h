#pragma once
// A clean, playing engine per test, with a fresh tween manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "tests/tween/engine/tween_test_support.h"
#include "tween/engine/pool.h"
#include "tween/engine/swoop_manager.h"
#include "tween/facade/swoop_create.h"

namespace TweenTests {

class TweenEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Engine::Host::Step(0.02f);  // playing from here on
    }
    void TearDown() override {
        Engine::Host::Reset();
        Engine::SceneManager::SetSceneLoader(nullptr);
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
    }

    // A pooled tweener of a fresh pooled data, on target.
    template <class T>
    static std::shared_ptr<T> Made(const Engine::Ref<typename T::TargetType>& target) {
        auto tweener = Veko::Mirel::Swoop::Create<T>();
        tweener->Target = target;
        return tweener;
    }
    // A transform at localAt under a parent at parentAt.
    static Engine::Ref<Engine::Transform> ChildTransform(Engine::Vector3 parentAt, Engine::Vector3 localAt) {
        auto parent = Engine::SceneObject::Create("Parent");
        parent->TransformRef().Position(parentAt);
        auto child = Engine::SceneObject::Create("Child");
        child->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&parent->TransformRef()));
        child->TransformRef().LocalPosition(localAt);
        return Engine::Ref<Engine::Transform>(&child->TransformRef());
    }

    // A pooled data with one pooled recording tweener, as the facade makes them.
    static std::shared_ptr<Veko::Mirel::TweenData> Pooled(std::shared_ptr<RecordingTweener>* tweener = nullptr) {
        using namespace Veko::Mirel;
        auto data = Pool::Spawn<TweenData>();
        data->Reset();
        data->ControlMode = TweenControlMode::TweenManager;
        auto t = Pool::Spawn<RecordingTweener>();
        t->Reset();
        t->Samples.clear();
        data->AddTweener(t);
        if (tweener) *tweener = t;
        return data;
    }
    static bool Parked(const std::shared_ptr<Veko::Mirel::TweenData>& data) {
        for (const auto& v : Veko::Mirel::Pool::GetPoolList<Veko::Mirel::TweenData>().DeSpawnList())
            if (Engine::Boxed::Unbox<std::shared_ptr<Veko::Mirel::TweenData>>(v) == data) return true;
        return false;
    }
};

}  // namespace TweenTests
