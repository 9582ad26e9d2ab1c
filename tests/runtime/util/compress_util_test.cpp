/*
 * Checks gzip packing and unpacking of byte arrays, single files and whole folders. Each test
 * works in a folder of its own, which the fixture creates empty and removes afterwards. Packed
 * files appear beside their source with ".gz" added, and unpacking drops that ending again, so the
 * tests look for files by name and compare their bytes.
 */
#include "framework/runtime/util/compress_util.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lang/exceptions.h"
#include "platform/lang/gzip_stream.h"
#include "platform/lang/io/file.h"

namespace Veko::Util {
namespace {

using Engine::DirectoryInfo;
using Engine::File;
using Engine::FileInfo;
using Engine::String;

class CompressUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::absolute("compress_util_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since a stray ".gz" file would
        // upset the checks for files that must not exist.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    String PathOf(const char* name) const { return String((dir_ / name).string()); }
    std::shared_ptr<FileInfo> Write(const char* name, const std::vector<uint8_t>& bytes) const {
        File::WriteAllBytes(PathOf(name), bytes);
        return std::make_shared<FileInfo>(PathOf(name));
    }
    std::filesystem::path dir_;
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(CompressUtilTest, BytesRoundTrip) {
    std::vector<uint8_t> big(20000);
    // The values repeat every 251 bytes, so the input is long but compresses well.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 % 251);
    for (const auto& input : {std::vector<uint8_t>{}, Bytes("a"), big}) {
        const auto packed = CompressUtil::Compress(input);
        // A gzip stream has a 10-byte header and an 8-byte trailer, so even empty input packs to
        // at least 18 bytes. The two bytes checked next are the gzip signature.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(CompressUtil::Decompress(packed), input);
    }
    EXPECT_TRUE(CompressUtil::Decompress(CompressUtil::Compress(std::vector<uint8_t>{})).empty());
    EXPECT_THROW(CompressUtil::Decompress(Bytes("not gzip at all")), Engine::InvalidDataException);
    auto truncated = CompressUtil::Compress(big);
    // Half the stream still starts with a valid header but ends too early. That must raise an
    // exception, not return the part unpacked so far.
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(CompressUtil::Decompress(truncated), Engine::InvalidDataException);
}

TEST_F(CompressUtilTest, FilesBesideTheirSource) {
    const auto text = Bytes("some text to pack");
    CompressUtil::Compress(Write("a.txt", text));
    ASSERT_TRUE(File::Exists(PathOf("a.txt.gz")));
    EXPECT_TRUE(File::Exists(PathOf("a.txt")));
    EXPECT_EQ(CompressUtil::Decompress(File::ReadAllBytes(PathOf("a.txt.gz"))), text);

    // Skipped: an exact ".gz" file and a hidden one; "a.GZ" is not ".gz".
    CompressUtil::Compress(Write("b.gz", text));
    EXPECT_FALSE(File::Exists(PathOf("b.gz.gz")));
    CompressUtil::Compress(Write(".hidden", text));
    EXPECT_FALSE(File::Exists(PathOf(".hidden.gz")));
    CompressUtil::Compress(Write("a.GZ", text));
    EXPECT_TRUE(File::Exists(PathOf("a.GZ.gz")));

    // With the source gone, the file read below can only be the one that Decompress wrote.
    File::Delete(PathOf("a.txt"));
    CompressUtil::Decompress(std::make_shared<FileInfo>(PathOf("a.txt.gz")));
    EXPECT_EQ(File::ReadAllBytes(PathOf("a.txt")), text);
}

TEST_F(CompressUtilTest, FileFailures) {
    // Without an extension the output would be the source itself: refused, source intact.
    const auto packed = CompressUtil::Compress(Bytes("x"));
    Write("plain", packed);
    EXPECT_THROW(CompressUtil::Decompress(std::make_shared<FileInfo>(PathOf("plain"))), Engine::IOException);
    EXPECT_EQ(File::ReadAllBytes(PathOf("plain")), packed);

    EXPECT_THROW(CompressUtil::Compress(std::make_shared<FileInfo>(PathOf("missing.txt"))), Engine::FileNotFoundException);
    Write("bad.gz", Bytes("not gzip"));
    EXPECT_THROW(CompressUtil::Decompress(std::make_shared<FileInfo>(PathOf("bad.gz"))), Engine::InvalidDataException);
    // The typed null pointers select the FileInfo and DirectoryInfo overloads; a bare nullptr
    // would not say which one is meant.
    EXPECT_THROW(CompressUtil::Compress(std::shared_ptr<FileInfo>()), Engine::NullReferenceException);
    EXPECT_THROW(CompressUtil::Decompress(std::shared_ptr<DirectoryInfo>()), Engine::NullReferenceException);
}

TEST_F(CompressUtilTest, FolderFormsTouchOnlyTheFilesAlreadyThere) {
    Write("one.txt", Bytes("1"));
    Write("two.txt", Bytes("22"));
    std::filesystem::create_directories(dir_ / "sub");
    File::WriteAllBytes(PathOf("sub/three.txt"), Bytes("333"));
    const auto folder = std::make_shared<DirectoryInfo>(String(dir_.string()));
    // Packs the two files directly in the folder. The ".gz" files written on the way are not
    // packed again, and the subfolder is not entered.
    CompressUtil::Compress(folder);
    EXPECT_TRUE(File::Exists(PathOf("one.txt.gz")));
    EXPECT_TRUE(File::Exists(PathOf("two.txt.gz")));
    EXPECT_FALSE(File::Exists(PathOf("one.txt.gz.gz")));
    EXPECT_FALSE(File::Exists(PathOf("sub/three.txt.gz")));

    // Removing the sources leaves only ".gz" files at the top level, so the contents checked at
    // the end must come from unpacking.
    File::Delete(PathOf("one.txt"));
    File::Delete(PathOf("two.txt"));
    const auto packedOnly = std::make_shared<DirectoryInfo>(String(dir_.string()));
    CompressUtil::Decompress(packedOnly);
    EXPECT_EQ(File::ReadAllBytes(PathOf("one.txt")), Bytes("1"));
    EXPECT_EQ(File::ReadAllBytes(PathOf("two.txt")), Bytes("22"));
}

}  // namespace
}  // namespace Veko::Util
