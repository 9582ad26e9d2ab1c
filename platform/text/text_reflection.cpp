// Registrations of MeshText and its settings.
#include "platform/engine/component_registry.h"
#include "platform/text/font.h"
#include "platform/text/mesh_text_ui.h"
#include "platform/text/mesh_text_world.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_registration.h"

// Runs during static initialisation, before main, and gives the reflection system string names for
// three enumerations, the text component and its two variants. The strings are the lookup keys, so
// renaming a C++ member leaves its registered name alone, while editing a string breaks whatever
// looks it up. Each property of the component pairs a getter and a setter built from the same
// member pointer, so both must be changed together. The enumerations come first because three of
// those properties have them as their type. The two variants are registered by name with no
// properties added here. Enumeration names carry the "Engine." prefix and component names do not.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine;
    using Engine::UiReflection::Get;
    using Engine::UiReflection::Set;

    registration::enumeration<MeshTextAlignment>("Engine.MeshTextAlignment")(
        value("TopLeft", MeshTextAlignment::TopLeft), value("Top", MeshTextAlignment::Top), value("TopRight", MeshTextAlignment::TopRight),
        value("TopJustified", MeshTextAlignment::TopJustified), value("Left", MeshTextAlignment::Left), value("Center", MeshTextAlignment::Center),
        value("Right", MeshTextAlignment::Right), value("Justified", MeshTextAlignment::Justified),
        value("BottomLeft", MeshTextAlignment::BottomLeft), value("Bottom", MeshTextAlignment::Bottom),
        value("BottomRight", MeshTextAlignment::BottomRight), value("BottomJustified", MeshTextAlignment::BottomJustified));
    registration::enumeration<MeshTextOverflow>("Engine.MeshTextOverflow")(
        value("Overflow", MeshTextOverflow::Overflow), value("Ellipsis", MeshTextOverflow::Ellipsis), value("Masking", MeshTextOverflow::Masking),
        value("Truncate", MeshTextOverflow::Truncate), value("ScrollRect", MeshTextOverflow::ScrollRect), value("Page", MeshTextOverflow::Page),
        value("Linked", MeshTextOverflow::Linked));
    registration::enumeration<FontStyles>("Engine.FontStyles")(
        value("Normal", FontStyles::Normal), value("Bold", FontStyles::Bold), value("Italic", FontStyles::Italic),
        value("Underline", FontStyles::Underline), value("LowerCase", FontStyles::LowerCase), value("UpperCase", FontStyles::UpperCase),
        value("SmallCaps", FontStyles::SmallCaps), value("Strikethrough", FontStyles::Strikethrough),
        value("Superscript", FontStyles::Superscript), value("Subscript", FontStyles::Subscript), value("Highlight", FontStyles::Highlight));
    RegisterComponent<MeshText>("MeshText")
        .property("Text", Get<String, MeshText>(&MeshText::Text), Set<String, MeshText>(&MeshText::Text))
        .property("Font", Get<Ref<Font>, MeshText>(&MeshText::Font), Set<Ref<Font>, MeshText>(&MeshText::Font))
        .property("FontSize", Get<float, MeshText>(&MeshText::FontSize), Set<float, MeshText>(&MeshText::FontSize))
        .property("EnableAutoSizing", Get<bool, MeshText>(&MeshText::EnableAutoSizing), Set<bool, MeshText>(&MeshText::EnableAutoSizing))
        .property("FontSizeMin", Get<float, MeshText>(&MeshText::FontSizeMin), Set<float, MeshText>(&MeshText::FontSizeMin))
        .property("FontSizeMax", Get<float, MeshText>(&MeshText::FontSizeMax), Set<float, MeshText>(&MeshText::FontSizeMax))
        .property("FontStyle", Get<FontStyles, MeshText>(&MeshText::FontStyle), Set<FontStyles, MeshText>(&MeshText::FontStyle))
        .property("Alpha", Get<float, MeshText>(&MeshText::Alpha), Set<float, MeshText>(&MeshText::Alpha))
        .property("CharacterSpacing", Get<float, MeshText>(&MeshText::CharacterSpacing), Set<float, MeshText>(&MeshText::CharacterSpacing))
        .property("WordSpacing", Get<float, MeshText>(&MeshText::WordSpacing), Set<float, MeshText>(&MeshText::WordSpacing))
        .property("LineSpacing", Get<float, MeshText>(&MeshText::LineSpacing), Set<float, MeshText>(&MeshText::LineSpacing))
        .property("ParagraphSpacing", Get<float, MeshText>(&MeshText::ParagraphSpacing), Set<float, MeshText>(&MeshText::ParagraphSpacing))
        .property("Alignment", Get<MeshTextAlignment, MeshText>(&MeshText::Alignment), Set<MeshTextAlignment, MeshText>(&MeshText::Alignment))
        .property("RichText", Get<bool, MeshText>(&MeshText::RichText), Set<bool, MeshText>(&MeshText::RichText))
        .property("EnableWordWrapping", Get<bool, MeshText>(&MeshText::EnableWordWrapping), Set<bool, MeshText>(&MeshText::EnableWordWrapping))
        .property("OverflowMode", Get<MeshTextOverflow, MeshText>(&MeshText::OverflowMode), Set<MeshTextOverflow, MeshText>(&MeshText::OverflowMode))
        .property("Margin", Get<Vector4, MeshText>(&MeshText::Margin), Set<Vector4, MeshText>(&MeshText::Margin))
        .property("SpriteAsset", Get<Ref<SpriteAtlas>, MeshText>(&MeshText::SpriteAsset), Set<Ref<SpriteAtlas>, MeshText>(&MeshText::SpriteAsset));
    RegisterComponent<MeshTextUI>("MeshTextUI");
    RegisterComponent<MeshTextWorld>("MeshTextWorld");
}
