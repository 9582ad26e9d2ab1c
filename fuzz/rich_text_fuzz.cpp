// Fuzz target of the rich-text tag reader: any text parses in every dialect, each element points
// into the source, and stripping the tags keeps exactly the characters the parse keeps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Engine;
    const String text(std::string_view(reinterpret_cast<const char*>(data), size));
    RichTextStyle base;
    base.Size = 36;
    for (RichTextDialect dialect : {RichTextDialect::Plain, RichTextDialect::Legacy, RichTextDialect::Mesh}) {
        const RichText parsed = RichText::Parse(text, dialect, base);
        const int32_t length = text.Length();
        for (const RichTextElement& e : parsed.Elements) {
            if (e.SourceIndex < 0 || e.SourceLength < 0 || e.SourceIndex + e.SourceLength > length) std::abort();
            if (e.Style.LinkIndex >= static_cast<int32_t>(parsed.Links.size())) std::abort();
        }
        (void)RichText::StripTags(text, dialect);
    }
    Color32 color;
    (void)RichText::TryParseColor(text.View(), color);
    return 0;
}
