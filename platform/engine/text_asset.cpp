/*
 * Keeps an asset's raw bytes and decodes them to text when the text is first asked for.
 */
#include "platform/engine/text_asset.h"

#include <string_view>

namespace Engine {

TextAsset::TextAsset(String name, std::string bytes) : Object(std::move(name)), bytes_(bytes.begin(), bytes.end()) {}

Ref<TextAsset> TextAsset::Create(const String& name, std::string bytes) {
    return Object::Create<TextAsset>(name, std::move(bytes));
}

Ref<TextAsset> TextAsset::FromText(const String& name, const String& text) { return Create(name, text.ToUtf8()); }

String TextAsset::Text() const {
    // Concurrent first calls decode once; the others wait for text_ to be filled.
    std::call_once(decoded_, [this] {
        std::string_view view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
        // Shortens the view alone; bytes_ keeps the mark.
        if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
        text_ = String(view);
    });
    return text_;
}

}  // namespace Engine
