/*
 * Checks the in-memory stream in its growing and its fixed-array forms, then the generic copy
 * between two streams. Most steps drive one stream object through a sequence, so position, length
 * and capacity carry over from one expectation to the next. The error cases tell apart bad
 * arguments, operations the stream does not support, and use after disposal, each with its own
 * exception type.
 */
#include "platform/lang/io/memory_stream.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

TEST(MemoryStream, GrowsAndExposesItsBuffer) {
    MemoryStream ms;
    EXPECT_TRUE(ms.CanRead() && ms.CanWrite() && ms.CanSeek());
    ms.Write(Bytes{1, 2, 3});
    EXPECT_EQ(ms.Length(), 3);
    EXPECT_EQ(ms.Position(), 3);
    // Spare room is allowed, so only a lower bound is checked. GetBuffer spans the full capacity,
    // whereas ToArray returns just the written content.
    EXPECT_GE(ms.Capacity(), 3);
    EXPECT_EQ(ms.GetBuffer().size(), static_cast<std::size_t>(ms.Capacity()));
    // Writing past the end after a seek fills the gap with zeros.
    ms.Seek(2, SeekOrigin::End);
    // Position is 3 + 2 = 5, so the 9 lands at index 5, indexes 3 and 4 form the gap, and the
    // length becomes 6.
    ms.WriteByte(9);
    EXPECT_EQ(ms.ToArray(), (Bytes{1, 2, 3, 0, 0, 9}));
    ms.Position(1);
    // The 0xEE filler proves that reading at offset 1 leaves the first element untouched.
    Bytes buf(4, 0xEE);
    EXPECT_EQ(ms.Read(buf, 1, 3), 3);
    EXPECT_EQ(buf, (Bytes{0xEE, 2, 3, 0}));
    EXPECT_EQ(ms.ReadByte(), 0);
    EXPECT_EQ(ms.ReadByte(), 9);
    // The end is reported in two ways: -1 from ReadByte, since 0 is a valid byte, and a count of 0
    // from Read.
    EXPECT_EQ(ms.ReadByte(), -1);
    EXPECT_EQ(ms.Read(buf, 0, 4), 0);
    // The position stood at 6, beyond the new end, and is pulled back to 2.
    ms.SetLength(2);
    EXPECT_EQ(ms.Position(), 2);
    EXPECT_EQ(ms.ToArray(), (Bytes{1, 2}));
    // Capacity can shrink to the content length but not below it, as that would cut off data.
    ms.Capacity(2);
    EXPECT_EQ(ms.Capacity(), 2);
    EXPECT_THROW(ms.Capacity(1), ArgumentOutOfRangeException);
}

TEST(MemoryStream, FixedOverCallerArray) {
    auto array = std::make_shared<Bytes>(Bytes{1, 2, 3, 4});
    MemoryStream ms(array);
    EXPECT_EQ(ms.Length(), 4);
    EXPECT_EQ(ms.Position(), 0);
    ms.Write(Bytes{7, 8});
    EXPECT_EQ(*array, (Bytes{7, 8, 3, 4}));  // writes land in the caller's array
    // A stream built over an array this way keeps its buffer private: GetBuffer throws and
    // TryGetBuffer answers false.
    EXPECT_THROW(ms.GetBuffer(), UnauthorizedAccessException);
    std::span<uint8_t> seg;
    EXPECT_FALSE(ms.TryGetBuffer(seg));
    // Two bytes from position 3 would need length 5, but the array holds 4 and cannot be replaced
    // by a larger one.
    ms.Position(3);
    EXPECT_THROW(ms.Write(Bytes{1, 2}), NotSupportedException);
    EXPECT_THROW(ms.SetLength(5), NotSupportedException);
    EXPECT_THROW(ms.Capacity(8), NotSupportedException);
    ms.SetLength(3);  // shrinking within the array is allowed
    EXPECT_EQ(ms.Length(), 3);

    MemoryStream readOnly(Bytes{1, 2}, false);
    EXPECT_FALSE(readOnly.CanWrite());
    EXPECT_THROW(readOnly.WriteByte(1), NotSupportedException);

    // A window over elements 1 to 3 of the array. Length, position and ToArray are relative to the
    // window, yet GetBuffer returns all five bytes.
    MemoryStream slice(Bytes{0, 1, 2, 3, 4}, 1, 3, true, true);
    EXPECT_EQ(slice.Length(), 3);
    EXPECT_EQ(slice.ReadByte(), 1);
    EXPECT_EQ(slice.ToArray(), (Bytes{1, 2, 3}));
    EXPECT_EQ(slice.GetBuffer().size(), 5u);
    // One byte has been read, so the target would be 1 - 2 = -1, before the start of the window.
    EXPECT_THROW(slice.Seek(-2, SeekOrigin::Current), IOException);
    EXPECT_THROW(MemoryStream(Bytes{1}, 1, 1), ArgumentException);
}

