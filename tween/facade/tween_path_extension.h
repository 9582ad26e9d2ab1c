#pragma once
// The setter of path tweeners, chainable like those of TweenerExtension.
#include <concepts>
#include <memory>

#include "tween/tweeners/special/special_tweeners.h"

namespace Veko::Mirel::TweenPathExtension {

// Stores the cache step; the cache takes it at its next build.
template <class T>
    requires std::derived_from<T, TweenPathBase>
std::shared_ptr<T> SetPrecision(const std::shared_ptr<T>& tweener, float precision) {
    tweener->Precision = precision;
    return tweener;
}

}  // namespace Veko::Mirel::TweenPathExtension
