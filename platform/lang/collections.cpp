/*
 * Builds and throws the index and duplicate-key errors for the collection templates, which do the
 * checking themselves and call in here only once a check or an insert has failed.
 */
#include "platform/lang/collections.h"

#include <string>

namespace Engine::Detail {

void ThrowListIndex(int64_t index, bool insertion) {
    throw ArgumentOutOfRangeException(
        "index",
        insertion ? "Index must be within the bounds of the List."
                  : "Index was out of range. Must be non-negative and less than the size of the collection.",
        String(std::to_string(index)));
}

void ThrowArrayIndex() { throw IndexOutOfRangeException(); }

void ThrowDuplicateKey() { throw ArgumentException("An item with the same key has already been added."); }

}  // namespace Engine::Detail
