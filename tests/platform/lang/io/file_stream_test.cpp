/*
 * Exercises FileStream on real files in the fixture's directory, from buffering through to the
 * errors callers catch. The first test mixes reads, writes and seeks on one stream and checks the
 * position, the length and finally the bytes on disk. Others cover which modes, access rights and
 * sharing can be combined. The last two tie system errors to exception types, by real failures and
 * by calling Detail::ThrowIoError directly. Several steps depend on files left by earlier ones in
 * the same test, so their order matters.
 */
#include "platform/lang/io/file_stream.h"

#include <cerrno>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/file.h"
#include "platform/lang/io/io_error.h"
#include "tests/platform/lang/io/io_fixture.h"

using namespace Engine;
using Bytes = std::vector<uint8_t>;

using FileStreamTest = IoFixture;

TEST_F(FileStreamTest, BufferedReadsWritesAndSeeksAgree) {
    // The tiny buffer of 8 bytes makes the 100 bytes of data cross its edge, which the default
    // size might not do.
    FileStream fs(At("data.bin"), FileMode::CreateNew, FileAccess::ReadWrite, FileShare::None, 8);
    EXPECT_TRUE(fs.CanRead() && fs.CanWrite() && fs.CanSeek());
    EXPECT_EQ(fs.Name(), At("data.bin"));
    Bytes data(100);
    // Byte i holds the value i, so a byte read back tells which offset it came from.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
    fs.Write(std::span<const uint8_t>(data).first(5));  // buffered
    EXPECT_EQ(fs.Position(), 5);
    EXPECT_EQ(fs.Length(), 5);                       // counts what is still buffered
    fs.Write(std::span<const uint8_t>(data).subspan(5));  // larger than the buffer
    EXPECT_EQ(fs.Length(), 100);
    fs.Position(10);
    EXPECT_EQ(fs.ReadByte(), 10);
    Bytes three(3);
    EXPECT_EQ(fs.Read(three, 0, 3), 3);
    EXPECT_EQ(three, (Bytes{11, 12, 13}));
    // 10 + 1 + 3 = 14. This is the caller's position, even if filling the buffer has read further
    // ahead in the file.
    EXPECT_EQ(fs.Position(), 14);
    fs.WriteByte(0xAA);  // overwrites byte 14 after a buffered read
    // The write moved the position to 15, so one back is the byte just written.
    EXPECT_EQ(fs.Seek(-1, SeekOrigin::Current), 14);
    EXPECT_EQ(fs.ReadByte(), 0xAA);
    EXPECT_EQ(fs.Seek(-2, SeekOrigin::End), 98);
    EXPECT_EQ(fs.ReadByte(), 98);
    fs.Seek(110, SeekOrigin::Begin);  // past the end is allowed
    // Reading past the end neither moves the position nor grows the file, so the next write lands
    // at 110 and the length becomes 111.
    EXPECT_EQ(fs.ReadByte(), -1);
    fs.WriteByte(1);
    EXPECT_EQ(fs.Length(), 111);
    fs.SetLength(50);
    // The position was 111, and cutting the file pulls it back to the new end.
    EXPECT_EQ(fs.Position(), 50);
    EXPECT_THROW(fs.Seek(-1, SeekOrigin::Begin), IOException);
    fs.Dispose();
    // Read after Dispose, when buffered writes have reached the file.
    const Bytes onDisk = File::ReadAllBytes(At("data.bin"));
    ASSERT_EQ(onDisk.size(), 50u);
    EXPECT_EQ(onDisk[14], 0xAA);
    EXPECT_EQ(onDisk[49], 49);
    EXPECT_FALSE(fs.CanRead());
    EXPECT_THROW(fs.ReadByte(), ObjectDisposedException);
    EXPECT_THROW(fs.Length(), ObjectDisposedException);
}

