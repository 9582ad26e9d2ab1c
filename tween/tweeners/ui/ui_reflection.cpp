// Registrations of the UI widget tweeners (the text, colour-block and rectangle ones are in
// ui_layout_reflection.cpp, so that neither unit grows too large to compile).
#include "tween/tweeners/tweener_registration.h"
#include "tween/tweeners/ui/ui_tweeners.h"

// Registers the widget tweeners at static initialization, one Authored call per line, with nothing
// beyond the shared typed fields because these classes add no saved settings. Display names
// repeat, for example "Alpha" under Graphic, Image, Canvas Group, Outline and Shadow, so the group
// is what tells such entries apart for an author. The registered name comes from the class name
// and is the distinct one: TweenImageAlpha becomes "Veko.Mirel.TweenImageAlpha". The macro is
// undefined at the end because the layout registrations define one of the same name.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;

#define VEKO_MIREL_UI(Name, Display, Group) Authored<Name>("Veko.Mirel." #Name, Display, Group);
    VEKO_MIREL_UI(TweenGraphicColor, "Color", "Graphic")
    VEKO_MIREL_UI(TweenGraphicAlpha, "Alpha", "Graphic")
    VEKO_MIREL_UI(TweenImageColor, "Color", "Image")
    VEKO_MIREL_UI(TweenImageAlpha, "Alpha", "Image")
    VEKO_MIREL_UI(TweenImageFillAmount, "Fill Amount", "Image")
    VEKO_MIREL_UI(TweenCanvasGroupAlpha, "Alpha", "Canvas Group")
    VEKO_MIREL_UI(TweenInputFieldCaretColor, "Caret Color", "Input Field")
    VEKO_MIREL_UI(TweenInputFieldSelectionColor, "Selection Color", "Input Field")
    VEKO_MIREL_UI(TweenLayoutElementMinSize, "Min Size", "Layout Element")
    VEKO_MIREL_UI(TweenLayoutElementPreferredSize, "Preferred Size", "Layout Element")
    VEKO_MIREL_UI(TweenLayoutElementFlexibleSize, "Flexible Size", "Layout Element")
    VEKO_MIREL_UI(TweenGridLayoutGroupCellSize, "Cell Size", "Grid Layout Group")
    VEKO_MIREL_UI(TweenGridLayoutGroupSpacing, "Spacing", "Grid Layout Group")
    VEKO_MIREL_UI(TweenHorizontalLayoutGroupSpacing, "Spacing", "Horizontal Layout Group")
    VEKO_MIREL_UI(TweenVerticalLayoutGroupSpacing, "Spacing", "Vertical Layout Group")
    VEKO_MIREL_UI(TweenScrollRectHorizontal, "Horizontal", "Scroll Rect")
    VEKO_MIREL_UI(TweenScrollRectVertical, "Vertical", "Scroll Rect")
    VEKO_MIREL_UI(TweenScrollRectPosition, "Normalized Position", "Scroll Rect")
    VEKO_MIREL_UI(TweenScrollbar, "Value", "Scrollbar")
    VEKO_MIREL_UI(TweenSlider, "Value", "Slider")
    VEKO_MIREL_UI(TweenToggle, "Interactable", "Toggle")
    VEKO_MIREL_UI(TweenOutlineColor, "Color", "Outline")
    VEKO_MIREL_UI(TweenOutlineAlpha, "Alpha", "Outline")
    VEKO_MIREL_UI(TweenOutlineDistance, "Distance", "Outline")
    VEKO_MIREL_UI(TweenShadowColor, "Color", "Shadow")
    VEKO_MIREL_UI(TweenShadowAlpha, "Alpha", "Shadow")
    VEKO_MIREL_UI(TweenShadowDistance, "Distance", "Shadow")
#undef VEKO_MIREL_UI
}
