#pragma once
#include <vector>

#include <rttr/variant.h>

#include "platform/lang/collections.h"
#include "platform/lang/string.h"

using AnalysisParams = Engine::Dictionary<Engine::String, rttr::variant>;

class AnalysisUtil {
public:
    AnalysisUtil() = delete;

    // Pairs (key, value, key, value ...) as an insertion-ordered map keyed by each key's text
    // form. An odd count writes "Param should be pair!" and drops the last item; a repeated key
    // is the duplicate-key error and a null key the argument-null error.
    static AnalysisParams ParamToDic(const std::vector<rttr::variant>& args);
};
