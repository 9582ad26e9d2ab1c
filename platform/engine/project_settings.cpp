/*
 * Turns the project's JSON settings text into a ProjectSettings value and keeps one process-wide
 * copy in use. The first call that needs the copy finds the asset root, reads the file, parses it
 * through FromJson and hands the layer names to LayerMask. Parsing starts from the built-in
 * defaults and overwrites field by field, so a bad field is logged and costs only itself.
 * Replacing the settings goes through the same copy, then publishes the names again and raises the
 * generation count. Only the asset-root override is guarded by a mutex.
 */
#include "platform/engine/project_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/engine/atomic_file.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/math/layer_mask.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Guards both the array index and the shifts in the collision matrix: a shift of a 32-bit value by
// 32 or more is undefined. `name` is the caller's parameter name, passed on to the exception.
void CheckLayer(int32_t layer, const char* name) {
    if (layer < 0 || layer >= ProjectSettings::LayerCount)
        throw ArgumentOutOfRangeException(name, "Layer numbers must be between 0 and 31.");
}

// Reads fields of one JSON object, logging each problem with the source and the field's path.
class FieldReader {
public:
    // Keeps a reference to `source`, not a copy, so the source text must outlive the reader. An
    // empty path stands for the root object.
    FieldReader(const String& source, std::string path) : source_(source), path_(std::move(path)) {}

    void Problem(const std::string& field, const std::string& what) const {
        Log::Error(String("Project settings \"" + source_.ToUtf8() + "\", field \"" + Path(field) + "\": " + what));
    }
    const String& Source() const { return source_; }
    std::string Path(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }

    // Null when the key is absent, which the readers treat as "keep the default" without a report.
    // The pointer leads into `obj` and is good only while that stays unchanged.
    const Json* Find(const Json& obj, const char* key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // The Read overloads share one contract: `out` must already hold the default, and it is
    // written only when the member exists and has the right kind.
    void Read(const Json& obj, const char* key, String& out) const {
        if (const Json* v = Find(obj, key)) {
            if (v->is_string()) out = String(v->get_ref<const std::string&>());
            else Problem(key, "expected a text");
        }
    }
    void Read(const Json& obj, const char* key, bool& out) const {
        if (const Json* v = Find(obj, key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Problem(key, "expected true or false");
        }
    }
    void Read(const Json& obj, const char* key, int32_t& out) const {
        if (const Json* v = Find(obj, key)) {
            // The range is tested at 64 bits before narrowing, so 3000000000 is reported rather
            // than wrapped. A number written as 60.0 is refused too, because the parser holds it
            // as floating point.
            if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                v->get<int64_t>() <= std::numeric_limits<int32_t>::max())
                out = static_cast<int32_t>(v->get<int64_t>());
            else Problem(key, "expected a 32-bit whole number");
        }
    }
    void Read(const Json& obj, const char* key, float& out) const {
        if (const Json* v = Find(obj, key)) {
            // Whole numbers are accepted as well, so 3 reads as 3.0.
            if (v->is_number()) out = v->get<float>();
            else Problem(key, "expected a number");
        }
    }
    // Reports members that are none of `known` (misspelt settings would otherwise do nothing).
    void Unknown(const Json& obj, std::initializer_list<const char*> known) const {
        // `obj` must be an object, since key() throws on the iterator of a list. Unknown members
        // are only reported; reading goes on.
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
                Problem(it.key(), "unknown field");
    }
    // The member when it is of the wanted shape; null (and a problem) when it is another.
    const Json* Object(const Json& obj, const char* key) const { return Shaped(obj, key, Json::value_t::object); }
    const Json* Array(const Json& obj, const char* key) const { return Shaped(obj, key, Json::value_t::array); }

private:
    // Absent and wrongly shaped members both give null, so callers need one test before they read
    // on. A member set to JSON null counts as present and is reported.
    const Json* Shaped(const Json& obj, const char* key, Json::value_t shape) const {
        const Json* v = Find(obj, key);
        if (v && v->type() != shape) {
            Problem(key, shape == Json::value_t::object ? "expected an object" : "expected a list");
            return nullptr;
        }
        return v;
    }

    const String& source_;
    std::string path_;
};

void ReadLayers(const Json& list, const FieldReader& r, ProjectSettings& s) {
    if (list.size() > ProjectSettings::LayerCount) r.Problem("Layers", "more than 32 layer names; the rest is ignored");
    // A given list replaces the whole table, the built-in "Default" included. Entries that are
    // skipped below, or that a short list does not reach, stay unnamed but keep their number.
    s.LayerNames.fill(String::Empty());
    for (std::size_t i = 0; i < list.size() && i < ProjectSettings::LayerCount; ++i) {
        const std::string field = "Layers[" + std::to_string(i) + "]";
        if (!list[i].is_string()) {
            r.Problem(field, "expected a text");
            continue;
        }
        String name(list[i].get_ref<const std::string&>());
        // Empty names may repeat, as they mark unnamed layers. Other names must be unique because
        // LayerByName answers with the first match: for "A", "B", "A", layer 2 stays unnamed and
        // "A" means layer 0.
        if (!String::IsNullOrEmpty(name) && std::find(s.LayerNames.begin(), s.LayerNames.end(), name) != s.LayerNames.end()) {
            r.Problem(field, "the name \"" + name.ToUtf8() + "\" is taken by an earlier layer; this layer stays unnamed");
            continue;
        }
        s.LayerNames[i] = std::move(name);
    }
}

// Gives -1 for an unknown name or a value that is not text. Empty text is turned away before the
// search, as it would otherwise match the first unnamed layer.
int32_t LayerByName(const ProjectSettings& s, const Json& v) {
    if (v.is_string() && !v.get_ref<const std::string&>().empty()) {
        String name(v.get_ref<const std::string&>());
        for (int32_t i = 0; i < ProjectSettings::LayerCount; ++i)
            if (s.LayerNames[i] == name) return i;
    }
    return -1;
}

// Resolves names through s.LayerNames, so the layer table must be filled first. The matrix starts
// with every pair colliding, and each valid entry switches one pair off.
void ReadIgnoredCollisions(const Json& list, const FieldReader& r, ProjectSettings& s) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& pair = list[i];
        const std::string field = "IgnoredLayerCollisions[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2) {
            r.Problem(field, "expected a pair of layer names");
            continue;
        }
        int32_t a = LayerByName(s, pair[0]), b = LayerByName(s, pair[1]);
        if (a < 0 || b < 0) {
            r.Problem(field, "names a layer that is not in the layer table");
            continue;
        }
        s.LayerCollisions.Collides(a, b, false);
    }
}

