#pragma once
// Runs every action of an array, in index order, with the same arguments (up to eight).
#include <utility>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::ActionExtension {

template <typename R, typename... A>
    requires(sizeof...(A) <= 8)
void Invoke(const R& actions, const A&... args) {
    for (const auto& action : actions) Detail::Run(action, args...);
}

}  // namespace Veko::Extension::ActionExtension
