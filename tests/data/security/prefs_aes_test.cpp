/*
 * Checks a preference store that files each entry in the plain Preferences under the MD5 of its
 * key. The typed setters write text that GetString can read back, so several tests write with one
 * type and read with another. Because both classes share one backing store, some checks look at it
 * directly through Preferences.
 */
#include <gtest/gtest.h>

#include "framework/data/security/md5_util.h"
#include "framework/data/security/prefs_aes.h"
#include "platform/engine/preferences.h"
#include "platform/lang/culture_info.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;

class PrefsAESTest : public Persistent::Testing::SaveFixture {};

TEST_F(PrefsAESTest, EntriesAreHashedAndEncrypted) {
    PrefsAES::SetString(String("a"), String("x"));
    EXPECT_EQ(PrefsAES::GetString(String("a"), String("d")), String("x"));
    EXPECT_EQ(PrefsAES::GetString(String("b"), String("d")), String("d"));
    EXPECT_TRUE(Engine::Preferences::HasKey(MD5Util::GetMd5(String("a"))));
    // The readable key must not exist in the plain store; only its hash does.
    EXPECT_FALSE(Engine::Preferences::HasKey(String("a")));
    PrefsAES::SetString(String("a"), String(""));
    EXPECT_EQ(PrefsAES::GetString(String("a"), String("d")), String("d"));  // the empty cipher reads as absent
    EXPECT_TRUE(PrefsAES::HasKey(String("a")));
    PrefsAES::DeleteKey(String("a"));
    EXPECT_FALSE(PrefsAES::HasKey(String("a")));
}

TEST_F(PrefsAESTest, TypedValuesParseOrFallBack) {
    PrefsAES::SetFloat(String("f"), 1.5f);
    EXPECT_EQ(PrefsAES::GetString(String("f"), String()), String("1.5"));
    EXPECT_EQ(PrefsAES::GetFloat(String("f"), 0), 1.5f);
    PrefsAES::SetBool(String("b"), true);
    EXPECT_TRUE(PrefsAES::GetBool(String("b"), false));
    // "yes" is stored as it stands but is no Boolean text, so GetBool returns the default it was
    // given.
    PrefsAES::SetString(String("b"), String("yes"));
    EXPECT_FALSE(PrefsAES::GetBool(String("b"), false));
    PrefsAES::SetInt(String("i"), -7);
    EXPECT_EQ(PrefsAES::GetLong(String("i"), 0), -7);
    // 5000000000 is above the int32 maximum of 2147483647, so GetInt gives the default 3 instead
    // of a cut-off number.
    PrefsAES::SetLong(String("big"), 5000000000LL);
    EXPECT_EQ(PrefsAES::GetInt(String("big"), 3), 3);
    PrefsAES::SetDouble(String("d"), 0.25);
    EXPECT_EQ(PrefsAES::GetDouble(String("d"), 0), 0.25);
}

TEST_F(PrefsAESTest, FloatTextIgnoresTheDeviceCulture) {
    const Engine::CultureInfo before = Engine::CultureInfo::CurrentCulture();
    Engine::CultureInfo::CurrentCulture(Engine::CultureInfo::GetCultureInfo(String("de-DE")));
    PrefsAES::SetFloat(String("f"), 1.5f);
    // Both reads happen while de-DE, whose decimal separator is a comma, is still current;
    // restoring the culture first would leave the reading side untested.
    const String text = PrefsAES::GetString(String("f"), String());
    const float back = PrefsAES::GetFloat(String("f"), 0);
    Engine::CultureInfo::CurrentCulture(before);
    EXPECT_EQ(text, String("1.5"));
    EXPECT_EQ(back, 1.5f);
}

TEST_F(PrefsAESTest, DeleteAllRemovesPlainEntriesToo) {
    Engine::Preferences::SetString(String("plain"), String("v"));
    PrefsAES::SetInt(String("i"), 1);
    PrefsAES::DeleteAll();
    EXPECT_FALSE(Engine::Preferences::HasKey(String("plain")));
    EXPECT_FALSE(PrefsAES::HasKey(String("i")));
}

}  // namespace
}  // namespace Veko::Data::Security
