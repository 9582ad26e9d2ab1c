/*
 * Folds a flat list into a dictionary, two items at a time.
 */
#include "services/analysis/analysis_util.h"

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "services/analysis/analysis_debug.h"

AnalysisParams AnalysisUtil::ParamToDic(const std::vector<rttr::variant>& args) {
    if (args.size() % 2 != 0) AnalysisDebug::Error("Param should be pair!");
    AnalysisParams params;
    // Five items give pairs at 0 and 2. Comparing i + 1, not size() - 1, keeps an empty list from
    // wrapping round.
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (Engine::Boxed::IsNull(args[i])) throw Engine::ArgumentNullException("key");
        params.Add(Engine::Boxed::ToString(args[i]), args[i + 1]);
    }
    return params;
}
