#pragma once
// Trigger items placed in levels and lands: ItemBase<> is the base, ItemBase<TTarget> binds one
// target component type.
#include "game/core/game_entity.h"

template <typename... TTarget>
class ItemBase;

template <>
class ItemBase<> : public GameEntity<> {
public:
    virtual void Init() {}
    virtual void InitRenderer() {}
};

template <typename TTarget>
class ItemBase<TTarget> : public ItemBase<> {};