void ReadInputAxes(const Json& list, const FieldReader& parent, ProjectSettings& s) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The row's full path becomes the prefix of its own reader, so a bad Gravity in the fourth
        // row is logged as "InputAxes[3].Gravity".
        const std::string field = parent.Path("InputAxes[" + std::to_string(i) + "]");
        if (!list[i].is_object()) {
            parent.Problem("InputAxes[" + std::to_string(i) + "]", "expected an object");
            continue;
        }
        const Json& o = list[i];
        InputAxisSetting a;
        FieldReader ar(parent.Source(), field);
        ar.Unknown(o, {"Name", "DescriptiveName", "NegativeButton", "PositiveButton", "AltNegativeButton",
                       "AltPositiveButton", "Gravity", "Dead", "Sensitivity", "Snap", "Invert", "Type", "Axis"});
        ar.Read(o, "Name", a.Name);
        ar.Read(o, "DescriptiveName", a.DescriptiveName);
        ar.Read(o, "NegativeButton", a.NegativeButton);
        ar.Read(o, "PositiveButton", a.PositiveButton);
        ar.Read(o, "AltNegativeButton", a.AltNegativeButton);
        ar.Read(o, "AltPositiveButton", a.AltPositiveButton);
        ar.Read(o, "Gravity", a.Gravity);
        ar.Read(o, "Dead", a.Dead);
        ar.Read(o, "Sensitivity", a.Sensitivity);
        ar.Read(o, "Snap", a.Snap);
        ar.Read(o, "Invert", a.Invert);
        // Read as a plain number first, so that a value outside the enum is never cast. With 3 the
        // problem is logged and the row keeps KeyOrMouseButton.
        int32_t type = static_cast<int32_t>(a.Type);
        ar.Read(o, "Type", type);
        if (type < 0 || type > 2) ar.Problem("Type", "expected 0 (buttons), 1 (movement) or 2 (joystick)");
        else a.Type = static_cast<InputAxisType>(type);
        ar.Read(o, "Axis", a.Axis);
        // Tested after the other fields, so their problems are logged even for a row that is then
        // dropped.
        if (String::IsNullOrEmpty(a.Name)) {
            ar.Problem("Name", "an input axis needs a name; the row is ignored");
            continue;
        }
        s.InputAxes.push_back(std::move(a));
    }
}

