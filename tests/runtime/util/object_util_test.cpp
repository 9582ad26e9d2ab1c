/*
 * Checks that DeepCopy gives an object graph sharing nothing with its source, keeps null as null,
 * and lets serialization errors reach the caller.
 */
#include "framework/runtime/util/object_util.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "tests/runtime/util/serial_record.h"

namespace {

using namespace Veko::Util;
using Engine::String;
using SerialUtilFixture::Item;
using SerialUtilFixture::Plain;

TEST(ObjectUtilDeepCopy, GivesAnIndependentCopy) {
    auto item = std::make_shared<Item>();
    item->Name = "a";
    item->Counts = {3};
    item->Child = std::make_shared<Item>();
    const auto copy = ObjectUtil::DeepCopy(item);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), item.get());
    EXPECT_NE(copy->Child.get(), item->Child.get());
    EXPECT_EQ(copy->Name, String("a"));
    // The source is changed after the copy, so a shared list or child would show up as an extra 4
    // or the name "changed". The child's name was unset when copied and must still be null.
    item->Counts.push_back(4);
    item->Child->Name = "changed";
    EXPECT_EQ(copy->Counts, (std::vector<int32_t>{3}));
    EXPECT_TRUE(copy->Child->Name.IsNull());
}

TEST(ObjectUtilDeepCopy, NullStaysNullAndErrorsPassThrough) {
    EXPECT_EQ(ObjectUtil::DeepCopy(std::shared_ptr<Item>()), nullptr);
    EXPECT_EQ(ObjectUtil::DeepCopy(std::vector<int32_t>{1, 2}), (std::vector<int32_t>{1, 2}));
    EXPECT_THROW(ObjectUtil::DeepCopy(std::make_shared<Plain>()), Engine::SerializationException);
}

}  // namespace
