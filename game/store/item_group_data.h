#pragma once
// Stand-in: an item group's templates as the items read them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"

class ItemGroupData {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Templates;

    // Null without templates, the last one past the end.
    Engine::Ref<Engine::SceneObject> operator[](int32_t index) const {
        if (index < 0) throw Engine::ArgumentOutOfRangeException(Engine::String("index"));
        if (Templates.empty()) return nullptr;
        return Templates[std::min(static_cast<size_t>(index), Templates.size() - 1)];
    }
};
