/*
 * Tests four groups of stateless helpers: file type and folder checks, string validity and
 * conversion, layer masks, and comparers built from a key selector. Most tests feed literal inputs
 * and compare exact results, with close attention to null, which is String(), as opposed to the
 * empty string. Two of them touch state outside their own objects, a folder on disk and the
 * current culture, and clean up after themselves. The comparer test builds its objects through
 * CompareUtil and passes in custom comparers to see how they are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "framework/runtime/util/compare_util.h"
#include "framework/runtime/util/file_util.h"
#include "framework/runtime/util/layer_util.h"
#include "framework/runtime/util/str_util.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "platform/math/layer_mask.h"

namespace Veko::Util {
namespace {

using Engine::String;

TEST(FileUtilTest, FileFormatCheck) {
    struct Case {
        const char* Path;
        FileType Type;
        bool Expected;
    };
    // What follows the last dot decides, so archive.tar.meta counts as meta and photo.jpeg.bak as
    // bak. A name without a dot is taken whole, which makes plain png a picture. Case matters, and
    // an enum value outside the known types gives false.
    const Case cases[] = {
        {"pic.png", FileType::Picture, true},          {"c:/x/pic.PNG", FileType::Picture, false},
        {"archive.tar.meta", FileType::Temp, true},    {"a/b/tool.cginc", FileType::Code, true},
        {"main.lua", FileType::Script, true},          {"main.lua", FileType::Code, false},
        {"png", FileType::Picture, true},              {"file.", FileType::Picture, false},
        {"x.tiff", static_cast<FileType>(9), false},   {"photo.jpeg.bak", FileType::Picture, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtil::FileFormatCheck(c.Path, c.Type), c.Expected) << c.Path;
    EXPECT_THROW(FileUtil::FileFormatCheck(String(), FileType::Picture), Engine::NullReferenceException);
}

TEST(FileUtilTest, IsDirectoryEmpty) {
    const auto dir = std::filesystem::absolute("file_util_empty");
    // Clears what an interrupted earlier run may have left, since the first folder check below
    // expects it to be missing.
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(FileUtil::IsDirectoryEmpty(String()));
    EXPECT_TRUE(FileUtil::IsDirectoryEmpty(""));
    EXPECT_TRUE(FileUtil::IsDirectoryEmpty(String(dir.string())));  // missing
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(FileUtil::IsDirectoryEmpty(String(dir.string())));
    std::filesystem::create_directories(dir / "sub");
    // A subfolder alone is enough to make the folder count as filled, even though it holds no
    // file.
    EXPECT_FALSE(FileUtil::IsDirectoryEmpty(String(dir.string())));
    std::filesystem::remove(dir / "sub");
    { std::ofstream(dir / "f.txt") << "x"; }
    // The subfolder is gone by now, so this result rests on the file alone.
    EXPECT_FALSE(FileUtil::IsDirectoryEmpty(String(dir.string())));
    std::filesystem::remove_all(dir);
}

TEST(StrUtilTest, ValidityAndEquality) {
    EXPECT_FALSE(StrUtil::IsValid(String()));
    EXPECT_FALSE(StrUtil::IsValid(""));
    EXPECT_FALSE(StrUtil::IsValid(" \t\n"));
    EXPECT_TRUE(StrUtil::IsValid(" a "));
    EXPECT_TRUE(StrUtil::Equals(String(), String()));
    // IsValid refuses null and empty alike, but Equals keeps them apart in both argument orders.
    EXPECT_FALSE(StrUtil::Equals(String(), ""));
    EXPECT_FALSE(StrUtil::Equals("", String()));
    EXPECT_TRUE(StrUtil::Equals("", ""));
    EXPECT_FALSE(StrUtil::Equals("a", "A"));
}

TEST(StrUtilTest, SplitToNumbers) {
    EXPECT_EQ(StrUtil::SplitToInt("1,2,3", u','), (std::vector<int32_t>{1, 2, 3}));
    // White space around a number and a leading sign are accepted.
    EXPECT_EQ(StrUtil::SplitToInt(" -4 ; +5", u';'), (std::vector<int32_t>{-4, 5}));
    // Splitting an empty text leaves one empty piece, which fails to parse; the result is not an
    // empty list.
    EXPECT_THROW(StrUtil::SplitToInt("", u','), Engine::FormatException);
    EXPECT_THROW(StrUtil::SplitToInt("1,,2", u','), Engine::FormatException);
    EXPECT_THROW(StrUtil::SplitToInt("1,x", u','), Engine::FormatException);
    // Well formed but above 2147483647, the largest int32_t, so the error differs from that for
    // bad text.
    EXPECT_THROW(StrUtil::SplitToInt("99999999999", u','), Engine::OverflowException);
    EXPECT_THROW(StrUtil::SplitToInt(String(), u','), Engine::NullReferenceException);
    EXPECT_EQ(StrUtil::SplitToFloat("1.5|-2|3e2", u'|'), (std::vector<float>{1.5f, -2.0f, 300.0f}));
    // The current culture decides the decimal separator.
    const auto previous = Engine::CultureInfo::CurrentCulture();
    Engine::CultureInfo::CurrentCulture(Engine::CultureInfo::GetCultureInfo("de-DE"));
    EXPECT_EQ(StrUtil::SplitToFloat("1,5;2", u';'), (std::vector<float>{1.5f, 2.0f}));
    // Puts the culture back, because number parsing and formatting in later tests would otherwise
    // use the German decimal comma.
    Engine::CultureInfo::CurrentCulture(previous);
}

TEST(StrUtilTest, ArrayToStringAndWidths) {
    // An empty variant adds no text but keeps its place, so both separators remain: 1, nothing, x
    // becomes 1--x.
    EXPECT_EQ(StrUtil::ArrayToString({rttr::variant(int32_t{1}), rttr::variant(), rttr::variant(String("x"))}, "-"), String("1--x"));
    EXPECT_EQ(StrUtil::ArrayToString({}, "-"), String(""));
    EXPECT_EQ(StrUtil::ArrayToString({rttr::variant(true), rttr::variant(2.5)}, ", "), String("True, 2.5"));

    const String full = StrUtil::ToSBC("A b");
    // Characters move up by 0xFEE0: A is 0x41 and becomes 0xFF21, b is 0x62 and becomes 0xFF42.
    // The space is the exception and maps to U+3000.
    EXPECT_EQ(full, String(u"\uFF21\u3000\uFF42"));
    EXPECT_EQ(StrUtil::ToDBC(full), String("A b"));
    // Control characters move too; characters from 127 up stay.
    EXPECT_EQ(StrUtil::ToSBC(String(u"\u0001\u007F\u00E9")), String(u"\uFEE1\u007F\u00E9"));
    // The way back covers U+FF01 to U+FF5E, which turn into ! and ~. The neighbours on either
    // side, U+FF00 and U+FF5F, stay unchanged.
    EXPECT_EQ(StrUtil::ToDBC(String(u"\uFF00\uFF01\uFF5E\uFF5F")), String(u"\uFF00!~\uFF5F"));
    EXPECT_THROW(StrUtil::ToSBC(String()), Engine::NullReferenceException);
}

TEST(LayerUtilTest, MasksFromNamesAndIndexes) {
    const String names[] = {"Default", "UI"};
    const int32_t ui = Engine::LayerMask::NameToLayer("UI");
    // Guards the shift below: a missing layer would be negative, and 0 would fall together with
    // Default.
    ASSERT_GT(ui, 0);
    // Default is layer 0 and gives bit 0, which is the 1 in the expected mask.
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::NameToMask(names)), 1 | (1 << ui));
    const String unknown[] = {"NoSuchLayer"};
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::NameToMask(unknown)), std::numeric_limits<int32_t>::min());  // bit 31 only
    // The index counts modulo 32: 35 lands on bit 3, the same as 3, and -1 lands on bit 31.
    // Doubled bits are combined with or, so 8 appears once in the mask.
    const int32_t indexes[] = {0, 3, 35, -1};
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::GetLayerMaskByIndex(indexes)),
              static_cast<int32_t>(1u | 8u | 8u | 0x80000000u));
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::Create(indexes)), static_cast<int32_t>(LayerUtil::GetLayerMaskByIndex(indexes)));
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::Create(names)), static_cast<int32_t>(LayerUtil::NameToMask(names)));
    // No names means no bits, not an error.
    EXPECT_EQ(static_cast<int32_t>(LayerUtil::NameToMask(std::span<const String>())), 0);
}

struct Item {
    String Name;
    int32_t Rank = 0;
};

// Orders keys backwards and remembers the order it saw them in.
class ReverseComparer : public Engine::IComparer<int32_t> {
public:
    // Mutable because Compare is const. It holds the keys of the latest call, not a history.
    mutable std::vector<int32_t> Seen;
    int32_t Compare(const int32_t& x, const int32_t& y) const override {
        Seen = {x, y};
        return y - x;
    }
};
class CaseInsensitive : public Engine::IEqualityComparer<String> {
public:
    bool Equals(const String& x, const String& y) const override { return x.ToLowerInvariant() == y.ToLowerInvariant(); }
    // Must fold case in the same way as Equals, because keys that are equal have to give equal
    // hash codes.
    int32_t GetHashCode(const String& obj) const override { return static_cast<int32_t>(std::hash<String>{}(obj.ToLowerInvariant())); }
};

TEST(CompareUtilTest, ComparersByKey) {
    const Item a{"a", 1}, b{"b", 2};
    // Without a comparer of its own the result uses the natural order of the keys, here the ranks
    // 1 and 2.
    auto byRank = CompareUtil<Item>::CreateComparer<int32_t>([](const Item& i) { return i.Rank; });
    EXPECT_LT(byRank->Compare(a, b), 0);
    EXPECT_GT(byRank->Compare(b, a), 0);
    EXPECT_EQ(byRank->Compare(a, a), 0);

    auto reverse = std::make_shared<ReverseComparer>();
    auto backwards = CompareUtil<Item>::CreateComparer<int32_t>([](const Item& i) { return i.Rank; }, reverse);
    // The given comparer replaces the natural order: for ranks 1 and 2 it returns 2 - 1 = 1, so a
    // sorts after b.
    EXPECT_GT(backwards->Compare(a, b), 0);
    EXPECT_EQ(reverse->Seen, (std::vector<int32_t>{1, 2}));  // the key of x first

    std::vector<Item> items{{"c", 3}, {"a", 1}, {"b", 2}};
    // std::sort wants a strict less-than, so the three-way result is reduced to below zero;
    // accepting zero as well would break its ordering rules.
    std::sort(items.begin(), items.end(), [&](const Item& x, const Item& y) { return byRank->Compare(x, y) < 0; });
    EXPECT_EQ(items[0].Name, String("a"));
    EXPECT_EQ(items[2].Name, String("c"));

    auto sameName = CompareUtil<Item>::CreateEqualityComparer<String>([](const Item& i) { return i.Name; });
    // Rank differs but plays no part, since the selector hands over the name alone.
    EXPECT_TRUE(sameName->Equals(a, Item{"a", 9}));
    EXPECT_FALSE(sameName->Equals(a, Item{"A", 1}));
    // The hash is that of the selected key, not of the whole Item.
    EXPECT_EQ(sameName->GetHashCode(a), static_cast<int32_t>(std::hash<String>{}(String("a"))));
    auto anyCase = CompareUtil<Item>::CreateEqualityComparer<String>([](const Item& i) { return i.Name; }, std::make_shared<CaseInsensitive>());
    EXPECT_TRUE(anyCase->Equals(a, Item{"A", 1}));
    EXPECT_EQ(anyCase->GetHashCode(a), anyCase->GetHashCode(Item{"A", 5}));

    CommonComparer<Item, int32_t> noSelector(nullptr);
    // Construction accepts a null selector; the error comes with the first comparison that needs a
    // key.
    EXPECT_THROW(noSelector.Compare(a, b), Engine::NullReferenceException);
}

}  // namespace
}  // namespace Veko::Util
