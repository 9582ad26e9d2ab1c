#pragma once
// The runtime's comparer interfaces and their default forms: ordering by operator<, equality by
// operator== and hashing by std::hash.
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

template <typename T>
class IComparer {
public:
    virtual ~IComparer() = default;
    // Below 0, 0 or above 0 as x sorts before, with or after y.
    virtual int32_t Compare(const T& x, const T& y) const = 0;
};

template <typename T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T& x, const T& y) const = 0;
    virtual int32_t GetHashCode(const T& obj) const = 0;
};

template <typename T>
class Comparer : public IComparer<T> {
public:
    static std::shared_ptr<IComparer<T>> Default() {
        static const std::shared_ptr<IComparer<T>> instance = std::make_shared<Comparer<T>>();
        return instance;
    }
    int32_t Compare(const T& x, const T& y) const override { return x < y ? -1 : (y < x ? 1 : 0); }
};

template <typename T>
class EqualityComparer : public IEqualityComparer<T> {
public:
    static std::shared_ptr<IEqualityComparer<T>> Default() {
        static const std::shared_ptr<IEqualityComparer<T>> instance = std::make_shared<EqualityComparer<T>>();
        return instance;
    }
    bool Equals(const T& x, const T& y) const override { return x == y; }
    int32_t GetHashCode(const T& obj) const override { return static_cast<int32_t>(std::hash<T>{}(obj)); }
};

}  // namespace Engine
