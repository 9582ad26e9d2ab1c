/*
 * Turns a key selector into an ordering or an equality test over whole elements. CompareUtil's
 * factories build the two adapter classes and hand them out behind the platform's comparer
 * interfaces, so callers need not name the adapters. At each comparison the selector runs on the
 * elements and the resulting keys go to the inner comparer. Nothing is cached between calls, so
 * the selector should be cheap and give the same key for an unchanged element.
 */
#pragma once
// Comparers built from a key selector: the key of each element is compared (or tested for
// equality and hashed) by a comparer over the key type, the default one unless given.
#include <functional>
#include <memory>

#include "platform/lang/comparer.h"
#include "platform/lang/exceptions.h"

namespace Veko::Util {

// Different elements with equal keys are ties to a sort that uses this comparer, even when the
// elements themselves differ.
template <typename T, typename TV>
class CommonComparer : public Engine::IComparer<T> {
public:
    explicit CommonComparer(std::function<TV(const T&)> keySelector)
        : CommonComparer(std::move(keySelector), Engine::Comparer<TV>::Default()) {}
    // A null comparer is stored as it is, not replaced by the default one; it surfaces at the
    // first Compare, not here.
    CommonComparer(std::function<TV(const T&)> keySelector, std::shared_ptr<Engine::IComparer<TV>> comparer)
        : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}

    // The key of x is taken first. An absent selector or comparer is a NullReferenceException.
    int32_t Compare(const T& x, const T& y) const override {
        if (!_keySelector || !_comparer) throw Engine::NullReferenceException();
        // Separate locals fix the order of the selector calls, which would be unspecified if both
        // were arguments of one call. With a length selector, "abc" and "de" give the keys 3 and
        // 2.
        const TV kx = _keySelector(x);
        const TV ky = _keySelector(y);
        return _comparer->Compare(kx, ky);
    }

private:
    std::function<TV(const T&)> _keySelector;
    std::shared_ptr<Engine::IComparer<TV>> _comparer;
};

// Equals and GetHashCode go through the same selector and comparer, which keeps them consistent
// for hashed containers. With the key n % 10, 12 and 22 both have key 2, so they are equal and
// hash alike. Changing an element's key while a hashed container holds it breaks later lookups.
template <typename T, typename TV>
class CommonEqualityComparer : public Engine::IEqualityComparer<T> {
public:
    explicit CommonEqualityComparer(std::function<TV(const T&)> keySelector)
        : CommonEqualityComparer(std::move(keySelector), Engine::EqualityComparer<TV>::Default()) {}
    CommonEqualityComparer(std::function<TV(const T&)> keySelector, std::shared_ptr<Engine::IEqualityComparer<TV>> comparer)
        : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}

    bool Equals(const T& x, const T& y) const override {
        Require();
        const TV kx = _keySelector(x);
        const TV ky = _keySelector(y);
        return _comparer->Equals(kx, ky);
    }
    int32_t GetHashCode(const T& obj) const override {
        Require();
        return _comparer->GetHashCode(_keySelector(obj));
    }

private:
    void Require() const {
        if (!_keySelector || !_comparer) throw Engine::NullReferenceException();
    }
    std::function<TV(const T&)> _keySelector;
    std::shared_ptr<Engine::IEqualityComparer<TV>> _comparer;
};

// Carries T, so that a call names only the key type:
// CompareUtil<Item>::CreateComparer<int32_t>(lambda). A bare lambda does not let TV be deduced, so
// TV must be named unless a std::function is passed.
template <typename T>
struct CompareUtil {
    CompareUtil() = delete;

    template <typename TV>
    static std::shared_ptr<Engine::IComparer<T>> CreateComparer(std::function<TV(const T&)> keySelector) {
        return std::make_shared<CommonComparer<T, TV>>(std::move(keySelector));
    }
    template <typename TV>
    static std::shared_ptr<Engine::IComparer<T>> CreateComparer(std::function<TV(const T&)> keySelector,
                                                                std::shared_ptr<Engine::IComparer<TV>> comparer) {
        return std::make_shared<CommonComparer<T, TV>>(std::move(keySelector), std::move(comparer));
    }
    template <typename TV>
    static std::shared_ptr<Engine::IEqualityComparer<T>> CreateEqualityComparer(std::function<TV(const T&)> keySelector) {
        return std::make_shared<CommonEqualityComparer<T, TV>>(std::move(keySelector));
    }
    template <typename TV>
    static std::shared_ptr<Engine::IEqualityComparer<T>> CreateEqualityComparer(
        std::function<TV(const T&)> keySelector, std::shared_ptr<Engine::IEqualityComparer<TV>> comparer) {
        return std::make_shared<CommonEqualityComparer<T, TV>>(std::move(keySelector), std::move(comparer));
    }
};

}  // namespace Veko::Util
