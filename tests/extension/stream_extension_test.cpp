/*
 * Checks reading, copying and text conversion on memory and file streams, and renaming, deleting
 * and saving of files. The stream tests care about three things besides the bytes: where the
 * position stands afterwards, whether the stream was disposed, and which error a missing
 * capability raises. Memory streams are made afresh from byte arrays, while file tests work in a
 * temporary folder of their own. Text conversion leaves the stream open unless told otherwise,
 * whereas ReadToEnd disposes it.
 */
#include "framework/extension/stream_extension.h"

#include <gtest/gtest.h>

#include "framework/extension/byte_extension.h"
#include "framework/extension/file_info_extension.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/io/file.h"
#include "platform/lang/io/file_info.h"
#include "platform/lang/io/file_stream.h"
#include "platform/lang/io/path.h"
#include "tests/platform/engine/temp_folder.h"

namespace {

using namespace Veko::Extension;
using Bytes = std::vector<uint8_t>;
using Engine::String;

// A fresh temporary folder for each test, removed afterwards.
class StreamFiles : public ::testing::Test {
protected:
    String PathOf(const char* name) const { return Engine::Path::Combine(dir_, String(name)); }
    // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
    // its value from this folder's path.
    Engine::Testing::TempFolder folder_;
    String dir_{folder_.Path().string()};
};

// A stream that reads but has no length and cannot seek or write.
class Forward : public Engine::Stream {
public:
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return false; }
};

TEST(StreamExtensionReads, FixedSizeReads) {
    const Bytes ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(*StreamExtension::ReadFixedBuffersize(ByteExtension::ToMemoryStream(ten), 10), ten);
    // Asking for more bytes than the stream has gives no value at all, not a shorter array. A size
    // of zero also gives none, and a negative one throws.
    EXPECT_FALSE(StreamExtension::ReadFixedBuffersize(ByteExtension::ToMemoryStream(ten), 11).has_value());
    EXPECT_FALSE(StreamExtension::ReadFixedBuffersize(ByteExtension::ToMemoryStream(ten), 0).has_value());
    EXPECT_THROW(StreamExtension::ReadFixedBuffersize(ByteExtension::ToMemoryStream(ten), -1), Engine::OverflowException);
}

TEST(StreamExtensionReads, WholeReadsAndCopies) {
    Engine::StreamPtr source = ByteExtension::ToMemoryStream(Bytes{'a', 'b', 'c'});
    // The copy starts at the current position, so the first byte is skipped and b and c are what
    // arrives.
    source->Position(1);
    auto memory = StreamExtension::CopyToMemory(source);
    EXPECT_EQ(memory->Position(), 2);  // not rewound
    EXPECT_EQ(memory->ToArray(), (Bytes{'b', 'c'}));
    // The copy left the source at its end, so it is rewound before the next read.
    source->Position(0);
    EXPECT_EQ(StreamExtension::ReadAllBytes(source), (Bytes{'a', 'b', 'c'}));

    Engine::StreamPtr target = std::make_shared<Engine::MemoryStream>();
    // A buffer of 2 for three bytes forces a second, partly filled round, which must write one
    // byte and not two.
    StreamExtension::CopyTo(StreamExtension::SeekToBegin(source), target, 2);
    EXPECT_EQ(std::static_pointer_cast<Engine::MemoryStream>(target)->ToArray(), (Bytes{'a', 'b', 'c'}));

    // The first three bytes are the UTF-8 byte order mark, which must not appear in the text.
    Engine::StreamPtr text = ByteExtension::ToMemoryStream(Bytes{0xEF, 0xBB, 0xBF, 'h', 'i'});
    EXPECT_EQ(StreamExtension::ReadToEnd(text), String("hi"));
    EXPECT_TRUE(text->IsDisposed());
}

TEST(StreamExtensionReads, CapabilityErrorsCarryTheirMessages) {
    Engine::StreamPtr forward = std::make_shared<Forward>();
    // The second argument makes the stream read-only, so it passes read checks and fails write
    // checks.
    Engine::StreamPtr readOnly = std::make_shared<Engine::MemoryStream>(Bytes{1}, false);
    // Returns the message of the expected error. Without an error it returns a text that matches
    // none of the expected ones, and an exception of another type escapes and fails the test.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const Engine::InvalidOperationException& e) {
            return e.Message();
        }
        return String("no error");
    };
    EXPECT_EQ(message([&] { StreamExtension::SeekToEnd(forward); }), String("Stream does not support seeking."));
    EXPECT_EQ(message([&] { StreamExtension::GetWriter(readOnly, nullptr); }), String("Stream does not support writing."));
    // The same stream serves as source and target: it can be read, so the complaint has to be
    // about the target.
    EXPECT_EQ(message([&] { StreamExtension::CopyTo(readOnly, readOnly, 4); }),
              String("Target stream does not support writing."));
    EXPECT_THROW(StreamExtension::ToText(forward), Engine::NotSupportedException);
    EXPECT_THROW(StreamExtension::ToText(nullptr), Engine::NullReferenceException);
    // The storage of a stream over a caller's array is not exposed.
    EXPECT_THROW(StreamExtension::ToText(readOnly), Engine::UnauthorizedAccessException);
}

