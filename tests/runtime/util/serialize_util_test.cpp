#include "framework/runtime/util/serialize_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/file_stream.h"
#include "tests/runtime/util/serial_record.h"

namespace {

using namespace Veko::Util;
using Engine::String;
using SerialUtilFixture::Item;
using SerialUtilFixture::Plain;

class SerializeUtilTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(path_.ToUtf8()); }
    void TearDown() override { std::filesystem::remove(path_.ToUtf8()); }
    // One file per test: ctest runs the tests of this binary side by side in one folder.
    String path_ = String("serialize_util_") + String(testing::UnitTest::GetInstance()->current_test_info()->name()) + String(".bin");
};

TEST_F(SerializeUtilTest, ReadsBackWhatItWrote) {
    auto item = std::make_shared<Item>();
    item->Name = "box";
    item->Counts = {1, 2};
    item->Child = std::make_shared<Item>();
    item->Child->Name = "inner";
    SerializeUtil::SerializaBinary(path_, item);
    const auto back = SerializeUtil::DeserializenBinary<std::shared_ptr<Item>>(path_);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, String("box"));
    EXPECT_EQ(back->Counts, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(back->Child);
    EXPECT_EQ(back->Child->Name, String("inner"));
    // A shorter object truncates the file: nothing of the first is left behind.
    SerializeUtil::SerializaBinary(path_, int32_t{5});
    EXPECT_EQ(SerializeUtil::DeserializenBinary<int32_t>(path_), 5);
}

TEST_F(SerializeUtilTest, AnObjectOfAnotherTypeReadsAsNull) {
    SerializeUtil::SerializaBinary(path_, String("text"));
    EXPECT_EQ(SerializeUtil::DeserializenBinary<std::shared_ptr<Item>>(path_), nullptr);
    EXPECT_EQ(SerializeUtil::DeserializenBinary<String>(path_), String("text"));
}

TEST_F(SerializeUtilTest, ErrorsPassThrough) {
    EXPECT_THROW(SerializeUtil::DeserializenBinary<String>(path_), Engine::FileNotFoundException);
    { std::ofstream(path_.ToUtf8()) << "{\"json\":1}"; }
    EXPECT_THROW(SerializeUtil::DeserializenBinary<String>(path_), Engine::SerializationException);
    // An object that cannot be written leaves the file as it was.
    SerializeUtil::SerializaBinary(path_, String("kept"));
    EXPECT_THROW(SerializeUtil::SerializaBinary(path_, std::make_shared<Plain>()), Engine::SerializationException);
    EXPECT_EQ(SerializeUtil::DeserializenBinary<String>(path_), String("kept"));
}

TEST_F(SerializeUtilTest, TheFileIsSharedWhileItIsWritten) {
    // Opened with shared read and write access: another reader may hold it open.
    SerializeUtil::SerializaBinary(path_, int32_t{1});
    Engine::FileStream reader(path_, Engine::FileMode::Open, Engine::FileAccess::Read, Engine::FileShare::ReadWrite);
    EXPECT_NO_THROW(SerializeUtil::SerializaBinary(path_, int32_t{2}));
    reader.Close();
    EXPECT_EQ(SerializeUtil::DeserializenBinary<int32_t>(path_), 2);
}

}  // namespace
