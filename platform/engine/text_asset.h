#pragma once
// A text or binary file loaded as an asset (".txt", ".csv", ".json", ".bytes").
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {

class TextAsset final : public Object {
public:
    // An asset made in code (tests, tools); the loader makes the others.
    static Ref<TextAsset> Create(const String& name, std::string bytes);
    static Ref<TextAsset> FromText(const String& name, const String& text);

    // The bytes read as UTF-8 (a leading byte-order mark is dropped; bad sequences become U+FFFD).
    String Text() const;
    const std::vector<uint8_t>& Bytes() const noexcept { return bytes_; }
    String TypeName() const override { return "TextAsset"; }

private:
    friend class Object;
    TextAsset(String name, std::string bytes);

    std::vector<uint8_t> bytes_;
    mutable std::once_flag decoded_;
    mutable String text_;
};

}  // namespace Engine