std::mutex g_rootMutex;
String g_assetRootOverride;
std::atomic<uint64_t> g_generation{0};

// Never fails towards the caller: an unreadable file is logged and answered with the defaults,
// while damaged content is left to FromJson.
ProjectSettings LoadFromAssets() {
    const std::filesystem::path file =
        std::filesystem::path(ProjectSettings::AssetRoot().ToUtf8()) / ProjectSettings::FileName;
    std::string text, error;
    if (!Detail::ReadWholeFile(file, text, error)) {
        Log::Error(String("Project settings: " + error + "; the built-in defaults are used."));
        return ProjectSettings();
    }
    return ProjectSettings::FromJson(text, String(file.string()));
}

// Hands the layer table to the layer masks.
void Publish(const ProjectSettings& s) { LayerMask::SetLayerNames(std::span<const String>(s.LayerNames)); }

// Read on first use; replaced in place by Current(settings), so references stay valid.
ProjectSettings& Slot() {
    // The static initializer runs once, even when threads race for the first use. The object is
    // never deleted, so references from Current() hold until the process ends. A later change of
    // the asset root does not make it load again.
    static ProjectSettings* settings = [] {
        auto* s = new ProjectSettings(LoadFromAssets());
        Publish(*s);
        return s;
    }();
    return *settings;
}

}  // namespace

bool LayerCollisionMatrix::Collides(int32_t a, int32_t b) const {
    CheckLayer(a, "a");
    CheckLayer(b, "b");
    return (masks_[a] >> b) & 1u;
}

