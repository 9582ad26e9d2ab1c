#pragma once
// One rich-text tag: a pair of marks put around a text, or a single mark standing alone.
// Immutable once made, so adapters are shared freely between threads.
#include <memory>

#include "platform/lang/string.h"
#include "uisupport/markup/shared_builder.h"

namespace Veko::Markup {

class MarkupAdapter {
public:
    explicit MarkupAdapter(Engine::String singleMark);
    MarkupAdapter(Engine::String leftMark, Engine::String rightMark);
    virtual ~MarkupAdapter() = default;

    const Engine::String& LeftMark() const noexcept { return leftMark_; }
    const Engine::String& RightMark() const noexcept { return rightMark_; }
    const Engine::String& SingleMark() const noexcept { return singleMark_; }

    // A set (non-empty) single mark alone, without str; otherwise the left mark, str and the
    // right mark joined, a null part adding nothing.
    virtual Engine::String ToString(const Engine::String& str) const;

    // The builder that joins the marks, shared by all adapters; made on first use.
    static SharedBuilder& AdapterBuilder();

private:
    Engine::String leftMark_;
    Engine::String rightMark_;
    Engine::String singleMark_;
};

using MarkupAdapterPtr = std::shared_ptr<const MarkupAdapter>;

}  // namespace Veko::Markup
