// Fuzz target of the formula parser: any text either evaluates to a number or fails with the
// parser's own error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/lang/exceptions.h"
#include "platform/lang/expression.h"
#include "platform/lang/string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Engine::String text(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        (void)Engine::Expression::Evaluate(text);
    } catch (const Engine::ExpressionParseException&) {
    }
    return 0;
}
