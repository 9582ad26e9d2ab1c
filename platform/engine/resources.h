#pragma once
// Assets by resource path: a path under the asset root without extension ("Setting/GeneralSetting",
// "Level/Level_01"). Kinds:
//   TextAsset          ".txt", ".json", ".csv" or ".bytes", read as they are
//   SceneObject        a template (".json" with "$type": "SceneObject"): an inactive tree outside
//                      every scene, ready for Object::Instantiate
//   a Component class  the component of that class on a template's root object
//   a DataAsset class  ".json" with "$type" naming a registered data-asset class
// A load gives an empty Ref when there is no such asset (or it is not of the asked kind); problems
// inside an asset are logged with its path and the field, and loading goes on without that value.
// Loaded assets are cached until UnloadUnusedAssets finds them unused. Main thread only.
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/text_asset.h"

namespace Engine {

class SceneObject;

class Resources {
public:
    enum class Kind { Any, Text, Template, Data };

    template <typename T>
    static Ref<T> Load(const String& path) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return LoadComponent(path, &Matches<T>).template As<T>();
        } else {
            return LoadObject(path, KindOf<T>(), &Matches<T>).template As<T>();
        }
    }
    static Ref<Object> Load(const String& path) { return LoadObject(path, Kind::Any, nullptr); }

    // Every asset of the kind under the folder and its subfolders, in path order ("" is the root).
    template <typename T>
    static std::vector<Ref<T>> LoadAll(const String& folder) {
        std::vector<Ref<T>> out;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (const String& path : AssetPaths(folder, Kind::Template))
                if (auto c = LoadComponent(path, &Matches<T>).template As<T>()) out.push_back(c);
        } else {
            for (const String& path : AssetPaths(folder, KindOf<T>()))
                if (auto o = LoadObject(path, KindOf<T>(), &Matches<T>).template As<T>()) out.push_back(o);
        }
        return out;
    }

    // An asset made in code, found by Load before the files (tests, tools). Null unregisters.
    static void Register(const String& path, const Ref<Object>& asset);
    // Destroys loaded assets that nothing outside the cache refers to any more.
    static void UnloadUnusedAssets();
    // Forgets registered assets and destroys every loaded one (between tests).
    static void Clear();

    // Installs the scene loader that builds scenes from JSON assets ("$type": "Scene") found at
    // the scene's name, or at "Scenes/" followed by it.
    static void InstallSceneLoader();

    // Non-template core of Load and LoadAll. `match` tells whether an object is of the asked type.
    static Ref<Object> LoadObject(const String& path, Kind kind, bool (*match)(const Object&));
    // The first component on a template's root that `match` accepts.
    static Ref<Component> LoadComponent(const String& path, bool (*match)(const Object&));
    // Resource paths (without extension) of the assets of a kind under a folder, registered ones
    // included, sorted and without repeats.
    static std::vector<String> AssetPaths(const String& folder, Kind kind);

private:
    template <typename T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, TextAsset>) return Kind::Text;
        else if constexpr (std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>) return Kind::Template;
        else if constexpr (std::is_base_of_v<DataAsset, T>) return Kind::Data;
        else return Kind::Any;
    }
    template <typename T>
    static bool Matches(const Object& o) {
        return dynamic_cast<const T*>(&o) != nullptr;
    }
};

}  // namespace Engine
