// Empty containers at the top level write with nothing to indent (found by the JSON fuzz target:
// the writer's empty buffer handed a null pointer to memset; the sanitizer build shows it).
#include <gtest/gtest.h>

#include "framework/data/json/j_token.h"

namespace Veko::Data::Json {
namespace {

TEST(JsonEmptyContainerTest, WriteCompactAndFormatted) {
    for (const char* text : {"[]", "{}", "[[]]", "{\"a\":{}}"}) {
        SCOPED_TRACE(text);
        const JTokenPtr token = JToken::Parse(Engine::String(text));
        EXPECT_EQ(token->ToString(), Engine::String(text));
        EXPECT_EQ(JToken::Parse(token->ToFormatString())->ToString(), Engine::String(text));
    }
}

}  // namespace
}  // namespace Veko::Data::Json
