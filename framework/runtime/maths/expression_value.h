#pragma once
// A formula text with named parameters, evaluated to a number. The game prices lands and box
// upgrades with it: parameter names are replaced by argument texts, then the text is computed by
// the platform's expression parser. Nothing is cached between evaluations.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Maths {

class ExpressionValue {
public:
    // The formula; parameter names in it stand for arguments.
    Engine::String Expression;
    // Name i is replaced by argument i.
    std::vector<Engine::String> Parameters;
    // Stored defaults, used only by GetExpression().
    std::vector<float> Args;

    // GetExpression(Args).
    Engine::String GetExpression() const;
    // The formula with every parameter name replaced (ordinal, all occurrences, in parameter
    // order) by its argument written as a float in the invariant general format. Extra arguments
    // are ignored; a missing one is an IndexOutOfRangeException; an empty name an ArgumentException;
    // a null Expression a NullReferenceException.
    Engine::String GetExpression(const std::vector<float>& args) const;
    // The substituted text evaluated in double precision, narrowed to the nearest float. Parse
    // failures propagate as ExpressionParseException.
    float GetValue(const std::vector<float>& args) const;
    // GetValue rounded half to even, saturated to 32 bits; NaN gives 0.
    int32_t GetIntValue(const std::vector<float>& args) const;

    // The conversion GetIntValue applies to GetValue's float.
    static int32_t ToInt(float value);
};

}  // namespace Veko::Maths