// Writes both directions to keep the matrix symmetric, which lets the getter look at one row only.
// Switching off 0 and 8 clears bit 8 of row 0, leaving 0xFFFFFEFF from a full row, and bit 0 of
// row 8.
void LayerCollisionMatrix::Collides(int32_t a, int32_t b, bool collide) {
    CheckLayer(a, "a");
    CheckLayer(b, "b");
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

uint32_t LayerCollisionMatrix::CollisionMask(int32_t layer) const {
    CheckLayer(layer, "layer");
    return masks_[layer];
}

// These are the defaults FromJson builds on: without a "Layers" list, layer 0 is still "Default"
// and the other 31 are unnamed.
ProjectSettings::ProjectSettings() {
    LayerNames.fill(String::Empty());
    LayerNames[0] = "Default";
    Tags.push_back("Untagged");
}

ProjectSettings ProjectSettings::FromJson(std::string_view json, const String& sourceName) {
    ProjectSettings s;
    FieldReader r(sourceName, "");
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next test catches.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.Problem("(file)", "not a JSON object; the built-in defaults are used");
        return s;
    }
    r.Unknown(root, {"ProductName", "CompanyName", "Version", "Identifier", "RunInBackground", "PersistentDataPath",
                     "Screen", "Device", "Layers", "Tags", "IgnoredLayerCollisions", "InputAxes"});
    r.Read(root, "ProductName", s.ProductName);
    r.Read(root, "CompanyName", s.CompanyName);
    r.Read(root, "Version", s.Version);
    r.Read(root, "Identifier", s.Identifier);
    r.Read(root, "RunInBackground", s.RunInBackground);
    r.Read(root, "PersistentDataPath", s.PersistentDataPath);
    if (const Json* screen = r.Object(root, "Screen")) {
        FieldReader sr(sourceName, "Screen");
        sr.Unknown(*screen, {"Width", "Height", "Dpi", "FullScreen", "RefreshRate"});
        sr.Read(*screen, "Width", s.Screen.Width);
        sr.Read(*screen, "Height", s.Screen.Height);
        sr.Read(*screen, "Dpi", s.Screen.Dpi);
        sr.Read(*screen, "FullScreen", s.Screen.FullScreen);
        sr.Read(*screen, "RefreshRate", s.Screen.RefreshRate);
        // One bad side replaces both, so a valid width is not paired with an unrelated default
        // height.
        if (s.Screen.Width <= 0 || s.Screen.Height <= 0) {
            sr.Problem("Width", "the screen size must be positive; 1080 x 1920 is used");
            s.Screen.Width = 1080;
            s.Screen.Height = 1920;
        }
    }
    if (const Json* device = r.Object(root, "Device")) {
        FieldReader dr(sourceName, "Device");
        dr.Unknown(*device, {"DeviceModel", "DeviceName", "GraphicsDeviceName", "GraphicsDeviceVendor", "GraphicsMemorySize"});
        dr.Read(*device, "DeviceModel", s.Device.DeviceModel);
        dr.Read(*device, "DeviceName", s.Device.DeviceName);
        dr.Read(*device, "GraphicsDeviceName", s.Device.GraphicsDeviceName);
        dr.Read(*device, "GraphicsDeviceVendor", s.Device.GraphicsDeviceVendor);
        dr.Read(*device, "GraphicsMemorySize", s.Device.GraphicsMemorySize);
    }
    // Must come before "IgnoredLayerCollisions", which looks its names up in this table, whatever
    // the order of the members in the file.
    if (const Json* layers = r.Array(root, "Layers")) ReadLayers(*layers, r, s);
    if (const Json* tags = r.Array(root, "Tags")) {
        // The list replaces the built-in tags. Entries that are not text are left out, and later
        // tags move up.
        s.Tags.clear();
        for (std::size_t i = 0; i < tags->size(); ++i) {
            if ((*tags)[i].is_string()) s.Tags.push_back(String((*tags)[i].get_ref<const std::string&>()));
            else r.Problem("Tags[" + std::to_string(i) + "]", "expected a text");
        }
        // The default tag always exists.
        if (std::find(s.Tags.begin(), s.Tags.end(), String("Untagged")) == s.Tags.end())
            s.Tags.insert(s.Tags.begin(), String("Untagged"));
    }
    if (const Json* ignored = r.Array(root, "IgnoredLayerCollisions")) ReadIgnoredCollisions(*ignored, r, s);
    if (const Json* axes = r.Array(root, "InputAxes")) ReadInputAxes(*axes, r, s);
    return s;
}

const ProjectSettings& ProjectSettings::Current() { return Slot(); }

void ProjectSettings::Current(ProjectSettings settings) {
    // Assigns into the existing object, so references handed out earlier now show the new
    // settings. On first use Slot() still loads the file before it is overwritten.
    Slot() = std::move(settings);
    Publish(Slot());
    // Raised last, once the settings and layer names are in place.
    ++g_generation;
}

uint64_t ProjectSettings::Generation() { return g_generation.load(); }

// Edits made through this reference take effect at once but do not change Generation().
LayerCollisionMatrix& ProjectSettings::LayerCollisionsInUse() { return Slot().LayerCollisions; }

String ProjectSettings::AssetRoot() {
    {
        std::scoped_lock lock(g_rootMutex);
        // The lock covers only the override and is released before the environment and the file
        // system are asked.
        if (!String::IsNullOrEmpty(g_assetRootOverride)) return g_assetRootOverride;
    }
    if (const char* env = std::getenv("VEKO_ASSETS_DIR"); env && *env) return String(env);
    // The project's own assets folder. The build names it: with a compiler cache keyed on relative
    // paths, this file's own name is relative and says nothing about where the project lies.
#ifdef VEKO_SOURCE_ASSETS_DIR
    const std::filesystem::path project = VEKO_SOURCE_ASSETS_DIR;
#else
    // Strips the file name, "engine" and "platform":
    // /work/app/platform/engine/project_settings.cpp leads to /work/app/assets.
    const std::filesystem::path project = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
#endif
    std::error_code ec;
    // A relative path would be resolved against the working directory, so it is not accepted here.
    // With the error code, a failed lookup counts as "no such folder" instead of throwing.
    if (project.is_absolute() && std::filesystem::is_directory(project, ec)) return String(project.string());
    return String("./assets");
}

void ProjectSettings::AssetRoot(const String& path) {
    std::scoped_lock lock(g_rootMutex);
    g_assetRootOverride = path;
}

}  // namespace Engine
