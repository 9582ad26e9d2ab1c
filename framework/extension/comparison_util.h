#pragma once
// Comparison functions over several keys: the first key decides, ties go to the next one.
// Key getters run afresh at each comparison; the function keeps its own reference to the
// caller's getter array, so later edits of its entries change the ordering.
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"

namespace Veko::Extension {

template <typename T>
using Comparison = std::function<int32_t(const T&, const T&)>;
// Keys are boxed comparables by default, so one array may mix key types; a typed key (K) avoids
// the boxing when every key has the same type.
template <typename T, typename K = rttr::variant>
using KeyGetter = std::function<K(const T&)>;
// A key and whether it sorts ascending.
template <typename T, typename K = rttr::variant>
using DirectedKeyGetter = std::function<std::pair<K, bool>(const T&)>;
template <typename T, typename K = rttr::variant>
using KeyGetterArray = std::shared_ptr<std::vector<KeyGetter<T, K>>>;
template <typename T, typename K = rttr::variant>
using DirectedKeyGetterArray = std::shared_ptr<std::vector<DirectedKeyGetter<T, K>>>;

namespace Detail {

// The first getter is read before the array's length is tested, so an empty array fails at the
// first comparison, as an index past the end does.
template <typename Array, typename Step>
int32_t CompareByKeys(const Array& keyGetters, const Step& step) {
    if (!keyGetters) ThrowNull();
    const auto& getters = *keyGetters;
    if (getters.empty()) throw Engine::IndexOutOfRangeException();
    for (std::size_t i = 0; i < getters.size(); ++i) {
        const int32_t c = step(getters[i]);
        if (c != 0) return c;
    }
    return 0;
}

}  // namespace Detail

namespace ComparisonUtil {

template <typename T, typename K = rttr::variant>
Comparison<T> GetAscComparison(KeyGetterArray<T, K> keyGetters) {
    return [keyGetters = std::move(keyGetters)](const T& t1, const T& t2) {
        return Detail::CompareByKeys(keyGetters,
                                     [&](const auto& k) { return Detail::CompareKeys(Detail::Call(k, t1), Detail::Call(k, t2)); });
    };
}
template <typename T, typename K = rttr::variant>
Comparison<T> GetAscComparison(std::vector<KeyGetter<T, K>> keyGetters) {
    return GetAscComparison(std::make_shared<std::vector<KeyGetter<T, K>>>(std::move(keyGetters)));
}

template <typename T, typename K = rttr::variant>
Comparison<T> GetDescComparison(KeyGetterArray<T, K> keyGetters) {
    return [keyGetters = std::move(keyGetters)](const T& t1, const T& t2) {
        return Detail::CompareByKeys(keyGetters,
                                     [&](const auto& k) { return Detail::CompareKeys(Detail::Call(k, t2), Detail::Call(k, t1)); });
    };
}
template <typename T, typename K = rttr::variant>
Comparison<T> GetDescComparison(std::vector<KeyGetter<T, K>> keyGetters) {
    return GetDescComparison(std::make_shared<std::vector<KeyGetter<T, K>>>(std::move(keyGetters)));
}

// The direction of each key comes from the first operand's pair only.
template <typename T, typename K = rttr::variant>
Comparison<T> GetCustomComparison(DirectedKeyGetterArray<T, K> keyGetters) {
    return [keyGetters = std::move(keyGetters)](const T& t1, const T& t2) {
        return Detail::CompareByKeys(keyGetters, [&](const auto& k) {
            auto first = Detail::Call(k, t1);
            auto second = Detail::Call(k, t2);
            return first.second ? Detail::CompareKeys(first.first, second.first)
                                : Detail::CompareKeys(second.first, first.first);
        });
    };
}
template <typename T, typename K = rttr::variant>
Comparison<T> GetCustomComparison(std::vector<DirectedKeyGetter<T, K>> keyGetters) {
    return GetCustomComparison(std::make_shared<std::vector<DirectedKeyGetter<T, K>>>(std::move(keyGetters)));
}

}  // namespace ComparisonUtil
}  // namespace Veko::Extension
