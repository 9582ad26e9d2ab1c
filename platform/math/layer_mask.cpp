/*
 * Translates between layer names and layer indices or bit masks through one process-wide table.
 * Lookups read the table through Layers(), while SetLayerNames and ResetLayerNames replace it
 * whole. Masks hold bits, not names, so a mask built earlier keeps its bits when the table
 * changes.
 */
#include "platform/math/layer_mask.h"

#include <array>
#include <ostream>

#include "platform/lang/exceptions.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

using LayerTable = std::array<String, LayerMask::LayerCount>;

LayerTable BuiltInLayers() {
    LayerTable table;
    for (auto& name : table) name = String::Empty();
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    return table;
}

// Main thread only, like the rest of the engine's settings.
LayerTable& Layers() {
    // Built on the first call, so the table is ready even when a lookup happens during static
    // initialisation.
    static LayerTable table = BuiltInLayers();
    return table;
}

}  // namespace

int32_t LayerMask::NameToLayer(const String& layerName) {
    // Unnamed layers are stored as empty strings, so without this test an empty name would match
    // the first of them, layer 3 in the built-in table.
    if (String::IsNullOrEmpty(layerName)) return -1;
    const LayerTable& table = Layers();
    for (int32_t i = 0; i < LayerCount; ++i)
        if (table[i] == layerName) return i;
    return -1;
}

String LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= LayerCount) return String::Empty();
    return Layers()[layer];
}

int32_t LayerMask::GetMask(std::span<const String> layerNames) {
    uint32_t mask = 0;
    for (const String& name : layerNames) {
        const int32_t layer = NameToLayer(name);
        // The shift is unsigned so that layer 31 can use the top bit, which makes the returned int
        // negative. "Default" and "UI" give 1 | 32 = 33.
        if (layer != -1) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerNames(std::span<const String> names) {
    if (names.size() > static_cast<std::size_t>(LayerCount))
        throw ArgumentException("There are only 32 layers.", "names");
    LayerTable table;
    for (auto& name : table) name = String::Empty();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Empty entries skip the duplicate test, so several layers may be unnamed.
        if (String::IsNullOrEmpty(names[i])) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (names[j] == names[i])
                throw ArgumentException(String("Two layers are named \"") + names[i] + "\".", "names");
        table[i] = names[i];
    }
    // The new table is built aside and moved in last, so a rejected list leaves the old names in
    // force. Built-in names not in the list are gone.
    Layers() = std::move(table);
}

void LayerMask::ResetLayerNames() { Layers() = BuiltInLayers(); }

std::vector<String> LayerMask::LayerNames() { return {Layers().begin(), Layers().end()}; }

String LayerMask::ToString() const { return String(std::string_view(Detail::FormatInt(mask_, ""))); }

std::ostream& operator<<(std::ostream& os, LayerMask mask) { return os << mask.ToString(); }

}  // namespace Engine
