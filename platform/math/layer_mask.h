#pragma once
// A set of the 32 layers as a signed 32-bit mask, bit i standing for layer i. Names come from the
// project's layer table, which the engine fills from the project settings at start.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class LayerMask {
public:
    static constexpr int32_t LayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t mask) : mask_(mask) {}
    // Compares, combines and tests through its int value: (mask & (1 << layer)) > 0.
    constexpr operator int32_t() const { return mask_; }

    int32_t Value() const { return mask_; }
    void Value(int32_t value) { mask_ = value; }

    // Index of the layer named name, or -1 when no layer has that name (or name is null/empty).
    static int32_t NameToLayer(const String& layerName);
    // Name of the layer, or "" for an unnamed layer or an index outside 0..31.
    static String LayerToName(int32_t layer);
    // Mask of the named layers; names that are no layer are skipped.
    static int32_t GetMask(std::initializer_list<String> layerNames) {
        return GetMask(std::span<const String>(layerNames.begin(), layerNames.size()));
    }
    static int32_t GetMask(std::span<const String> layerNames);

    // Replaces the layer table: entry i names layer i; missing entries become unnamed.
    // ArgumentException for more than 32 names or a name used by two layers.
    static void SetLayerNames(std::span<const String> names);
    static void SetLayerNames(std::initializer_list<String> names) {
        SetLayerNames(std::span<const String>(names.begin(), names.size()));
    }
    // The table before any project settings: the built-in layers every project has
    // (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI").
    static void ResetLayerNames();
    // The current table, 32 entries ("" for an unnamed layer).
    static std::vector<String> LayerNames();

    String ToString() const;

private:
    int32_t mask_ = 0;
};

std::ostream& operator<<(std::ostream& os, LayerMask mask);

}  // namespace Engine
