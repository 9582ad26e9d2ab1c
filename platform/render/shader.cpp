/*
 * Resolves shaders by name and gives property names their integer ids. Find looks in the table of
 * known shaders first and registers a built-in one the first time it is asked for; Register can
 * also add or replace shaders directly. Constructing a shader turns its property names into ids
 * through PropertyToID, so materials and shaders compare plain integers. The tables are
 * function-local statics without locking.
 */
#include "platform/render/shader.h"

#include <algorithm>
#include <string>
#include <unordered_map>


namespace Engine {
namespace {
// Two directions of one mapping: the name with id n sits at index n - 1 of Names. Entries are only
// ever appended, which keeps issued ids valid.
struct PropertyNames {
    std::unordered_map<std::u16string, int32_t> Ids;
    std::vector<String> Names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// Describes a shader that Find can create on demand.
struct BuiltIn {
    const char* Name;
    int32_t Queue;
    std::vector<const char*> Properties;
};
const std::vector<BuiltIn>& BuiltIns() {
    static const std::vector<BuiltIn> shaders = {
        {"Standard", 2000,
         {"_Color", "_MainTex", "_Cutoff", "_Glossiness", "_Metallic", "_BumpMap", "_EmissionColor", "_Mode",
          "_SrcBlend", "_DstBlend", "_ZWrite"}},
        {"Unlit/Color", 2000, {"_Color"}},
        {"Unlit/Texture", 2000, {"_MainTex"}},
        {"Unlit/Transparent", 3000, {"_MainTex"}},
        {"Sprites/Default", 3000, {"_MainTex", "_Color"}},
        {"UI/Default", 3000, {"_MainTex", "_Color"}},
        {"Particles/Standard Unlit", 3000, {"_MainTex", "_Color", "_EmissionColor"}},
        {"Skybox/Procedural", 1000, {"_Tint", "_Exposure", "_SkyTint", "_GroundColor"}},
    };
    return shaders;
}

std::unordered_map<std::u16string, Ref<Shader>>& Known() {
    static std::unordered_map<std::u16string, Ref<Shader>> known;
    return known;
}
}  // namespace

Shader::Shader(String name, int32_t renderQueue, std::vector<String> properties) : Object(std::move(name)), renderQueue_(renderQueue) {
    // Names not met before get their ids here, in the order given.
    for (const String& p : properties) properties_.push_back(PropertyToID(p));
}

Ref<Shader> Shader::Find(const String& name) {
    if (name.IsNull()) return Ref<Shader>();
    auto& known = Known();
    auto it = known.find(std::u16string(name.View()));
    // A known entry may hold a reference that has become empty; the search then goes on, and a
    // built-in shader is created afresh.
    if (it != known.end() && it->second) return it->second;
    for (const BuiltIn& b : BuiltIns()) {
        if (name == String(b.Name)) {
            std::vector<String> props(b.Properties.begin(), b.Properties.end());
            // Register stores the new shader in the known table, so the next Find returns the same
            // object.
            return Register(name, b.Queue, std::move(props));
        }
    }
    return Ref<Shader>();
}

Ref<Shader> Shader::Register(const String& name, int32_t renderQueue, std::vector<String> properties) {
    Ref<Shader> shader = Object::Create<Shader>(name, renderQueue, std::move(properties));
    // Overwrites the table entry only; a reference to the earlier shader still points to that one.
    Known()[std::u16string(name.View())] = shader;
    return shader;
}

int32_t Shader::PropertyToID(const String& name) {
    auto& names = Names();
    std::u16string key(name.View());
    auto it = names.Ids.find(key);
    if (it != names.Ids.end()) return it->second;
    // Ids start at 1: the first name gets 1, the second 2. Zero is never issued.
    const int32_t id = static_cast<int32_t>(names.Names.size()) + 1;
    names.Ids.emplace(std::move(key), id);
    names.Names.push_back(name);
    return id;
}

String Shader::IDToProperty(int32_t id) {
    auto& names = Names();
    // Rejects zero, negative and not yet issued ids before id - 1 is used as an index.
    if (id < 1 || id > static_cast<int32_t>(names.Names.size())) return String();
    return names.Names[static_cast<size_t>(id - 1)];
}

bool Shader::Declares(int32_t propertyId) const {
    return std::find(properties_.begin(), properties_.end(), propertyId) != properties_.end();
}
}  // namespace Engine