TEST(StreamExtensionReads, ToTextOfAnExposedMemoryStreamIgnoresPosition) {
    auto memory = std::make_shared<Engine::MemoryStream>();
    // Writing leaves the position at 2, the end of the data. Reading on from there would give
    // nothing, so the text has to come from the stored bytes as a whole.
    memory->Write(Bytes{'o', 'k'});
    EXPECT_EQ(StreamExtension::ToText(memory), String("ok"));
    EXPECT_FALSE(memory->IsDisposed());
    StreamExtension::ToText(memory, nullptr, true);
    EXPECT_TRUE(memory->IsDisposed());
}

TEST_F(StreamFiles, ToTextOfFileStreams) {
    const String empty = PathOf("empty.txt"), big = PathOf("big.txt"), small = PathOf("small.txt");
    Engine::File::WriteAllBytes(empty, Bytes{});
    const std::string content(5000, 'x');
    Engine::File::WriteAllText(big, String(content));
    Engine::File::WriteAllText(small, String("short"));
    Engine::File::WriteAllText(PathOf("longer.txt"), String("a longer text"));

    EXPECT_EQ(StreamExtension::ToText(Engine::File::OpenRead(empty)), String(""));
    Engine::StreamPtr file = Engine::File::OpenRead(big);
    EXPECT_EQ(StreamExtension::ToText(file), String(content));
    EXPECT_FALSE(file->IsDisposed());
    // Rewinding and reading a byte shows that the stream is still usable after the conversion.
    file->Position(0);
    EXPECT_EQ(file->ReadByte(), 'x');
    // The shared buffer never shows an earlier stream's bytes.
    EXPECT_EQ(StreamExtension::ToText(Engine::File::OpenRead(PathOf("longer.txt"))), String("a longer text"));
    // Read straight after a longer text on purpose: if old bytes were decoded too, the result
    // would be "shortger text".
    Engine::StreamPtr shortFile = Engine::File::OpenRead(small);
    EXPECT_EQ(StreamExtension::ToText(shortFile, nullptr, true), String("short"));
    EXPECT_TRUE(shortFile->IsDisposed());
}

TEST_F(StreamFiles, RenameAndChangeExtension) {
    // The extension may be given with or without its dot, and both must lead to b.md without a
    // doubled dot.
    for (const char* extension : {"md", ".md"}) {
        const String original = PathOf("b.txt");
        Engine::File::WriteAllText(original, String("b"));
        auto info = std::make_shared<Engine::FileInfo>(original);
        FileInfoExtension::ChangeExtension(info, String(extension));
        // The info object is updated in place and follows the file to its new name.
        EXPECT_EQ(info->FullName(), PathOf("b.md"));
        EXPECT_TRUE(Engine::File::Exists(PathOf("b.md")));
        EXPECT_FALSE(Engine::File::Exists(original));
        FileInfoExtension::Delete({info, info});  // the second is already gone
        EXPECT_FALSE(Engine::File::Exists(PathOf("b.md")));
    }
    Engine::File::WriteAllText(PathOf("c.txt"), String("c"));
    auto info = std::make_shared<Engine::FileInfo>(PathOf("c.txt"));
    // The new name replaces the part before the dot, and the old extension is kept.
    FileInfoExtension::RenameFileWithoutExtension(info, String("d"));
    EXPECT_EQ(info->Name(), String("d.txt"));
    Engine::File::WriteAllText(PathOf("e.txt"), String("e"));
    // The target name is already taken, and the rename must fail rather than replace that file.
    EXPECT_THROW(FileInfoExtension::Rename(info, String("e.txt")), Engine::IOException);
    EXPECT_EQ(ByteExtension::Save(Bytes{1, 2}, PathOf("f.bin")).size(), 2u);
    EXPECT_EQ(Engine::File::ReadAllBytes(PathOf("f.bin")), (Bytes{1, 2}));
}

}  // namespace
