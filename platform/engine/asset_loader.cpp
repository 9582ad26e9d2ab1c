/*
 * Builds templates, scenes, data assets and other registered assets from JSON text, with the
 * top-level "$type" telling which of them a text holds. Object trees take two passes of one
 * Loader: Build makes the objects and queues their components, then ApplyComponentFields sets the
 * component fields, so a reference can point to an object that comes later in the text. Registered
 * fields go through Convert, which picks a reader by rttr type and is entered again for lists,
 * records and held objects. Bad values are logged with their place while loading goes on. The
 * parsed JSON must outlive both passes, as the queue points into it.
 */
#include "platform/engine/asset_loader.h"
#include "platform/engine/asset_type_registry.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <rttr/enumeration.h>
#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/engine/project_settings.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/gradient.h"
#include "platform/math/layer_mask.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3_int.h"
#include "platform/math/vector4.h"

namespace Engine::Detail {

namespace {

using Json = nlohmann::json;

// Names the class of a file, a component or a held object. The loops over their fields skip this
// key, so it is not reported as an unknown field.
constexpr const char* kTypeKey = "$type";

std::string Utf8(const String& s) { return s.ToUtf8(); }

// Words for the "found ..." half of a message. The parser keeps 5 as an unsigned and -5 as a
// signed integer; both end in the default case. 1.0 counts as fractional, which is why an integer
// field refuses it.
std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "true or false";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a fractional number";
        default: return "a whole number";
    }
}

// A registered class of an object and the object as that class: fields are looked up level by
// level, so a field registered on a base class is found for every derived class.
struct FieldLevel {
    rttr::type Type = rttr::type::get<void>();
    rttr::variant Instance;
};

// One object of the file while it is built.
struct Node {
    // Null for the file-level node, which stands for the file and not for an object. Code that may
    // hold that node has to test for it before using this pointer.
    SceneObject* Object = nullptr;
    Node* Parent = nullptr;  // null for the file level
    std::vector<Node*> Children;
    std::string Path;  // for messages: "Truck/Wheel"
    const Json* Source = nullptr;
    int32_t Depth = 0;  // 0 for a top-level object
};

// Authored trees and values stay far below these; hostile text must not exhaust the stack (each
// level is a few frames) or the memory (each object's path holds its parents' names).
constexpr int32_t kMaxObjectDepth = 128;
constexpr int32_t kMaxValueDepth = 64;

// Holds the state of loading one file: the node tree, the queued components and the nesting count.
// Nodes point to the fileLevel_ member by address, so a Loader has to stay where it was made while
// its nodes are in use.
class Loader {
public:
    explicit Loader(const String& assetPath) : assetPath_(assetPath) {
        // The layer table must be in place before layer names are read.
        (void)ProjectSettings::Current();
    }

    // Logs and returns, leaving the decision to the caller: most readers then return false, which
    // leaves the field as it was, while list readers may skip just the bad item. A typical place
    // is "Truck/Wheel.Layer", the node's path plus the key.
    void Problem(const std::string& where, const std::string& what) const {
        Log::Error(String("Asset \"" + Utf8(assetPath_) + "\", field \"" + where + "\": " + what));
    }

    // ---- object trees ----

    // Makes the object of `j` (and its subtree) under `parent`; null when `j` is no object.
    Node* Build(const Json& j, Node* parent, bool asTemplate, const std::string& where) {
        if (!j.is_object()) {
            Problem(where, "expected an object, found " + Describe(j));
            return nullptr;
        }
        // The file-level node has depth 0 itself, so taking its depth plus one would put top-level
        // objects at 1 instead of 0.
        const int32_t depth = parent == &fileLevel_ ? 0 : parent->Depth + 1;
        // Depths 0 to 127 pass, which makes 128 levels. The test comes before the object is
        // created, so nothing is left half built, and returning here also ends the recursion into
        // the children.
        if (depth >= kMaxObjectDepth) {
            Problem(where, "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                               " levels; this one and what it holds are left out");
            return nullptr;
        }
        String name = "New Object";
        // A name of the wrong kind is reported but does not cost the object: it is built as "New
        // Object".
        if (auto it = j.find("Name"); it != j.end()) {
            if (it->is_string()) name = String(it->get_ref<const std::string&>());
            else Problem(where + ".Name", "expected a text, found " + Describe(*it));
        } else if (parent == &fileLevel_ && asTemplate) {
            // Only an unnamed template root takes the file's name. Its unnamed children, and
            // unnamed objects of a scene, keep "New Object".
            name = LastSegment(assetPath_);
        }
        Ref<SceneObject> made = asTemplate ? SceneObject::CreateTemplate(name) : SceneObject::Create(name);
        auto node = std::make_unique<Node>();
        node->Object = made.Get();
        node->Parent = parent;
        node->Source = &j;
        node->Depth = depth;
        // Built from the parent's path, so the parent's node must be complete first. A wheel under
        // a top-level truck gets "Truck/Wheel"; a top-level object has no leading slash.
        node->Path = (parent == &fileLevel_ ? "" : parent->Path + "/") + Utf8(name);
        // The raw pointer is taken before the move empties `node`. It stays valid as nodes_ grows,
        // because the vector moves the unique_ptrs and not the nodes they own.
        Node* raw = node.get();
        nodes_.push_back(std::move(node));
        parent->Children.push_back(raw);
        // The file-level node has no object, so top-level objects are left without a parent. The
        // link is made before the transform keys below are read, and those set local values.
        if (parent != &fileLevel_) made->TransformRef().SetParent(parent->Object->Transform(), false);

        // nlohmann's default object type keeps its keys sorted, so fields apply in alphabetical
        // order and not in file order. If both "EulerAngles" and "Rotation" are present,
        // "Rotation" is set later and decides the result.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            const std::string field = raw->Path + "." + key;
            if (key == "Name" || key == kTypeKey) continue;
            if (key == "Active") {
                if (v.is_boolean()) made->SetActive(v.get<bool>());
                else Problem(field, "expected true or false, found " + Describe(v));
            } else if (key == "Layer") {
                ReadLayer(v, *made, field);
            } else if (key == "Tag") {
                ReadTag(v, *made, field);
            } else if (key == "Position" || key == "EulerAngles" || key == "Scale") {
                Vector3 value;
                // Floats has already logged the reason, so the bad key is passed over and the
                // remaining keys are still read.
                if (!Floats(v, value, field)) continue;
                auto& t = made->TransformRef();
                if (key == "Position") t.LocalPosition(value);
                else if (key == "EulerAngles") t.LocalEulerAngles(value);
                else t.LocalScale(value);
            } else if (key == "Rotation") {
                Quaternion q;
                if (Floats(v, q, field)) made->TransformRef().LocalRotation(q);
            } else if (key == "Components" || key == "Children") {
                // Just the kind is checked here; the lists are read after this loop. That way the
                // object's own fields are in place before components are added, whatever the key
                // order.
                if (!v.is_array()) Problem(field, "expected a list, found " + Describe(v));
            } else {
                Problem(field, "unknown field");
            }
        }
        // Components come before children, so the queue holds a parent's components ahead of those
        // of its descendants, and the second pass works through them in that order.
        if (auto it = j.find("Components"); it != j.end() && it->is_array()) {
            // AddComponent gets the index because its early messages have to name the entry before
            // the type name is known to be good.
            for (std::size_t i = 0; i < it->size(); ++i) AddComponent((*it)[i], *raw, i);
        }
        if (auto it = j.find("Children"); it != j.end() && it->is_array()) {
            // The result is not needed: a child that was built has already added itself to this
            // node's Children, and one that was refused has been reported.
            for (std::size_t i = 0; i < it->size(); ++i)
                Build((*it)[i], raw, asTemplate, raw->Path + ".Children[" + std::to_string(i) + "]");
        }
        return raw;
    }

