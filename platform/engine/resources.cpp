/*
 * Turns resource paths into live engine objects. A load brings the path to one normal form, then
 * looks among the registered objects, then in the cache, and last among the files under the asset
 * root, where a newly built asset enters the cache. Component loads take a template through the
 * same route and search its root object, while scene loading reads its file each time and leaves
 * the cache alone. One State without a lock holds the registered objects, the cache and the set of
 * loads in progress, so calls must not overlap between threads.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/engine/asset_loader.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace Detail {
// Defined in resources_reflection.cpp; referenced so that its registrations are linked.
void ResourceTypesRegistered();
}  // namespace Detail

namespace {

namespace fs = std::filesystem;
using Kind = Resources::Kind;
using FileKind = Detail::AssetLoader::FileKind;

// FindFile tries these in order: with both "A.txt" and "A.json" present, a text load of "A", or
// one of any kind, takes the .txt.
constexpr std::array<const char*, 4> kTextExtensions = {".txt", ".json", ".csv", ".bytes"};

struct State {
    // Keys are normalized paths. A Ref does not keep its object alive, so an entry whose object
    // was destroyed elsewhere tests false and lookups pass over it.
    std::map<String, Ref<Object>> registered;
    // Loaded assets by path and the kind they were loaded as.
    std::map<std::pair<String, Kind>, Ref<Object>> cache;
    // Saves reading the file again only to learn its kind. Entries stay until Clear, also when the
    // asset itself is unloaded.
    std::map<String, Kind> anyKind;  // what a load of any kind found at a path
    std::set<String> loading;  // paths being loaded, to catch assets that refer to themselves
};

// What an asset file holds, for loads of any kind and to tell a template from a data asset.
Kind KindOfFile(const fs::path& file, const std::string& bytes) {
    if (file.extension() != ".json") return Kind::Text;
    switch (Detail::AssetLoader::Sniff(bytes)) {
        case FileKind::Template: return Kind::Template;
        // A "$type" that names no registered class is a data asset with a fault in it.
        case FileKind::Data:
        case FileKind::UnknownData: return Kind::Data;
        // JSON that is neither a template nor a data asset is still readable as text, so a load of
        // any kind gives a TextAsset for it.
        default: return Kind::Text;
    }
}

State& S() {
    static State state;
    return state;
}

// "Level/Level_01" from user text: forward slashes, no leading or trailing slash. Paths that
// climb out of the asset root are refused.
bool Normalize(const String& path, std::string& out) {
    if (path.IsNull()) return false;
    std::string p = path.ToUtf8();
    // Done before the segments are checked, so "a\..\b" is refused just like "a/../b".
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    while (!p.empty() && p.back() == '/') p.pop_back();
    std::size_t start = 0;
    // Compares whole segments: "a/../b" fails at the segment starting at 2, while "a..b" passes.
    // The last segment sets start to size + 1, which ends the loop. An empty path is one empty
    // segment and is accepted, which AssetPaths needs for the root folder.
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (p.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    out = std::move(p);
    return true;
}

// The file of an asset: the path plus the first extension the kind reads that exists.
bool FindFile(const std::string& path, Kind kind, fs::path& file) {
    const fs::path root(ProjectSettings::AssetRoot().ToUtf8());
    std::error_code ec;
    for (const char* ext : kTextExtensions) {
        if (kind != Kind::Text && kind != Kind::Any && std::string_view(ext) != ".json") continue;
        // The extension is appended, not replaced, so a name with a dot keeps it: "v1.2" becomes
        // "v1.2.txt".
        fs::path candidate = root / (path + ext);
        if (fs::is_regular_file(candidate, ec)) {
            file = std::move(candidate);
            return true;
        }
    }
    return false;
}

String FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return String(slash == std::string::npos ? path : path.substr(slash + 1));
}

// Reads the file and makes the asset if the file holds the asked kind (Any: whatever it holds).
Ref<Object> Build(const String& path, const std::string& name, Kind kind, const fs::path& file) {
    std::string bytes, error;
    if (!Detail::ReadWholeFile(file, bytes, error)) {
        Log::Error(String("Asset \"" + path.ToUtf8() + "\": " + error));
        return Ref<Object>();
    }
    // A text load never looks at the content, so a template or data file can also be read as raw
    // JSON. For the other kinds a mismatch gives an empty Ref without a log entry.
    const Kind holds = kind == Kind::Text ? Kind::Text : KindOfFile(file, bytes);
    if (kind != Kind::Any && kind != holds) return Ref<Object>();
    switch (holds) {
        case Kind::Text: return TextAsset::Create(FileName(name), std::move(bytes));
        case Kind::Template: return Detail::AssetLoader::LoadTemplate(path, bytes);
        case Kind::Data: return Detail::AssetLoader::LoadAsset(path, bytes);
        case Kind::Any: break;
    }
    return Ref<Object>();
}

bool Accepts(const Object& o, Kind kind, bool (*match)(const Object&)) {
    if (match != nullptr && !match(o)) return false;
    switch (kind) {
        case Kind::Text: return dynamic_cast<const TextAsset*>(&o) != nullptr;
        case Kind::Template: return dynamic_cast<const SceneObject*>(&o) != nullptr;
        // Data assets and the objects of registered asset types (materials, controllers).
        case Kind::Data: return dynamic_cast<const SceneObject*>(&o) == nullptr && dynamic_cast<const TextAsset*>(&o) == nullptr;
        case Kind::Any: return true;
    }
    return false;
}

}  // namespace

Ref<Object> Resources::LoadObject(const String& path, Kind kind, bool (*match)(const Object&)) {
    Detail::ResourceTypesRegistered();
    if (path.IsNull()) {
        Log::Error("Resources: no resource path given; nothing is loaded.");
        return Ref<Object>();
    }
    std::string normalized;
    if (!Normalize(path, normalized)) {
        Log::Error("Resources: the path \"" + path + "\" leaves the asset folder; nothing is loaded.");
        return Ref<Object>();
    }
    const String key(normalized);
    auto& s = S();
    if (auto it = s.registered.find(key); it != s.registered.end()) {
        // A registered object that was destroyed or is of another type does not block the path;
        // the search goes on to the cache and the files.
        if (it->second && Accepts(*it->second.Get(), kind, match)) return it->second;
    }
    fs::path file;
    if (kind == Kind::Any) {
        // A load of any kind is a load of the kind the file holds.
        if (auto it = s.anyKind.find(key); it != s.anyKind.end()) {
            kind = it->second;
        } else {
            std::string bytes, error;
            // Nothing is remembered on failure, so a file that appears later is found by the next
            // call.
            if (!FindFile(normalized, Kind::Any, file) || !Detail::ReadWholeFile(file, bytes, error)) return Ref<Object>();
            kind = KindOfFile(file, bytes);
            // From here on the load runs under the concrete kind, so it shares its cache entry
            // with loads that ask for that kind directly.
            s.anyKind[key] = kind;
        }
    }
    // A live entry settles the call even if match rejects it. An entry whose asset was destroyed
    // falls through, and the rebuilt asset replaces it below.
    if (auto it = s.cache.find({key, kind}); it != s.cache.end() && it->second)
        return Accepts(*it->second.Get(), kind, match) ? it->second : Ref<Object>();
    // The file is already known if its kind was just read above; it is still empty when the kind
    // was given or remembered.
    if (file.empty() && !FindFile(normalized, kind, file)) return Ref<Object>();
    // An asset enters the cache only after Build returns, so a load of the same path from inside
    // Build gets this far. If A loads B and B loads A, the third call ends here instead of
    // recursing without end. The check goes by path alone, whatever the kind.
    if (s.loading.contains(key)) {
        Log::Error("Resources: the asset \"" + key + "\" refers to itself while it loads; the reference is left out.");
        return Ref<Object>();
    }
    s.loading.insert(key);
    Ref<Object> made;
    try {
        made = Build(key, normalized, kind, file);
    } catch (...) {
        // Without this, every later attempt to build this path would be reported as a
        // self-reference.
        s.loading.erase(key);
        throw;
    }
    s.loading.erase(key);
    if (!made) return made;
    // Cached before match is consulted: asking for the wrong data-asset class gives an empty Ref,
    // but a later load with the right class finds the asset here. Failed builds are not cached and
    // are tried again.
    s.cache[{key, kind}] = made;
    return Accepts(*made.Get(), kind, match) ? made : Ref<Object>();
}

Ref<Component> Resources::LoadComponent(const String& path, bool (*match)(const Object&)) {
    Ref<SceneObject> root = LoadObject(path, Kind::Template, nullptr).As<SceneObject>();
    if (!root) return Ref<Component>();
    // Components are tried in index order and the first match wins. Here match is called without a
    // null test, so it must be given.
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
        Ref<Component> c = root->GetComponentAtIndex(i);
        if (c && match(*c.Get())) return c;
    }
    return Ref<Component>();
}

std::vector<String> Resources::AssetPaths(const String& folder, Kind kind) {
    std::string base;
    std::set<String> paths;
    if (!Normalize(folder, base)) {
        Log::Error("Resources: the path \"" + folder + "\" leaves the asset folder; nothing is loaded.");
        return {};
    }
    // The trailing slash keeps the folder "Level" from also matching "Level2/A". The root gives an
    // empty prefix, which matches every path.
    const std::string prefix = base.empty() ? "" : base + "/";
    for (const auto& [path, asset] : S().registered) {
        // Registered objects are listed whatever their kind, and files are chosen by extension
        // alone, so a path may still load as empty; LoadAll drops those.
        if (asset && path.ToUtf8().starts_with(prefix)) paths.insert(path);
    }
    const fs::path root(ProjectSettings::AssetRoot().ToUtf8());
    std::error_code ec;
    const fs::path dir = root / base;
    if (fs::is_directory(dir, ec)) {
        // With the error code a failed step ends the walk instead of throwing, and the paths found
        // so far are returned.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = it->path().extension().string();
            const bool readable = kind == Kind::Text || kind == Kind::Any
                                      ? std::find(kTextExtensions.begin(), kTextExtensions.end(), ext) != kTextExtensions.end()
                                      : ext == ".json";
            if (!readable) continue;
            // Relative to the asset root, not to the folder, so the result can go straight to
            // LoadObject. The set merges "A.txt" and "A.json" into one "A".
            fs::path relative = it->path().lexically_relative(root);
            relative.replace_extension();
            paths.insert(String(relative.generic_string()));
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::Register(const String& path, const Ref<Object>& asset) {
    std::string normalized;
    if (!Normalize(path, normalized)) throw ArgumentException("The resource path \"" + path + "\" is not valid.", "path");
    // An empty Ref or one to a destroyed object unregisters the path. The cache is not touched, so
    // an asset loaded from a file earlier can be found again afterwards.
    if (asset) S().registered[String(normalized)] = asset;
    else S().registered.erase(String(normalized));
}

void Resources::UnloadUnusedAssets() {
    auto& cache = S().cache;
    // An asset is in use while a Ref outside the cache holds it: the object's own handle and one
    // Ref per cache entry are the engine's, everything above that is a user.
    std::map<const Detail::ObjectHandle*, long> engineHolds;
    for (const auto& [key, asset] : cache)
        if (asset) ++engineHolds[asset.Handle().get()];
    std::vector<Ref<Object>> unused;
    for (const auto& [handle, holds] : engineHolds) {
        // A pointer, because a copied Ref would raise the use count that is tested below.
        const Ref<Object>* any = nullptr;
        for (const auto& [key, asset] : cache)
            if (asset.Handle().get() == handle) any = &asset;
        if (!any || HasFlag((*any)->Flags(), HideFlags::DontUnloadUnusedAsset)) continue;
        bool registered = false;
        for (const auto& [path, asset] : S().registered) registered = registered || asset.Handle().get() == handle;
        // With one cache entry, holds is 1 and an unused asset has a count of 2, which is within
        // holds + 1; one outside Ref makes it 3 and the asset stays. A Ref held by another unused
        // asset counts too, so such an asset can go only in a later call.
        if (!registered && any->Handle().use_count() <= holds + 1) unused.push_back(*any);
    }
    // Entries leave the cache before their objects are destroyed, so a load made during
    // destruction cannot return a dying asset. Entries that are already dead go as well.
    std::erase_if(cache, [&](const auto& entry) {
        if (!entry.second) return true;
        return std::any_of(unused.begin(), unused.end(), [&](const Ref<Object>& u) { return u == entry.second; });
    });
    for (Ref<Object>& asset : unused) Object::DestroyImmediate(asset);
}

void Resources::Clear() {
    auto& s = S();
    std::vector<Ref<Object>> loaded;
    // Gathers each asset once, even if several entries hold it. Registered objects that are not
    // also cached are forgotten but not destroyed.
    for (const auto& [key, asset] : s.cache)
        if (asset && std::find(loaded.begin(), loaded.end(), asset) == loaded.end()) loaded.push_back(asset);
    s.cache.clear();
    s.anyKind.clear();
    s.registered.clear();
    // Tested again because destroying one asset may have destroyed another in the list.
    for (Ref<Object>& asset : loaded)
        if (asset) Object::DestroyImmediate(asset);
}

void Resources::InstallSceneLoader() {
    SceneManager::SetSceneLoader([](const String& name, Scene scene) -> bool {
        std::string normalized;
        if (!Normalize(name, normalized)) {
            Log::Error("Resources: the scene path \"" + name + "\" leaves the asset folder.");
            return false;
        }
        // "Level_01" is tried as "Level_01.json", then as "Scenes/Level_01.json". A file that does
        // not build a scene lets the next candidate try, but one that cannot be read ends the
        // search.
        for (const std::string& candidate : {normalized, "Scenes/" + normalized}) {
            fs::path file;
            if (!FindFile(candidate, Kind::Template, file)) continue;
            std::string bytes, error;
            if (!Detail::ReadWholeFile(file, bytes, error)) {
                Log::Error(String("Asset \"" + candidate + "\": " + error));
                return false;
            }
            if (Detail::AssetLoader::BuildScene(String(candidate), bytes, scene)) return true;
        }
        return false;
    });
}

}  // namespace Engine
