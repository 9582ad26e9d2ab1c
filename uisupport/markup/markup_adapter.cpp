/*
 * Wraps a text between a tag's two marks, or gives a single mark in the text's place.
 */
#include "uisupport/markup/markup_adapter.h"

#include <utility>

namespace Veko::Markup {

MarkupAdapter::MarkupAdapter(Engine::String singleMark) : singleMark_(std::move(singleMark)) {}

MarkupAdapter::MarkupAdapter(Engine::String leftMark, Engine::String rightMark)
    : leftMark_(std::move(leftMark)), rightMark_(std::move(rightMark)) {}

Engine::String MarkupAdapter::ToString(const Engine::String& str) const {
    if (!Engine::String::IsNullOrEmpty(singleMark_)) return singleMark_;
    // str is finished text by now, so nested tags take the builder's lock one after another.
    return AdapterBuilder().Join({leftMark_, str, rightMark_});
}

SharedBuilder& MarkupAdapter::AdapterBuilder() {
    static SharedBuilder builder;
    return builder;
}

}  // namespace Veko::Markup
