/*
 * Turns lists of key getters into comparer objects. A derived constructor builds a comparison
 * function from its getter array and stores it in the base through the protected setter; Compare
 * then just calls the stored function, so the ordering logic stays in ComparisonUtil. Comparer and
 * function share one getter array, and the factories accept either such a shared array or a plain
 * vector that they wrap in one.
 */
#pragma once
// Comparer objects over the multi-key comparisons. The untyped form of each comparer is the
// template over rttr::variant (elements and keys boxed).
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/extension/comparison_util.h"

namespace Veko::Extension {

template <typename T>
class CommonComparer {
public:
    virtual ~CommonComparer() = default;

    // The functions stored by the comparers below hold their own reference to the getters, so a
    // copy stays usable after the comparer is destroyed.
    const Extension::Comparison<T>& Comparison() const noexcept { return comparison_; }
    virtual int32_t Compare(const T& x, const T& y) const = 0;

protected:
    CommonComparer() = default;
    // Has to run in the derived constructor: until then the stored std::function is empty and
    // calling it throws std::bad_function_call.
    void Comparison(Extension::Comparison<T> comparison) { comparison_ = std::move(comparison); }

private:
    Extension::Comparison<T> comparison_;
};

template <typename T, typename K = rttr::variant>
class AscComparer : public CommonComparer<T> {
public:
    explicit AscComparer(KeyGetterArray<T, K> keyGetters) : keyGetters_(std::move(keyGetters)) {
        // The member is passed because the parameter has already been moved from. A null array is
        // accepted here and fails at the first Compare.
        this->Comparison(ComparisonUtil::GetAscComparison(keyGetters_));
    }
    // The vector behind this pointer is the one the comparison reads, so edits made through it
    // change later Compare results.
    const KeyGetterArray<T, K>& KeyGetters() const noexcept { return keyGetters_; }
    int32_t Compare(const T& x, const T& y) const override { return this->Comparison()(x, y); }

private:
    KeyGetterArray<T, K> keyGetters_;
};

template <typename T, typename K = rttr::variant>
class DescComparer : public CommonComparer<T> {
public:
    explicit DescComparer(KeyGetterArray<T, K> keyGetters) : keyGetters_(std::move(keyGetters)) {
        // Descending order comes from swapping the operands of each key comparison: keys 3 for x
        // and 5 for y are compared as 5 against 3, so x sorts after y.
        this->Comparison(ComparisonUtil::GetDescComparison(keyGetters_));
    }
    const KeyGetterArray<T, K>& KeyGetters() const noexcept { return keyGetters_; }
    int32_t Compare(const T& x, const T& y) const override { return this->Comparison()(x, y); }

private:
    KeyGetterArray<T, K> keyGetters_;
};

template <typename T, typename K = rttr::variant>
class CustomComparer : public CommonComparer<T> {
public:
    explicit CustomComparer(DirectedKeyGetterArray<T, K> keyGetters) : keyGetters_(std::move(keyGetters)) {
        // Compare(x, y) takes each key's direction from x's pair, so a getter has to return the
        // same flag for all elements to give a consistent order.
        this->Comparison(ComparisonUtil::GetCustomComparison(keyGetters_));
    }
    const DirectedKeyGetterArray<T, K>& KeyGetters() const noexcept { return keyGetters_; }
    int32_t Compare(const T& x, const T& y) const override { return this->Comparison()(x, y); }

private:
    DirectedKeyGetterArray<T, K> keyGetters_;
};

namespace ComparerUtil {

template <typename T, typename K = rttr::variant>
std::shared_ptr<AscComparer<T, K>> GetAscComparer(KeyGetterArray<T, K> keyGetters) {
    return std::make_shared<AscComparer<T, K>>(std::move(keyGetters));
}
template <typename T, typename K = rttr::variant>
std::shared_ptr<AscComparer<T, K>> GetAscComparer(std::vector<KeyGetter<T, K>> keyGetters) {
    return GetAscComparer(std::make_shared<std::vector<KeyGetter<T, K>>>(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::shared_ptr<DescComparer<T, K>> GetDescComparer(KeyGetterArray<T, K> keyGetters) {
    return std::make_shared<DescComparer<T, K>>(std::move(keyGetters));
}
template <typename T, typename K = rttr::variant>
std::shared_ptr<DescComparer<T, K>> GetDescComparer(std::vector<KeyGetter<T, K>> keyGetters) {
    return GetDescComparer(std::make_shared<std::vector<KeyGetter<T, K>>>(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::shared_ptr<CustomComparer<T, K>> GetCustomComparer(DirectedKeyGetterArray<T, K> keyGetters) {
    return std::make_shared<CustomComparer<T, K>>(std::move(keyGetters));
}
template <typename T, typename K = rttr::variant>
std::shared_ptr<CustomComparer<T, K>> GetCustomComparer(std::vector<DirectedKeyGetter<T, K>> keyGetters) {
    return GetCustomComparer(std::make_shared<std::vector<DirectedKeyGetter<T, K>>>(std::move(keyGetters)));
}

}  // namespace ComparerUtil
}  // namespace Veko::Extension