TEST(MemoryStream, ArgumentErrors) {
    MemoryStream ms;
    Bytes buf(4);
    EXPECT_THROW(ms.Read(buf, -1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(ms.Read(buf, 0, -1), ArgumentOutOfRangeException);
    // Each number is valid alone, but 3 + 2 = 5 exceeds the four elements. That is a plain
    // argument error, while negative values are range errors.
    EXPECT_THROW(ms.Read(buf, 3, 2), ArgumentException);
    EXPECT_THROW(ms.Write(buf, 5, 0), ArgumentException);
    // The same negative target is a range error through Position but an IOException through Seek.
    EXPECT_THROW(ms.Position(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(ms.Seek(-1, SeekOrigin::Begin), IOException);
    EXPECT_THROW(MemoryStream(-1), ArgumentOutOfRangeException);
}

TEST(MemoryStream, DisposedStreamRefusesWork) {
    MemoryStream ms;
    ms.Write(Bytes{5, 6});
    ms.Dispose();
    ms.Dispose();  // twice is harmless
    // The capability queries answer false after disposal instead of throwing as the calls below
    // do.
    EXPECT_FALSE(ms.CanRead() || ms.CanWrite() || ms.CanSeek());
    Bytes buf(2);
    EXPECT_THROW(ms.Read(buf, 0, 2), ObjectDisposedException);
    EXPECT_THROW(ms.WriteByte(1), ObjectDisposedException);
    EXPECT_THROW(ms.Length(), ObjectDisposedException);
    EXPECT_THROW(ms.Position(), ObjectDisposedException);
    EXPECT_THROW(ms.Seek(0, SeekOrigin::Begin), ObjectDisposedException);
    // The content stays readable, as a closed compressor's output is read that way.
    EXPECT_EQ(ms.ToArray(), (Bytes{5, 6}));
    EXPECT_EQ(ms.GetBuffer()[1], 6);
}

TEST(Stream, CopyToMovesTheRestAndChecksBothEnds) {
    MemoryStream source(Bytes{1, 2, 3, 4, 5});
    source.Position(1);
    MemoryStream target;
    // Copying starts at the current position, so the 1 is skipped. The chunk size 2 is smaller
    // than the four bytes left, so nothing may be lost or repeated between chunks.
    source.CopyTo(target, 2);
    EXPECT_EQ(target.ToArray(), (Bytes{2, 3, 4, 5}));
    // The source is already at its end here; a zero chunk size is rejected even with nothing left
    // to copy.
    EXPECT_THROW(source.CopyTo(target, 0), ArgumentOutOfRangeException);
    MemoryStream readOnly(Bytes{1}, false);
    source.Position(0);
    // A live target that cannot be written is "not supported", whereas a disposed stream on either
    // end is reported as disposed.
    EXPECT_THROW(source.CopyTo(readOnly), NotSupportedException);
    MemoryStream closed;
    closed.Dispose();
    EXPECT_THROW(source.CopyTo(closed), ObjectDisposedException);
    EXPECT_THROW(closed.CopyTo(target), ObjectDisposedException);
}