    // Second pass: component fields, once every object of the file exists.
    void ApplyComponentFields() {
        // Must run after the last Build call for the file. Walk searches the node tree, so a
        // "$ref" to an object not built yet would be reported as broken.
        for (auto& pending : pendingComponents_) {
            for (auto it = pending.Source->begin(); it != pending.Source->end(); ++it) {
                if (it.key() == kTypeKey) continue;
                // The holder goes along because "$ref" paths start from the object that carries
                // the component.
                SetField(pending.Levels, pending.Target, it.key(), it.value(), pending.Holder,
                         pending.Where + "." + it.key());
            }
        }
        // Drops the pointers into the JSON tree, and makes a second call do nothing instead of
        // setting the fields again.
        pendingComponents_.clear();
    }

    // Passed as the parent of top-level objects. Build and Walk recognise it by its address, so a
    // copy of it would not work.
    Node& FileLevel() { return fileLevel_; }

    // ---- data assets ----

    void ApplyFields(const std::vector<FieldLevel>& levels, const Json& j, const std::string& where) {
        // Applies the fields at once, without a queue: there is no object tree here whose later
        // parts a value could refer to.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == kTypeKey) continue;
            // No component is passed, so "Enabled" gets no special handling, and no holder, so
            // Reference refuses "$ref" in these files while "$asset" still works.
            SetField(levels, nullptr, it.key(), it.value(), nullptr, where + it.key());
        }
    }

