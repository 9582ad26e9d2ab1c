#pragma once
// Builds engine objects from the JSON of an asset. Engine sources only (Resources and the scene
// loader); users go through Resources.
//
// Template ("$type": "SceneObject") and scene ("$type": "Scene", "Objects": [...]) files hold object
// trees; each object:
//   "Name" text, "Active" bool, "Layer" number or layer name, "Tag" text,
//   "Position" / "EulerAngles" / "Scale" [x, y, z] (local), "Rotation" [x, y, z, w] (local),
//   "Components" [ { "$type": registered component name, "<Field>": value, ... } ],
//   "Children" [ objects ].
// Data-asset files: { "$type": registered data-asset name, "<Field>": value, ... }.
// Field values: numbers, bools, texts; enumerations by number (or member name); vectors,
// quaternions and rectangles as number lists; colours as [r, g, b(, a)] floats; layer masks as
// lists of layer names; curves as key lists ([time, value(, inTangent, outTangent)] or key
// objects) or { "Keys": [...], "PreWrapMode": n, "PostWrapMode": n }; gradients as
// { "ColorKeys": [[r, g, b, time] or {"Color", "Time"}], "AlphaKeys": [[alpha, time] or {"Alpha",
// "Time"}], "Mode": n or name }; lists as lists; registered classes as objects of their fields;
// held objects (std::shared_ptr of a held class, held_class.h) as null or objects of their fields,
// with "$type" naming a derived class (an object already held of that class is filled in place);
// references as null, { "$ref": "relative/path" } to an object of the same file (optionally with
// "$component": type name), or { "$asset": "resource/path" }. A field registered on a base class
// (component or data asset) is found for every derived class.
// A reference path walks from the object that holds the field: names go down to the first child
// of that name, ".." goes up (above a top-level object are the file's top-level objects), a
// leading "/" starts at the file's top level.
//
// Every problem is logged as: Asset "<path>", field "<where>": <what>, and that value is left out.
#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/engine/scene.h"
#include "platform/lang/string.h"

namespace Engine {

class SceneObject;

namespace Detail {

class AssetLoader {
public:
    // A template outside every scene, or empty when the text is not a template.
    static Ref<SceneObject> LoadTemplate(const String& path, std::string_view json);
    // A data asset of the class the file names, or empty.
    static Ref<DataAsset> LoadDataAsset(const String& path, std::string_view json);
    // A data asset, or an object of a registered asset type (RegisterAssetType), or empty.
    static Ref<Object> LoadAsset(const String& path, std::string_view json);
    // Builds the scene's objects while the scene loader runs; false when the text is not a scene.
    static bool BuildScene(const String& path, std::string_view json, Scene scene);

    enum class FileKind {
        NotJson,
        Template,
        Scene,
        Data,
        UnknownData,  // a "$type" that names no registered class
        OtherJson,
    };
    // What a JSON asset holds, from its "$type".
    static FileKind Sniff(std::string_view json);
};

}  // namespace Detail
}  // namespace Engine
