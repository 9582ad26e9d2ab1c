/*
 * Turns a formula with named parameters into a number in two stages: argument texts replace the
 * names, then the platform's evaluator computes the result. GetValue and GetIntValue both go
 * through GetExpression, so its exceptions reach their callers.
 */
#include "framework/runtime/maths/expression_value.h"

#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"
#include "platform/lang/expression.h"
#include "platform/lang/number_text.h"

namespace Veko::Maths {

using Engine::String;

String ExpressionValue::GetExpression() const { return GetExpression(Args); }

String ExpressionValue::GetExpression(const std::vector<float>& args) const {
    if (Expression.IsNull()) throw Engine::NullReferenceException();
    String text = Expression;
    for (size_t i = 0; i < Parameters.size(); ++i) {
        if (i >= args.size()) throw Engine::IndexOutOfRangeException();
        // An empty name would match everywhere; String::Replace refuses it.
        if (!Parameters[i].IsNull() && Parameters[i].Length() == 0)
            throw Engine::ArgumentException(String("A parameter name of an expression must not be empty."));
        // Replacements run one after another on the same text, so the order of names matters: with
        // x = 5 listed before x1, "x1*2" becomes "51*2".
        text = text.Replace(Parameters[i], Engine::NumberText::ToString(args[i]));
    }
    return text;
}

float ExpressionValue::GetValue(const std::vector<float>& args) const {
    return static_cast<float>(Engine::Expression::Evaluate(GetExpression(args)));
}

int32_t ExpressionValue::GetIntValue(const std::vector<float>& args) const { return ToInt(GetValue(args)); }

int32_t ExpressionValue::ToInt(float value) {
    double x = value;
    // NaN fails both range checks below and would reach a cast with undefined behaviour.
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);  // halves to even in the default rounding mode
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace Veko::Maths
