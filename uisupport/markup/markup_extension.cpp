/*
 * Turns a boxed value into its default text, refusing null before Format could make an empty text
 * of it.
 */
#include "uisupport/markup/markup_extension.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/format.h"

namespace Veko::Markup::Detail {

Engine::String ObjectText(const rttr::variant& obj) {
    if (Engine::Boxed::IsNull(obj)) throw Engine::NullReferenceException();
    return Engine::String::Format("{0}", obj);
}

}  // namespace Veko::Markup::Detail
