#pragma once
// Function composition: x -> composeFunc(func(x)), both called on every use, func first.
#include <utility>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::FuncExtension {

template <typename F, typename G>
auto Compose(F func, G composeFunc) {
    return [func = std::move(func), composeFunc = std::move(composeFunc)](auto&& x) {
        return Detail::Call(composeFunc, Detail::Call(func, std::forward<decltype(x)>(x)));
    };
}

}  // namespace Veko::Extension::FuncExtension