TEST_F(FileStreamTest, ModesAndAccess) {
    const String path = At("m.txt");
    // The file does not exist yet: Open and Truncate need it to. CreateNew is tried once it
    // exists, for the opposite reason.
    EXPECT_THROW(FileStream(path, FileMode::Open), FileNotFoundException);
    EXPECT_THROW(FileStream(path, FileMode::Truncate), FileNotFoundException);
    File::WriteAllText(path, "hello");
    EXPECT_THROW(FileStream(path, FileMode::CreateNew), IOException);
    {
        // With no access given, Append opens for writing alone and starts at the end, after the
        // five bytes of "hello".
        FileStream append(path, FileMode::Append);
        EXPECT_FALSE(append.CanRead());
        EXPECT_EQ(append.Position(), 5);
        EXPECT_THROW(append.Seek(0, SeekOrigin::Begin), IOException);  // would overwrite old data
        // A length of 1 would cut into the text that was there before the stream was opened.
        EXPECT_THROW(append.SetLength(1), IOException);
        append.WriteByte('!');
    }  // the destructor flushes and closes
    EXPECT_EQ(File::ReadAllText(path), String("hello!"));
    {
        FileStream reader(path, FileMode::Open, FileAccess::Read);
        EXPECT_FALSE(reader.CanWrite());
        EXPECT_THROW(reader.WriteByte(1), NotSupportedException);
        EXPECT_THROW(reader.SetLength(0), NotSupportedException);
    }
    { FileStream trunc(path, FileMode::Truncate, FileAccess::Write); }
    // Opening with Truncate was enough to empty the file, as nothing was written.
    EXPECT_EQ(File::ReadAllBytes(path).size(), 0u);
    // Create can empty a file and so needs write access, and Append does not combine with reading.
    EXPECT_THROW(FileStream(path, FileMode::Create, FileAccess::Read), ArgumentException);
    EXPECT_THROW(FileStream(path, FileMode::Append, FileAccess::ReadWrite), ArgumentException);
    EXPECT_THROW(FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(FileStream(String(""), FileMode::Open), ArgumentException);
    EXPECT_THROW(FileStream(String(), FileMode::Open), ArgumentNullException);
}

TEST_F(FileStreamTest, ExclusiveShareLocksOthersOut) {
    const String path = At("locked.bin");
    FileStream owner(path, FileMode::Create, FileAccess::ReadWrite, FileShare::None);
    // The lock also holds between two streams of the same process, and disposing the owner lets it
    // go.
    EXPECT_THROW(FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read), IOException);
    owner.Dispose();
    FileStream reader1(path, FileMode::Open, FileAccess::Read, FileShare::Read);
    FileStream reader2(path, FileMode::Open, FileAccess::Read, FileShare::Read);  // shared is fine
    // Create waits for the lock before emptying the file.
    File::WriteAllText(At("keep.txt"), "keep");
    FileStream keeper(At("keep.txt"), FileMode::Open, FileAccess::Read, FileShare::None);
    // If the file were emptied before the lock was taken, this failed open would still destroy its
    // contents.
    EXPECT_THROW(FileStream(At("keep.txt"), FileMode::Create, FileAccess::Write, FileShare::Read), IOException);
    // The exclusive keeper has to go before the file can be read back.
    keeper.Dispose();
    EXPECT_EQ(File::ReadAllText(At("keep.txt")), String("keep"));
}

TEST_F(FileStreamTest, ErrorKindsByCause) {
    // A missing parent directory is reported differently from a missing file.
    EXPECT_THROW(FileStream(At("missing/x.txt"), FileMode::Create), DirectoryNotFoundException);
    std::filesystem::create_directory(root_ / "dir");
    EXPECT_THROW(FileStream(At("dir"), FileMode::Open, FileAccess::Read), UnauthorizedAccessException);
    if (geteuid() != 0) {  // permissions do not bind the superuser
        std::filesystem::create_directory(root_ / "locked");
        File::WriteAllText(At("locked/f.txt"), "x");
        std::filesystem::permissions(root_ / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(FileStream(At("locked/f.txt"), FileMode::Open, FileAccess::Write), UnauthorizedAccessException);
        EXPECT_THROW(File::WriteAllText(At("locked/g.txt"), "x"), UnauthorizedAccessException);
    }
    try {
        FileStream(At("nope.txt"), FileMode::Open);
        // Reached only when the open succeeds, which would otherwise pass unnoticed.
        FAIL();
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.Message(), String("Could not find file '") + At("nope.txt") + String("'."));
    }
}

// The kinds callers catch, by system error (the suite runs as any user, so access faults are
// also checked here rather than only through real permissions).
TEST_F(FileStreamTest, SystemErrorsMapToTheirKinds) {
    // Returns the name of the thrown type. EXPECT_THROW would also accept a derived type, so it
    // could not tell a plain IOException from a more specific one.
    const auto kindOf = [](int error, const String& path, bool isDirectory) -> std::string {
        try {
            Detail::ThrowIoError(error, path, isDirectory);
        } catch (const Exception& e) {
            return e.TypeName();
        }
        return "none";
    };
    std::filesystem::create_directory(root_ / "dir");
    // ENOENT alone does not say what is missing. With "dir" present the file is at fault, with
    // "gone" absent the directory is, and isDirectory set to true makes it a directory in either
    // case.
    EXPECT_EQ(kindOf(ENOENT, At("dir/x"), false), "FileNotFoundException");
    EXPECT_EQ(kindOf(ENOENT, At("gone/x"), false), "DirectoryNotFoundException");
    EXPECT_EQ(kindOf(ENOENT, At("dir/x"), true), "DirectoryNotFoundException");
    // ENOTDIR means that a part of the path is not a directory, so the result is the directory
    // kind although "dir" exists.
    EXPECT_EQ(kindOf(ENOTDIR, At("dir/x"), false), "DirectoryNotFoundException");
    // Denied access, a forbidden operation and a read-only file system are one kind to the caller.
    EXPECT_EQ(kindOf(EACCES, At("x"), false), "UnauthorizedAccessException");
    EXPECT_EQ(kindOf(EPERM, At("x"), false), "UnauthorizedAccessException");
    EXPECT_EQ(kindOf(EROFS, At("x"), false), "UnauthorizedAccessException");
    // Errors without a kind of their own end up as plain IOException.
    EXPECT_EQ(kindOf(EEXIST, At("x"), false), "IOException");
    EXPECT_EQ(kindOf(ENOSPC, At("x"), false), "IOException");
}
