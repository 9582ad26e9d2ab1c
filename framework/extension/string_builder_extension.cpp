/*
 * Reverses or empties a text builder, given directly or through a shared pointer. The
 * shared-pointer forms pass one common null check, work on the builder itself and hand back the
 * pointer they received, so calls can be chained.
 */
#include "framework/extension/string_builder_extension.h"

#include "platform/lang/exceptions.h"

namespace Veko::Extension::StringBuilderExtension {

namespace {
Engine::StringBuilder& Target(const std::shared_ptr<Engine::StringBuilder>& builder) {
    if (!builder) throw Engine::NullReferenceException();
    return *builder;
}
}  // namespace

Engine::StringBuilder& Reverse(Engine::StringBuilder& builder) {
    const std::u16string_view text = builder.View();
    Engine::StringBuilder reversed(static_cast<int32_t>(text.size()));
    for (auto c = text.rbegin(); c != text.rend(); ++c) reversed.Append(*c);
    // The view reads the builder's own text, so the reversed copy must be complete before the
    // builder is emptied.
    builder.Clear();
    builder.Append(reversed);
    return builder;
}

const std::shared_ptr<Engine::StringBuilder>& Reverse(const std::shared_ptr<Engine::StringBuilder>& builder) {
    Reverse(Target(builder));
    return builder;
}

Engine::StringBuilder& Clear(Engine::StringBuilder& builder) { return builder.Clear(); }

const std::shared_ptr<Engine::StringBuilder>& Clear(const std::shared_ptr<Engine::StringBuilder>& builder) {
    Target(builder).Clear();
    return builder;
}

}  // namespace Veko::Extension::StringBuilderExtension