private:
    // What the second pass needs to set one component's fields. Holder points to a node owned by
    // nodes_ and Source into the caller's JSON tree, so both must still exist when
    // ApplyComponentFields runs.
    struct PendingComponent {
        std::vector<FieldLevel> Levels;
        Engine::Component* Target = nullptr;
        Node* Holder = nullptr;
        const Json* Source = nullptr;
        std::string Where;
    };

    // Gives "Truck.json" for "Props/Truck.json", with the extension kept, and the whole path when
    // it has no slash.
    static String LastSegment(const String& path) {
        const std::string p = Utf8(path);
        const auto slash = p.rfind('/');
        return String(slash == std::string::npos ? p : p.substr(slash + 1));
    }

    void ReadLayer(const Json& v, SceneObject& o, const std::string& field) {
        // -1 means that no usable layer was found. Every failing branch leaves it negative, and
        // the test at the end then keeps the object's present layer.
        int32_t layer = -1;
        if (v.is_number_integer()) {
            // The range is checked on the 64-bit value before narrowing, so a large number cannot
            // wrap into a valid layer: 31 is taken, 32 and 4294967296 are refused.
            layer = v.get<int64_t>() >= 0 && v.get<int64_t>() < 32 ? static_cast<int32_t>(v.get<int64_t>()) : -1;
            if (layer < 0) Problem(field, "layer numbers are 0 to 31");
        } else if (v.is_string()) {
            layer = LayerMask::NameToLayer(String(v.get_ref<const std::string&>()));
            if (layer < 0) Problem(field, "no layer is named \"" + v.get_ref<const std::string&>() + "\"");
        } else {
            Problem(field, "expected a layer number or name, found " + Describe(v));
        }
        if (layer >= 0) o.Layer(layer);
    }

    void ReadTag(const Json& v, SceneObject& o, const std::string& field) {
        if (!v.is_string()) {
            Problem(field, "expected a text, found " + Describe(v));
            return;
        }
        String tag(v.get_ref<const std::string&>());
        const auto& tags = ProjectSettings::Current().Tags;
        // A tag has to be in the project's table already; an unlisted one is reported and the
        // object keeps the tag it had.
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            Problem(field, "the tag \"" + Utf8(tag) + "\" is not in the project's tag table");
            return;
        }
        o.Tag(tag);
    }

    void AddComponent(const Json& j, Node& holder, std::size_t index) {
        // The index is used for the place as long as the type is in doubt, as in
        // "Truck.Components[2]". Field messages later use the type name instead, as in
        // "Truck[Name]" plus the field.
        const std::string where = holder.Path + ".Components[" + std::to_string(index) + "]";
        if (!j.is_object()) {
            Problem(where, "expected an object, found " + Describe(j));
            return;
        }
        auto typeIt = j.find(kTypeKey);
        if (typeIt == j.end() || !typeIt->is_string()) {
            Problem(where, "a component needs its type name in \"$type\"");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const ComponentType* type = FindComponentType(String(typeName));
        // An entry that is known but not registered is refused too, under the same message as a
        // name that is not found.
        if (type == nullptr || !type->Registered()) {
            Problem(where, "unknown component type \"" + typeName + "\"");
            return;
        }
        SceneObject& o = *holder.Object;
        Component* component = nullptr;
        // The object already has its transform, so adding a second one is avoided. Its fields are
        // applied in the second pass and so override "Position" and the other transform keys read
        // by Build.
        if (type->IsTransform && type->IsInstance(o.TransformRef())) {
            component = &o.TransformRef();  // the object's own transform carries the fields
        } else {
            component = o.AddComponent(*type).Get();
        }
        if (component == nullptr) {
            Problem(where, "the component \"" + typeName + "\" could not be added");
            return;
        }
        std::vector<FieldLevel> levels;
        // Collects one FieldLevel for each reflected class of the component. SetField takes the
        // first level that knows a name, so the order given here decides when two classes register
        // the same one.
        for (const ComponentType* level : ReflectedLevels(*component))
            levels.push_back({level->RttrType(), level->AsInstance(*component)});
        // The fields wait for ApplyComponentFields. `levels` is moved, while the holder and the
        // JSON entry are kept as pointers.
        pendingComponents_.push_back({std::move(levels), component, &holder, &j, holder.Path + "[" + typeName + "]"});
    }

    // ---- fields ----

    void SetField(const std::vector<FieldLevel>& levels, Component* component, const std::string& name,
                  const Json& value, Node* holder, const std::string& where) {
        const FieldLevel* level = nullptr;
        // A lookup on void finds nothing, so `prop` starts out invalid and the loop below can
        // assign to it.
        rttr::property prop = rttr::type::get<void>().get_property(name);
        for (const FieldLevel& l : levels) {
            prop = l.Type.get_property(name);
            if (prop.is_valid()) {
                level = &l;
                break;
            }
        }
        // A registered field named "Enabled" would have been found above and goes first; the
        // switch is tried when no level has that name.
        if (level == nullptr) {
            // Behaviours keep their switch outside the registered fields.
            if (name == "Enabled" && component != nullptr) {
                // A component that is no Behaviour falls through to the unknown-field message, as
                // does a data asset, for which `component` is null.
                if (auto* b = dynamic_cast<Behaviour*>(component)) {
                    if (value.is_boolean()) b->Enabled(value.get<bool>());
                    else Problem(where, "expected true or false, found " + Describe(value));
                    return;
                }
            }
            Problem(where, "unknown field");
            return;
        }
        if (prop.is_readonly()) {
            Problem(where, "the field cannot be written");
            return;
        }
        rttr::instance target(level->Instance);
        // The present value is the starting point for records, lists, gradients and held objects,
        // so parts the text does not mention keep what the object already has.
        rttr::variant current = prop.get_value(target);
        rttr::variant converted;
        // Convert reports its own failures with the exact inner place, so another message here
        // would repeat them. The field keeps its present value.
        if (!Convert(value, prop.get_type(), current, converted, holder, where)) return;
        if (!prop.set_value(target, converted)) Problem(where, "the value could not be set");
    }

    template <typename T>
    bool Integer(const Json& j, rttr::variant& out, const std::string& where) {
        // True for signed and unsigned numbers alike, but not for 1.0, which the parser stores as
        // a float. A fractional number is refused, not rounded.
        if (!j.is_number_integer()) {
            Problem(where, "expected a whole number, found " + Describe(j));
            return false;
        }
        bool fits;
        if (j.is_number_unsigned()) {
            // Compared as unsigned 64-bit, so values above the int64_t range are judged correctly.
            // For int8_t, 200 is more than 127 and is refused; for uint64_t, any stored unsigned
            // value fits.
            fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        } else {
            // Parsed text gets here with negative numbers. For a signed T both limits count, so
            // int8_t takes -128 and refuses -129; for an unsigned T, -1 fails the test against
            // zero before the cast could turn it into a huge value.
            const int64_t v = j.get<int64_t>();
            fits = std::is_signed_v<T> ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                             v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                       : v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max();
        }
        if (!fits) {
            Problem(where, "the number " + j.dump() + " is out of range");
            return false;
        }
        // Both branches cast to T, so the variant holds exactly the field's type. The range check
        // above makes the cast lossless.
        out = j.is_number_unsigned() ? static_cast<T>(j.get<uint64_t>()) : static_cast<T>(j.get<int64_t>());
        return true;
    }

    // A number that fits a float (narrowing one beyond the range is undefined).
    bool Float(const Json& j, float& out, const std::string& where) {
        if (!j.is_number()) {
            Problem(where, "expected a number, found " + Describe(j));
            return false;
        }
        const double d = j.get<double>();
        // Written as a negated "fits" test so that a NaN, for which comparisons are false, would
        // be refused as well. 1e39 is refused, 3e38 passes.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) {
            Problem(where, "the number " + j.dump() + " is out of range");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }

    // Reads a list of `count` numbers (at least `least`) into `values`.
    bool Numbers(const Json& j, float* values, std::size_t least, std::size_t count, const std::string& where) {
        // Entries past the end of a shorter list are not written, so the caller's presets serve as
        // defaults. `values` must have room for `count` numbers.
        if (!j.is_array() || j.size() < least || j.size() > count) {
            Problem(where, "expected a list of " + (least == count ? std::to_string(count) : std::to_string(least) + " to " + std::to_string(count)) +
                               " numbers, found " + Describe(j));
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Stops at the first bad number. Earlier entries are written by then, so callers must
            // not use `values` after a false result.
            if (!Float(j[i], values[i], where + "[" + std::to_string(i) + "]")) return false;
        }
        return true;
    }

    // For the object's own transform keys. It insists on three numbers, unlike a Vector3 field in
    // ConvertValue, which takes two as well. `v` is left alone on failure.
    bool Floats(const Json& j, Vector3& v, const std::string& where) {
        float f[3] = {};
        if (!Numbers(j, f, 3, 3, where)) return false;
        v = Vector3(f[0], f[1], f[2]);
        return true;
    }
    bool Floats(const Json& j, Quaternion& q, const std::string& where) {
        float f[4] = {};
        if (!Numbers(j, f, 4, 4, where)) return false;
        q = Quaternion(f[0], f[1], f[2], f[3]);
        return true;
    }

    // False means that the value is no list at all. A bad key is reported and left out while the
    // good ones are kept, and an empty list succeeds with no keys.
    bool Keyframes(const Json& list, std::vector<Keyframe>& keys, const std::string& where) {
        if (!list.is_array()) {
            Problem(where, "expected a list of keys, found " + Describe(list));
            return false;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& k = list[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            Keyframe key;
            // The short form: [0.5, 1] goes to the two-argument Keyframe constructor and [0.5, 1,
            // 0, 0] to the four-argument one.
            if (k.is_array()) {
                float f[4] = {};
                if (!Numbers(k, f, 2, 4, at)) continue;
                key = k.size() == 4 ? Keyframe(f[0], f[1], f[2], f[3]) : Keyframe(f[0], f[1]);
            } else if (k.is_object()) {
                bool ok = true;
                // Reads one optional member. A missing one keeps the default of Keyframe; a bad
                // one clears `ok` without stopping, so the other members are still checked and
                // reported.
                auto number = [&](const char* name, float& out) {
                    auto it = k.find(name);
                    if (it == k.end()) return;
                    if (!Float(*it, out, at + "." + name)) ok = false;
                };
                number("Time", key.Time);
                number("Value", key.Value);
                number("InTangent", key.InTangent);
                number("OutTangent", key.OutTangent);
                number("InWeight", key.InWeight);
                number("OutWeight", key.OutWeight);
                if (auto it = k.find("WeightedMode"); it != k.end()) {
                    // The range test comes before the cast, so the enumeration does not receive a
                    // number outside 0 to 3.
                    if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 3)
                        key.WeightedMode = static_cast<WeightedMode>(it->get<int64_t>());
                    else {
                        Problem(at + ".WeightedMode", "expected 0 to 3");
                        ok = false;
                    }
                }
                // One bad member drops the whole key, since a key with a default in place of the
                // intended number would bend the curve silently.
                if (!ok) continue;
            } else {
                Problem(at, "expected a key list or object, found " + Describe(k));
                continue;
            }
            keys.push_back(key);
        }
        return true;
    }

    bool Curve(const Json& j, rttr::variant& out, const std::string& where) {
        // Starts from a new curve and not from the field's present one, so wrap modes that the
        // text leaves out get the constructor's defaults.
        AnimationCurve curve;
        std::vector<Keyframe> keys;
        // A curve is either the bare key list or an object with "Keys". `list` points to whichever
        // holds the keys, and its address later tells which form was used.
        const Json* list = &j;
        if (j.is_object()) {
            auto it = j.find("Keys");
            if (it == j.end()) {
                Problem(where, "a curve object needs \"Keys\"");
                return false;
            }
            list = &*it;
            for (const char* mode : {"PreWrapMode", "PostWrapMode"}) {
                auto m = j.find(mode);
                if (m == j.end()) continue;
                if (!m->is_number_integer()) {
                    Problem(where + "." + mode, "expected a wrap mode number, found " + Describe(*m));
                    // A bad wrap mode does not spoil the curve: that mode keeps its default and
                    // the keys are still read.
                    continue;
                }
                auto wrap = static_cast<WrapMode>(m->get<int32_t>());
                if (std::string(mode) == "PreWrapMode") curve.PreWrapMode(wrap);
                else curve.PostWrapMode(wrap);
            }
            for (auto m = j.begin(); m != j.end(); ++m)
                if (m.key() != "Keys" && m.key() != "PreWrapMode" && m.key() != "PostWrapMode")
                    Problem(where + "." + m.key(), "unknown field");
        }
        // For the object form the place gets ".Keys" added, so that messages match the text; in
        // the bare form the field itself is the list.
        if (!Keyframes(*list, keys, where + (list == &j ? "" : ".Keys"))) return false;
        curve.Keys(std::move(keys));
        out = curve;
        return true;
    }

    bool Mask(const Json& j, rttr::variant& out, const std::string& where) {
        if (j.is_number_integer()) {
            // A whole number is taken as the mask's bits and not as a layer number: 5 selects
            // layers 0 and 2.
            out = LayerMask(static_cast<int32_t>(j.get<int64_t>()));
            return true;
        }
        if (!j.is_array()) {
            Problem(where, "expected a list of layer names, found " + Describe(j));
            return false;
        }
        int32_t mask = 0;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // -1 stands for both a wrong kind of entry and an unknown name; the message below
            // tells them apart by looking at the entry again.
            const int32_t layer = j[i].is_string() ? LayerMask::NameToLayer(String(j[i].get_ref<const std::string&>())) : -1;
            if (layer < 0) {
                Problem(where + "[" + std::to_string(i) + "]", j[i].is_string() ? "no layer is named " + j[i].dump()
                                                                                  : "expected a layer name, found " + Describe(j[i]));
                // Leaves out just this entry, so the mask still has the layers that were found. An
                // empty list gives an empty mask.
                continue;
            }
            // Shifting an unsigned 1 keeps layer 31 well defined, where a signed 1 would run into
            // the sign bit. Layers 0 and 3 give 1 | 8 = 9.
            mask |= static_cast<int32_t>(1u << layer);
        }
        out = LayerMask(mask);
        return true;
    }

    bool Enumeration(const Json& j, const rttr::type& t, rttr::variant& out, const std::string& where) {
        rttr::enumeration e = t.get_enumeration();
        if (j.is_string()) {
            // name_to_value gives an invalid variant for an unknown name, so its validity is the
            // result of this branch. Names are not combined here; combinations have to be written
            // as a number.
            out = e.name_to_value(j.get_ref<const std::string&>());
            if (!out.is_valid()) Problem(where, std::string(t.get_name()) + " has no member " + j.dump());
            return out.is_valid();
        }
        if (!j.is_number_integer()) {
            Problem(where, "expected an enumeration number, found " + Describe(j));
            return false;
        }
        const int64_t n = j.get<int64_t>();
        // Compares with the registered members first, so the result is the member's own variant.
        // `ok` guards against a value that does not convert to a 64-bit number.
        for (const rttr::variant& v : e.get_values()) {
            bool ok = false;
            if (v.to_int64(&ok) == n && ok) {
                out = v;
                return true;
            }
        }
        // Flag sets combine members: take the number through the underlying type.
        rttr::variant number = n;
        // Reached when no single member matches. With members 1, 2 and 4, the number 5 gets here.
        // convert changes `number` in place, so it then holds the enumeration type that the field
        // expects.
        if (number.convert(t)) {
            out = number;
            return true;
        }
        Problem(where, std::string(t.get_name()) + " has no member numbered " + std::to_string(n));
        return false;
    }

    // Resolves "$ref" paths from the holding object; null when the path leads nowhere.
    Node* Walk(Node* from, const std::string& path) {
        // Walks the path segment by segment. From "Truck/Wheel", "../Body" goes up to the truck
        // and down to its child "Body", while "/Truck/Body" reaches the same object from the top.
        // An empty path stays at the holder.
        Node* at = from;
        std::size_t start = 0;
        if (!path.empty() && path[0] == '/') {
            at = &fileLevel_;
            start = 1;
        }
        while (true) {
            const std::size_t end = path.find('/', start);
            const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (segment == "..") {
                // The file level has no parent, so going above it ends the walk before `at` could
                // become null. Reaching it is allowed: from a top-level object, "../Other" finds a
                // top-level neighbour.
                if (at == &fileLevel_) return nullptr;
                at = at->Parent;
            } else if (!segment.empty() && segment != ".") {
                Node* next = nullptr;
                for (Node* child : at->Children) {
                    // Siblings may share a name; the first one in file order is taken.
                    if (Utf8(child->Object->Name()) == segment) {
                        next = child;
                        break;
                    }
                }
                if (next == nullptr) return nullptr;
                at = next;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // A path that ends at the file level, such as "/", names no object and counts as leading
        // nowhere.
        return at == &fileLevel_ ? nullptr : at;
    }

    // A Ref<T> of the object, or of the first of its components that is a T (of the named type).
    static rttr::variant RefTo(const RefType& ref, SceneObject& o, const ComponentType* only) {
        // When a component type is named, the object itself is not a candidate, even if it would
        // fit the reference.
        if (only == nullptr) {
            rttr::variant v = ref.FromObject(Ref<Object>(&o));
            if (v.is_valid()) return v;
        }
        // Goes by component index, so with several matches the first decides. An invalid variant
        // from FromObject means that the component does not fit, and the search moves on.
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            Ref<Component> c = o.GetComponentAtIndex(i);
            if (only != nullptr && !only->IsInstance(*c)) continue;
            rttr::variant v = ref.FromObject(Ref<Object>(c.Get()));
            if (v.is_valid()) return v;
        }
        return rttr::variant();
    }

    bool Reference(const Json& j, const RefType& ref, rttr::variant& out, Node* holder, const std::string& where) {
        const std::string wanted(ref.Type.get_name());
        // Even null goes through FromObject, so that `out` is an empty reference of the field's
        // own type and not an empty variant, which would count as failure.
        if (j.is_null()) {
            out = ref.FromObject(Ref<Object>());
            return out.is_valid();
        }
        if (!j.is_object()) {
            Problem(where, "expected null, {\"$ref\": path} or {\"$asset\": path}, found " + Describe(j));
            return false;
        }
        auto refIt = j.find("$ref");
        auto assetIt = j.find("$asset");
        // "$ref" is looked at first, so it decides if an object has both keys. A "$ref" that is
        // not a text is passed over, and "$asset" gets its turn.
        if (refIt != j.end() && refIt->is_string()) {
            // Data assets come through ApplyFields without a holder, so there is no place in a
            // tree for the path to start from.
            if (holder == nullptr) {
                Problem(where, "object references are only possible inside templates and scenes");
                return false;
            }
            const ComponentType* only = nullptr;
            // Optional: narrows the search to one component type, for an object that has several
            // components fitting the field. A name that is not found is an error and does not fall
            // back to the wider search.
            if (auto c = j.find("$component"); c != j.end()) {
                only = c->is_string() ? FindComponentType(String(c->get_ref<const std::string&>())) : nullptr;
                if (only == nullptr) {
                    Problem(where, "unknown component type " + c->dump() + " in \"$component\"");
                    return false;
                }
            }
            Node* target = Walk(holder, refIt->get_ref<const std::string&>());
            if (target == nullptr) {
                Problem(where, "broken reference: no object at \"" + refIt->get_ref<const std::string&>() + "\" from \"" +
                                   holder->Path + "\"");
                return false;
            }
            out = RefTo(ref, *target->Object, only);
            if (!out.is_valid())
                Problem(where, "broken reference: \"" + target->Path + "\" has nothing that fits " + wanted);
            return out.is_valid();
        }
        if (assetIt != j.end() && assetIt->is_string()) {
            const String path(assetIt->get_ref<const std::string&>());
            // Up to three attempts follow: the asset itself, then a component of its root object,
            // then the file as text. The tests on `out` need it to come in invalid, as the new
            // variants made by SetField, Sequence and Fill do.
            Ref<Object> asset = Resources::LoadObject(path, Resources::Kind::Any, nullptr);
            if (asset) out = ref.FromObject(asset);
            if (asset && !out.is_valid()) {
                // The asset may be an object tree while the field wants a component. RefTo then
                // looks through the root's components, but not through its children.
                if (auto* root = dynamic_cast<SceneObject*>(asset.Get())) out = RefTo(ref, *root, nullptr);
            }
            if (!out.is_valid()) {
                // A JSON file can also serve as plain text.
                if (Ref<Object> text = Resources::LoadObject(path, Resources::Kind::Text, nullptr)) out = ref.FromObject(text);
            }
            if (!out.is_valid())
                Problem(where, asset ? "broken reference: the asset \"" + Utf8(path) + "\" is not a " + wanted
                                     : "broken reference: no asset at \"" + Utf8(path) + "\"");
            return out.is_valid();
        }
        Problem(where, "expected null, {\"$ref\": path} or {\"$asset\": path}");
        return false;
    }

    bool Sequence(const Json& j, const rttr::variant& current, rttr::variant& out, Node* holder, const std::string& where) {
        if (!j.is_array()) {
            Problem(where, "expected a list, found " + Describe(j));
            return false;
        }
        // Works on a copy of the present list, because the variant must already hold the right
        // container type before a view can be made on it. The view changes `out` itself.
        out = current;
        rttr::variant_sequential_view view = out.create_sequential_view();
        // Sizing comes first, since the loop writes by index. A container that cannot take the
        // wanted length is refused here, before an item is touched.
        if (!view.is_valid() || !view.set_size(j.size())) {
            Problem(where, "the list cannot take " + std::to_string(j.size()) + " items");
            return false;
        }
        const rttr::type element = view.get_value_type();
        for (std::size_t i = 0; i < j.size(); ++i) {
            // The view hands out a wrapper around the element; extracting gives the plain value.
            // It becomes the starting point of the item, so a record at index 1 keeps the fields
            // that the text does not mention for index 1.
            rttr::variant existing = view.get_value(i).extract_wrapped_value();
            rttr::variant item;
            // A failed item leaves its slot as it was, and the list as a whole still succeeds.
            // With three entries and a bad second one, the length is 3 and the third stays at
            // index 2.
            if (Convert(j[i], element, existing, item, holder, where + "[" + std::to_string(i) + "]")) view.set_value(i, item);
        }
        return true;
    }

    bool Nested(const Json& j, const rttr::type& t, const rttr::variant& current, rttr::variant& out, Node* holder,
                const std::string& where) {
        if (!j.is_object()) {
            Problem(where, "expected an object of " + std::string(t.get_name()) + " fields, found " + Describe(j));
            return false;
        }
        // Starts from the present record, so unnamed fields keep their values. A new one is made
        // if there is none.
        out = current.is_valid() ? current : t.create();
        // The type is compared as well because create() can hand back a pointer to the class
        // instead of a value of it, and set_value needs a plain record here.
        if (!out.is_valid() || out.get_type() != t) {
            Problem(where, "a " + std::string(t.get_name()) + " cannot be made");
            return false;
        }
        Fill(t, out, j, holder, where);
        return true;
    }

    // Sets the fields of `object` (a record, or a held object's pointer) named in `j`, as of class `t`.
    void Fill(const rttr::type& t, const rttr::variant& object, const Json& j, Node* holder, const std::string& where) {
        // The instance refers to what the variant holds, so set_value below changes the caller's
        // record or held object directly.
        rttr::instance inner(object);
        for (auto it = j.begin(); it != j.end(); ++it) {
            // "$type" has a meaning just for held objects. In a plain record it is looked up like
            // another name and reported if the class has no such property.
            if (it.key() == kTypeKey && IsHeldPointer(object.get_type())) continue;
            const std::string field = where + "." + it.key();
            rttr::property p = t.get_property(it.key());
            if (!p.is_valid()) {
                Problem(field, "unknown field");
                continue;
            }
            rttr::variant value;
            // Setting is tried after a successful Convert, so a value gets one message at most
            // from this line. A bad field does not stop those after it.
            if (Convert(it.value(), p.get_type(), p.get_value(inner), value, holder, field) && !p.set_value(inner, value))
                Problem(field, "the value could not be set");
        }
    }

    // A held object (std::shared_ptr field): null, or an object of its fields, optionally naming its
    // class (the field's class or one derived from it) in "$type". An object already held of that
    // class is filled in place; otherwise a new one is made.
    bool Held(const Json& j, const rttr::type& t, const rttr::variant& current, rttr::variant& out, Node* holder,
              const std::string& where) {
        // For a std::shared_ptr field the wrapped type is a pointer; the raw type strips that and
        // leaves the class itself, for comparing and for messages.
        const rttr::type base = t.get_wrapped_type().get_raw_type();
        if (j.is_null()) {
            // An empty pointer of the field's own type. An invalid variant would not do, as the
            // caller takes it for a failure.
            out = NullHeld(t);
            if (!out.is_valid()) Problem(where, "the class " + std::string(base.get_name()) + " is not a held class");
            return out.is_valid();
        }
        if (!j.is_object()) {
            Problem(where, "expected null or an object of " + std::string(base.get_name()) + " fields, found " + Describe(j));
            return false;
        }
        rttr::type cls = base;
        if (auto it = j.find(kTypeKey); it != j.end()) {
            // A "$type" that is not a text is dumped, so the message can show what was written. It
            // is refused below even if the dump happens to match a class name.
            const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
            cls = rttr::type::get_by_name(name);
            if (!it->is_string() || !IsHeldClass(cls)) {
                Problem(where, "unknown held class \"" + name + "\" in \"$type\"");
                return false;
            }
            if (!cls.is_derived_from(base)) {
                Problem(where, "the class \"" + name + "\" is not a " + std::string(base.get_name()));
                return false;
            }
        }
        // Copying the pointer shares the object, so Fill changes the one already held. Without
        // "$type" the class is the field's own: if a derived object is held, the classes differ
        // and a new base object replaces it.
        if (current.is_valid() && HeldClassOf(current) == cls) {
            out = current;
        } else {
            std::string problem;
            out = MakeHeld(cls, t, problem);
            if (!out.is_valid()) {
                Problem(where, problem);
                return false;
            }
        }
        // Uses `cls` and not the field's class, so fields that just the derived class has are
        // found too.
        Fill(cls, out, j, holder, where);
        return true;
    }

    // A gradient: {"ColorKeys": [...], "AlphaKeys": [...], "Mode": number or name}; a colour key is
    // {"Color": [r, g, b], "Time": t} or [r, g, b, t], an alpha key {"Alpha": a, "Time": t} or [a, t].
    bool GradientValue(const Json& j, const rttr::variant& current, rttr::variant& out, const std::string& where) {
        if (!j.is_object()) {
            Problem(where, "expected a gradient object, found " + Describe(j));
            return false;
        }
        // Starts from the present gradient, so a text with nothing but "AlphaKeys" keeps the
        // colour keys and the mode.
        Gradient gradient = current.is_type<Gradient>() ? current.get_value<Gradient>() : Gradient();
        std::vector<GradientColorKey> colors = gradient.ColorKeys();
        std::vector<GradientAlphaKey> alphas = gradient.AlphaKeys();
        // Reads one key as numbers: a list of `count`, or an object of the named fields.
        auto key = [&](const Json& k, const std::string& at, const char* first, std::size_t firstSize, float* f) {
            // Both kinds of key share one layout: the value first, then the time. For a colour
            // firstSize is 3 and the time goes to f[3]; for an alpha key it is 1 and the time goes
            // to f[1].
            const std::size_t count = firstSize + 1;
            if (k.is_array()) return Numbers(k, f, count, count, at);
            if (!k.is_object()) {
                Problem(at, "expected a key list or object, found " + Describe(k));
                return false;
            }
            bool ok = true;
            for (auto m = k.begin(); m != k.end(); ++m) {
                if (m.key() == first) {
                    if (firstSize == 1) {
                        if (!Float(*m, f[0], at + "." + first)) ok = false;
                    } else {
                        // A fourth number in "Color" is accepted but not copied: transparency
                        // comes from the alpha keys, and f[3] is the place of the time.
                        float c[4] = {0, 0, 0, 1};
                        if (!Numbers(*m, c, 3, 4, at + "." + first)) ok = false;
                        for (std::size_t i = 0; i < 3; ++i) f[i] = c[i];
                    }
                } else if (m.key() == "Time") {
                    if (!Float(*m, f[firstSize], at + ".Time")) ok = false;
                } else {
                    Problem(at + "." + m.key(), "unknown field");
                }
            }
            // Members that are left out keep the zeros set by the caller, so a key without "Time"
            // sits at 0.
            return ok;
        };
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string at = where + "." + it.key();
            const bool isColor = it.key() == "ColorKeys";
            if (isColor || it.key() == "AlphaKeys") {
                if (!it->is_array()) {
                    Problem(at, "expected a list of keys, found " + Describe(*it));
                    continue;
                }
                // A list replaces the present keys instead of adding to them. It is cleared after
                // the kind check, so a value that is no list leaves the old keys alone.
                if (isColor) colors.clear();
                else alphas.clear();
                for (std::size_t i = 0; i < it->size(); ++i) {
                    float f[4] = {0, 0, 0, 0};
                    if (!key((*it)[i], at + "[" + std::to_string(i) + "]", isColor ? "Color" : "Alpha", isColor ? 3 : 1, f))
                        continue;
                    // The key's own alpha is fixed at 1, since the alpha keys carry the
                    // transparency.
                    if (isColor) colors.emplace_back(Color(f[0], f[1], f[2], 1.0f), f[3]);
                    else alphas.emplace_back(f[0], f[1]);
                }
            } else if (it.key() == "Mode") {
                rttr::variant mode;
                if (Enumeration(*it, rttr::type::get<GradientMode>(), mode, at)) gradient.Mode(mode.get_value<GradientMode>());
            } else {
                Problem(at, "unknown field");
            }
        }
        // Reached, for example, with "ColorKeys": [] or with a list whose keys were all bad.
        // Returning false makes the field keep its former gradient.
        if (colors.empty() || alphas.empty()) {
            Problem(where, "a gradient needs at least one colour key and one alpha key");
            return false;
        }
        gradient.SetKeys(std::move(colors), std::move(alphas));
        out = gradient;
        return true;
    }

    // The one way into ConvertValue, so the nesting count covers lists, records and held objects
    // alike.
    bool Convert(const Json& j, const rttr::type& t, const rttr::variant& current, rttr::variant& out, Node* holder,
                 const std::string& where) {
        // The constructor raises the count and binds to it; the destructor lowers it again on each
        // way out, including the early return below, so siblings do not add up.
        struct Level {
            int32_t& depth;
            explicit Level(int32_t& d) : depth(++d) {}
            ~Level() { --depth; }
        } level(valueDepth_);
        // The outermost value counts as 1, so 64 levels pass and the 65th is refused. The count is
        // raised before the test.
        if (valueDepth_ > kMaxValueDepth) {
            Problem(where, "values nest deeper than " + std::to_string(kMaxValueDepth) + " levels");
            return false;
        }
        return ConvertValue(j, t, current, out, holder, where);
    }

    // Picks the reader by the field's type and not by the JSON's. Order matters: exact types come
    // first, as the general container and class tests at the end could match them too.
    bool ConvertValue(const Json& j, const rttr::type& t, const rttr::variant& current, rttr::variant& out,
                      Node* holder, const std::string& where) {
        using rttr::type;
        if (const RefType* ref = FindRefType(t)) return Reference(j, *ref, out, holder, where);
        if (t == type::get<bool>()) {
            if (!j.is_boolean()) {
                Problem(where, "expected true or false, found " + Describe(j));
                return false;
            }
            out = j.get<bool>();
            return true;
        }
        if (t == type::get<int32_t>()) return Integer<int32_t>(j, out, where);
        if (t == type::get<int64_t>()) return Integer<int64_t>(j, out, where);
        if (t == type::get<int16_t>()) return Integer<int16_t>(j, out, where);
        if (t == type::get<int8_t>()) return Integer<int8_t>(j, out, where);
        if (t == type::get<uint8_t>()) return Integer<uint8_t>(j, out, where);
        if (t == type::get<uint16_t>()) return Integer<uint16_t>(j, out, where);
        if (t == type::get<uint32_t>()) return Integer<uint32_t>(j, out, where);
        if (t == type::get<uint64_t>()) return Integer<uint64_t>(j, out, where);
        if (t == type::get<float>() || t == type::get<double>()) {
            if (!j.is_number()) {
                Problem(where, "expected a number, found " + Describe(j));
                return false;
            }
            // A double takes the number as parsed; a float has to pass the range check in Float
            // first.
            if (t == type::get<double>()) {
                out = j.get<double>();
                return true;
            }
            float f = 0;
            if (!Float(j, f, where)) return false;
            out = f;
            return true;
        }
        if (t == type::get<String>() || t == type::get<std::string>()) {
            // Null is accepted as an empty text, unlike for numbers and true or false.
            if (!j.is_string() && !j.is_null()) {
                Problem(where, "expected a text, found " + Describe(j));
                return false;
            }
            if (t == type::get<std::string>()) out = j.is_null() ? std::string() : j.get<std::string>();
            else out = j.is_null() ? String() : String(j.get_ref<const std::string&>());
            return true;
        }
        if (t.is_enumeration()) return Enumeration(j, t, out, where);
        // Zeros serve as defaults for numbers that a shorter list leaves out: [1, 2] for a Vector3
        // gives (1, 2, 0).
        float f[4] = {};
        if (t == type::get<Vector2>()) {
            if (!Numbers(j, f, 2, 2, where)) return false;
            out = Vector2(f[0], f[1]);
            return true;
        }
        if (t == type::get<Vector3>()) {
            if (!Numbers(j, f, 2, 3, where)) return false;
            out = Vector3(f[0], f[1], f[2]);
            return true;
        }
        if (t == type::get<Vector4>()) {
            if (!Numbers(j, f, 2, 4, where)) return false;
            out = Vector4(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (t == type::get<Quaternion>()) {
            if (!Numbers(j, f, 4, 4, where)) return false;
            out = Quaternion(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (t == type::get<Color>()) {
            // Set before reading, so a colour of three numbers is opaque: [1, 0, 0] gives (1, 0,
            // 0, 1).
            f[3] = 1.0f;
            if (!Numbers(j, f, 3, 4, where)) return false;
            out = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (t == type::get<Rect>()) {
            if (!Numbers(j, f, 4, 4, where)) return false;
            out = Rect(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (t == type::get<Color32>() || t == type::get<Vector2Int>() || t == type::get<Vector3Int>()) {
            // The three types need different counts, so `n` also tells them apart below: 4 means
            // Color32.
            const std::size_t n = t == type::get<Color32>() ? 4 : t == type::get<Vector2Int>() ? 2 : 3;
            if (!Numbers(j, f, n, n, where)) return false;
            int32_t v[4] = {};
            for (std::size_t i = 0; i < n; ++i) {
                // The numbers were read as floats, so 3.0 passes and 3.5 is refused. For Color32
                // the limits also keep the later cast to uint8_t from wrapping, as 256 would
                // become 0.
                if (f[i] != std::floor(f[i]) || (n == 4 && (f[i] < 0 || f[i] > 255))) {
                    Problem(where + "[" + std::to_string(i) + "]",
                            n == 4 ? "expected a whole number from 0 to 255" : "expected a whole number");
                    return false;
                }
                v[i] = static_cast<int32_t>(f[i]);
            }
            if (n == 4) out = Color32(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3]));
            else if (n == 2) out = Vector2Int(v[0], v[1]);
            else out = Vector3Int(v[0], v[1], v[2]);
            return true;
        }
        if (t == type::get<LayerMask>()) return Mask(j, out, where);
        if (t == type::get<AnimationCurve>()) return Curve(j, out, where);
        // Gradients, held objects, lists and records get the present value and build on it; masks
        // and curves are replaced as a whole.
        if (t == type::get<Gradient>()) return GradientValue(j, current, out, where);
        if (IsHeldPointer(t)) return Held(j, t, current, out, holder, where);
        if (t.is_sequential_container()) return Sequence(j, current, out, holder, where);
        // A class without registered properties has nothing that Fill could set, so it goes on to
        // the message below.
        if (t.is_class() && !t.get_properties().empty()) return Nested(j, t, current, out, holder, where);
        Problem(where, "fields of type " + std::string(t.get_name()) + " cannot be read from an asset");
        return false;
    }

    String assetPath_;
    // Root of the node tree, with no object of its own. Its address marks the file level
    // throughout Build and Walk.
    Node fileLevel_;
    int32_t valueDepth_ = 0;  // Convert calls in progress
    // Owns the nodes; Children, Parent and Holder are plain pointers to them, valid as long as the
    // Loader lives.
    std::vector<std::unique_ptr<Node>> nodes_;
    // Filled by AddComponent in build order and emptied by ApplyComponentFields.
    std::vector<PendingComponent> pendingComponents_;
};

Json Parse(const String& path, std::string_view json) {
    // The last argument turns parser exceptions off: bad text gives a discarded value instead. It
    // is returned as it is, and TypeOf answers it with an empty name, so callers need no separate
    // check.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded())
        Log::Error(String("Asset \"" + path.ToUtf8() + "\", field \"(file)\": not valid JSON"));
    return root;
}

std::string TypeOf(const Json& root) {
    // Lists, plain values and discarded results have no type name. An empty result also covers an
    // object whose "$type" is missing or not a text.
    if (!root.is_object()) return {};
    auto it = root.find(kTypeKey);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Only classifies the text and logs nothing, so it can be used on files that are not assets at
// all.
AssetLoader::FileKind AssetLoader::Sniff(std::string_view json) {
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) return FileKind::NotJson;
    const std::string type = TypeOf(root);
    if (type == "SceneObject") return FileKind::Template;
    if (type == "Scene") return FileKind::Scene;
    if (type.empty()) return FileKind::OtherJson;
    // Both registries are asked, as LoadAsset can make either kind. A name that neither knows is
    // kept apart from JSON without a type name, which is OtherJson.
    return FindDataAssetType(String(type)) != nullptr || FindAssetType(String(type)) != nullptr ? FileKind::Data
                                                                                                 : FileKind::UnknownData;
}

Ref<SceneObject> AssetLoader::LoadTemplate(const String& path, std::string_view json) {
    Json root = Parse(path, json);
    // Gives an empty reference without a message of its own for another type; text that does not
    // parse has been reported by Parse.
    if (TypeOf(root) != "SceneObject") return Ref<SceneObject>();
    Loader loader(path);
    Node* node = loader.Build(root, &loader.FileLevel(), true, "(root)");
    // Has to come after Build has returned for the root, when the whole tree exists, and while
    // `root` is still alive.
    loader.ApplyComponentFields();
    return node ? Ref<SceneObject>(node->Object) : Ref<SceneObject>();
}

bool AssetLoader::BuildScene(const String& path, std::string_view json, Scene scene) {
    (void)scene;  // SceneObject::Create puts the objects into the scene being loaded
    Json root = Parse(path, json);
    if (TypeOf(root) != "Scene") return false;
    Loader loader(path);
    // Reports stray keys and a wrong kind of "Objects" but goes on, so a scene with such a key
    // still loads its objects.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == kTypeKey) continue;
        if (it.key() != "Objects") loader.Problem(it.key(), "unknown field");
        else if (!it->is_array()) loader.Problem("Objects", "expected a list, found " + Describe(*it));
    }
    if (auto objects = root.find("Objects"); objects != root.end() && objects->is_array()) {
        // Builds every top-level object before a component field is set, so objects may refer to
        // each other in both directions.
        for (std::size_t i = 0; i < objects->size(); ++i)
            loader.Build((*objects)[i], &loader.FileLevel(), false, "Objects[" + std::to_string(i) + "]");
    }
    loader.ApplyComponentFields();
    // True says that the text was a scene, not that everything in it could be built: refused
    // objects and fields are logged, and a scene without "Objects" succeeds with none.
    return true;
}

Ref<Object> AssetLoader::LoadAsset(const String& path, std::string_view json) {
    // Parses without a message, because text that is no known asset goes on to LoadDataAsset,
    // which parses it again and does the reporting.
    Json root = Json::parse(json, nullptr, false);
    const AssetType* type = FindAssetType(String(TypeOf(root)));
    // A name found in both registries is treated as a data asset, which brings the field lookup
    // over several levels and the Awake and OnEnable calls.
    if (type == nullptr || FindDataAssetType(type->Name) != nullptr) return LoadDataAsset(path, json);
    Ref<Object> asset = type->Create();
    const std::string p = path.ToUtf8();
    // The name is the last part of the path with its extension: "Data/Sword.json" gives
    // "Sword.json". Set before the fields are applied, so a registered name field in the text can
    // still replace it.
    asset->Name(String(p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1)));
    Loader loader(path);
    // One level is enough for this path: the fields are looked up on the asset type's own rttr
    // type.
    std::vector<FieldLevel> levels{{type->RttrType(), type->AsInstance(*asset)}};
    loader.ApplyFields(levels, root, "");
    return asset;
}

Ref<DataAsset> AssetLoader::LoadDataAsset(const String& path, std::string_view json) {
    Json root = Parse(path, json);
    const std::string typeName = TypeOf(root);
    const DataAssetType* type = typeName.empty() ? nullptr : FindDataAssetType(String(typeName));
    if (type == nullptr) {
        // Text that did not parse has been reported by Parse already, so a second message about
        // "$type" is held back.
        if (!root.is_discarded())
            Log::Error(String("Asset \"" + path.ToUtf8() + "\", field \"$type\": " +
                              (typeName.empty() ? std::string("a data asset names its class in \"$type\"")
                                                : "unknown data-asset type \"" + typeName + "\"")));
        return Ref<DataAsset>();
    }
    DataAsset* asset = type->Create();
    const std::string p = path.ToUtf8();
    asset->Name(String(p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1)));
    Loader loader(path);
    std::vector<FieldLevel> levels;
    // Like for components, the levels are searched in this order, and the first one that knows a
    // field name is used.
    for (const DataAssetType* level : DataAssetLevels(*asset, *type))
        levels.push_back({level->RttrType(), level->AsInstance(*asset)});
    loader.ApplyFields(levels, root, "");
    // Called after the fields are set, so both calls see the loaded values, Awake before OnEnable.
    // They run even if some fields were reported as bad and kept their defaults.
    asset->Awake();
    asset->OnEnable();
    return Ref<DataAsset>(asset);
}

}  // namespace Engine::Detail
