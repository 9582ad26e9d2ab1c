/*
 * Keeps a vector and its stored copy in step: a changing method alters the std::vector base and
 * then calls Save, which hands the whole list, not just the change, to SaveData::SetObject. If the
 * change throws, Save is not reached and the stored copy stays as it was. Indexing a non-const
 * list gives an ItemRef, so that assigning to an element can save too. Load fills the vector part
 * directly and writes nothing back.
 */
#pragma once
// A list that stores itself as a JSON array under its key (default module) after every change
// made through its own operations, also when nothing changed. The std::vector members stay
// usable and change the list without saving. Saving does not flush the back-end.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Persistent {

template <typename T>
class sList : public std::vector<T> {
public:
    using Base = std::vector<T>;
    using Comparison = std::function<int32_t(const T&, const T&)>;

    // A written element saves the list; read it by conversion.
    class ItemRef {
    public:
        // The index is looked up on assignment, not when the ItemRef was made, so it names a
        // position: one made for index 2 writes what used to be element 1 if an item was inserted
        // in front meanwhile.
        ItemRef& operator=(T value) {
            Engine::ListAt(static_cast<Base&>(list_), index_) = std::move(value);
            list_.Save();
            return *this;
        }
        operator const T&() const { return Engine::ListAt(static_cast<const Base&>(list_), index_); }
        const T& Get() const { return *this; }

    private:
        friend class sList;
        ItemRef(sList& list, int32_t index) : list_(list), index_(index) {}
        // Not owned, so an ItemRef must not outlive its list. On a non-const list, auto x =
        // list[0] keeps such a reference, not a copy of the element.
        sList& list_;
        int32_t index_;
    };

    sList() = default;
    explicit sList(Engine::String key) : key_(std::move(key)) {}

    Engine::String Key() const { return key_; }
    int32_t Count() const { return Engine::CountOf(static_cast<const Base&>(*this)); }

    const T& operator[](int32_t index) const { return Engine::ListAt(static_cast<const Base&>(*this), index); }
    ItemRef operator[](int32_t index) { return ItemRef(*this, index); }

    void Add(T item) {
        this->push_back(std::move(item));
        Save();
    }
    template <typename Range>
    void AddRange(const Range& items) {
        // The whole range costs one save, where repeated Add calls would each write the list.
        InsertRange(Count(), items);
    }
    void Insert(int32_t index, T item) {
        Engine::ListInsert(static_cast<Base&>(*this), index, std::move(item));
        Save();
    }
    template <typename Range>
    void InsertRange(int32_t index, const Range& items) {
        if (index < 0 || index > Count()) Engine::Detail::ThrowListIndex(index, true);
        // Inserting may reallocate the vector and invalidate iterators into it, so the new
        // elements are copied out first and then moved in.
        Base copy(std::begin(items), std::end(items));  // `items` may be this list
        this->insert(this->begin() + index, std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
        Save();
    }
    bool Remove(const T& item) {
        const bool removed = Engine::ListRemove(static_cast<Base&>(*this), item);
        Save();
        return removed;
    }
    int32_t RemoveAll(const std::function<bool(const T&)>& match) {
        if (!match) throw Engine::ArgumentNullException(Engine::String("match"));
        const auto from = std::remove_if(this->begin(), this->end(), match);
        // For 1, 2, 3, 4 and a match on even numbers, remove_if packs 1, 3 at the front, from
        // stands at index 2 and removed is 2. The kept elements hold their order.
        const auto removed = static_cast<int32_t>(std::distance(from, this->end()));
        this->erase(from, this->end());
        Save();
        return removed;
    }
    void RemoveAt(int32_t index) {
        Engine::ListRemoveAt(static_cast<Base&>(*this), index);
        Save();
    }
    void RemoveRange(int32_t index, int32_t count) {
        CheckRange(index, count);
        this->erase(this->begin() + index, this->begin() + index + count);
        Save();
    }
    void Reverse() { Reverse(0, Count()); }
    void Reverse(int32_t index, int32_t count) {
        CheckRange(index, count);
        std::reverse(this->begin() + index, this->begin() + index + count);
        Save();
    }
    // Sorts are stable, as everywhere in the project.
    void Sort() {
        std::stable_sort(this->begin(), this->end());
        Save();
    }
    void Sort(const Comparison& comparison) { Sort(0, Count(), comparison); }
    void Sort(int32_t index, int32_t count, const Comparison& comparison) {
        if (!comparison) throw Engine::ArgumentNullException(Engine::String("comparison"));
        CheckRange(index, count);
        // A negative result puts a first; zero leaves the two in their present order.
        std::stable_sort(this->begin() + index, this->begin() + index + count,
                         [&](const T& a, const T& b) { return comparison(a, b) < 0; });
        Save();
    }
    void Clear() {
        this->clear();
        Save();
    }

    void Save() const { SaveData::SetObject<Base>(key_, *this); }

    // The stored list, or an empty one, carrying `key` either way.
    static sList Load(const Engine::String& key) {
        sList list(key);
        // Only the vector part is assigned, so the key given to the constructor stays.
        static_cast<Base&>(list) = SaveData::GetObject<Base>(key, Base());
        return list;
    }

protected:
    void Key(Engine::String key) { key_ = std::move(key); }

private:
    void CheckRange(int32_t index, int32_t count) const {
        if (index < 0) throw Engine::ArgumentOutOfRangeException(Engine::String("index"), Engine::String("Non-negative number required."));
        if (count < 0) throw Engine::ArgumentOutOfRangeException(Engine::String("count"), Engine::String("Non-negative number required."));
        // Subtracting cannot overflow here, while index + count could. With 5 elements, index 3
        // and count 3 give 2 < 3 and throw; index 5 and count 0 give 0 < 0 and pass as an empty
        // range.
        if (Count() - index < count)
            throw Engine::ArgumentException(Engine::String(
                "Offset and length were out of bounds for the array or count is greater than the number of elements "
                "from index to the end of the source collection."));
    }

    Engine::String key_;
};

}  // namespace Veko::Data::Persistent
