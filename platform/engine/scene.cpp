/*
 * Answers questions about a scene by looking its handle up in the world on each call, so a Scene
 * holds no pointer that could dangle. When the lookup finds nothing, the getters return an empty
 * string, false, 0 or an empty list instead of throwing.
 */
#include "platform/engine/scene.h"

#include "platform/engine/detail/world.h"

namespace Engine {

namespace {
Detail::SceneData* Data(int32_t handle) {
    return handle == 0 ? nullptr : Detail::World::Get().FindScene(handle);
}
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }

String Scene::Name() const {
    const Detail::SceneData* s = Data(handle_);
    return s != nullptr ? s->Name : String::Empty();
}

String Scene::Path() const {
    const Detail::SceneData* s = Data(handle_);
    return s != nullptr ? s->Path : String::Empty();
}

bool Scene::IsLoaded() const {
    const Detail::SceneData* s = Data(handle_);
    return s != nullptr && s->Loaded;
}

int32_t Scene::RootCount() const {
    const Detail::SceneData* s = Data(handle_);
    return s != nullptr ? static_cast<int32_t>(s->Roots.size()) : 0;
}

// Returns a copy, so a caller may add or destroy roots while looping over it.
std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
    std::vector<Ref<SceneObject>> out;
    if (const Detail::SceneData* s = Data(handle_)) out.assign(s->Roots.begin(), s->Roots.end());
    return out;
}

}  // namespace Engine
