/*
 * Verifies how setting assets are found, kept and dropped. Ins() looks under "Setting/" for a
 * folder variant or the plain asset and keeps what it finds in Instance until Reload or until the
 * asset is destroyed. DebugMode, read from the SDK setting, decides whether the debug folder
 * counts for other settings. Most tests register assets in memory; the last two read JSON files
 * through the asset root.
 */
#include "services/sdk/sdk_setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/ad/ad_setting.h"
#include "tests/services/services_fixture.h"

namespace {

using Engine::Ref;
using Engine::Resources;
using Engine::String;

class SDKSettingTest : public ServicesTest::ServiceFrames {
protected:
    // An ADSetting whose AppID names the folder it was registered in.
    static void RegisterADSetting(const char* folder) {
        auto setting = Engine::Object::Create<ADSetting>();
        setting->AppID = folder;
        Resources::Register(String("Setting/") + folder + "ADSetting", setting);
    }
};

// With DebugMode on, the order is Debug, Android, plain. With it off, the Debug variant is not
// even a last resort: when it is the only one present, nothing is found.
TEST_F(SDKSettingTest, VariantsTakePrecedenceByDebugMode) {
    struct Case {
        bool DebugMode;
        std::vector<const char*> Present;
        const char* Expected;  // folder of the asset found; nullptr for none
    };
    const Case cases[] = {
        {true, {"Debug/", "Android/", ""}, "Debug/"},
        {true, {"Android/", ""}, "Android/"},
        {true, {""}, ""},
        {false, {"Debug/", "Android/", ""}, "Android/"},
        {false, {"Debug/", ""}, ""},
        {false, {"Debug/"}, nullptr},
        {true, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DebugMode " << c.DebugMode << ", " << c.Present.size() << " variants");
        // Both resets are needed: Clear removes the assets of the previous row, and ResetServices
        // drops the settings already kept, which Ins would otherwise return again. The SDK setting
        // is registered after them because the lookup reads DebugMode from it.
        Resources::Clear();
        ServicesTest::ResetServices();
        RegisterSDKSetting(c.DebugMode, true);
        for (const char* folder : c.Present) RegisterADSetting(folder);
        Ref<ADSetting> found = ADSetting::Ins();
        if (!c.Expected) {
            EXPECT_FALSE(found);
            EXPECT_FALSE(ADSetting::Instance);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->AppID, String(c.Expected));
            EXPECT_EQ(ADSetting::Instance, found);
        }
    }
}

// DebugMode is itself read from this asset, so it has no say in finding it: the Android variant
// wins over Debug even with the mode on.
TEST_F(SDKSettingTest, TheSDKSettingNeverComesFromTheDebugFolder) {
    auto debug = RegisterSDKSetting(true, true, "Debug/");
    auto android = RegisterSDKSetting(true, true, "Android/");
    EXPECT_EQ(SDKSetting::Ins(), android);
    // Registering null takes the Android variant away, and Reload drops the kept one. The next Ins
    // then finds the plain asset, although the Debug variant is still registered.
    Resources::Register("Setting/Android/SDKSetting", nullptr);
    SDKSetting::Reload();
    auto plain = RegisterSDKSetting(true, false);
    EXPECT_EQ(SDKSetting::Ins(), plain);
    EXPECT_NE(SDKSetting::Ins(), debug);
}

// A hit is kept but a miss is not, so an asset registered after a failed lookup is found without a
// Reload.
TEST_F(SDKSettingTest, KeepsTheAssetUntilReloadAndRetriesWhenNothingWasFound) {
    EXPECT_FALSE(ShareSetting::Ins());
    auto first = Engine::Object::Create<ShareSetting>();
    first->ShareUrl = "one";
    Resources::Register("Setting/ShareSetting", first);
    ASSERT_TRUE(ShareSetting::Ins());  // the next Ins tries again
    EXPECT_EQ(ShareSetting::Ins()->ShareUrl, String("one"));

    auto second = Engine::Object::Create<ShareSetting>();
    second->ShareUrl = "two";
    Resources::Register("Setting/ShareSetting", second);
    EXPECT_EQ(ShareSetting::Ins()->ShareUrl, String("one"));  // kept, no copy
    ShareSetting::Reload();
    // Reload only drops the kept asset; the new lookup happens at the next Ins.
    EXPECT_FALSE(ShareSetting::Instance);
    EXPECT_EQ(ShareSetting::Ins(), second);

    Engine::Object::DestroyImmediate(second);  // a destroyed asset counts as none
    EXPECT_FALSE(ShareSetting::Instance);
    // The path still led to the destroyed asset, so a live one is registered before looking again.
    Resources::Register("Setting/ShareSetting", first);
    EXPECT_EQ(ShareSetting::Ins(), first);
}

TEST_F(SDKSettingTest, AppMarketUrlAppendsThePackageName) {
    auto setting = RegisterSDKSetting(false, true);
    EXPECT_EQ(setting->AppMarketUrl(), String("market://details?id="));
    setting->PackageName = "com.Veko.Veko";
    EXPECT_EQ(setting->AppMarketUrl(), String("market://details?id=com.Veko.Veko"));
}

TEST_F(SDKSettingTest, AnAbsentSDKSettingReadsAsTheCodeDefaultsWithOneWarning) {
    // The warning is given once per absence, so its state is cleared to make the count start here.
    // The four reads that follow produce a single warning.
    SDKSetting::ResetWarning();
    Engine::Log::Capture capture;
    RegisterADSetting("");
    EXPECT_TRUE(ADSetting::Ins());
    EXPECT_FALSE(SDKSetting::CurrentDebugMode());
    EXPECT_TRUE(SDKSetting::CurrentDebugLog());
    EXPECT_TRUE(SDKDebug::ShowLog());
    EXPECT_EQ(capture.Messages(Engine::LogType::Warning),
              (std::vector<String>{"SDKSetting not found: using DebugMode false and DebugLog true"}));
    // Found again, then missing again: a new warning.
    auto setting = RegisterSDKSetting(false, true);
    EXPECT_TRUE(SDKSetting::CurrentDebugLog());
    Engine::Object::DestroyImmediate(setting);
    // DebugLog is true both in the asset and by default, so the value cannot show the change; only
    // the second warning does.
    EXPECT_TRUE(SDKSetting::CurrentDebugLog());
    EXPECT_EQ(capture.Messages(Engine::LogType::Warning).size(), 2u);
}

TEST_F(SDKSettingTest, TheShippedSettingsLoadFromTheAssets) {
    // Replaces the fixture's root, which names a folder without assets, so that the lookups reach
    // the project's files. TearDown sets the same root again for later tests.
    Engine::ProjectSettings::AssetRoot(String());
    Engine::Log::Capture capture;
    Ref<SDKSetting> sdk = SDKSetting::Ins();
    ASSERT_TRUE(sdk);
    EXPECT_FALSE(sdk->DebugMode);
    EXPECT_FALSE(sdk->DebugLog);
    EXPECT_EQ(sdk->PackageName, String("com.Veko.Veko"));
    EXPECT_EQ(sdk->AppMarketUrl(), String("market://details?id=com.Veko.Veko"));
    Ref<ADSetting> ad = ADSetting::Ins();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->AppID, String(""));
    EXPECT_TRUE(ad->Banners.empty() && ad->Interstitials.empty() && ad->RewardedVideos.empty());
    // Finding both assets must be silent: a missing SDK setting, for example, would leave a
    // warning here.
    EXPECT_TRUE(capture.Entries().empty());
}

// No SDK setting exists in this folder, so DebugMode reads as false and the plain file is used. A
// row with an empty ID list is kept, and a list absent from the file stays empty.
TEST_F(SDKSettingTest, LocationRowsLoadFromAnAssetFile) {
    const std::filesystem::path root = std::filesystem::absolute("services-json-assets");
    std::filesystem::create_directories(root / "Setting");
    // The temporary stream closes at the end of this statement, so the file is complete before Ins
    // reads it.
    std::ofstream(root / "Setting" / "ADSetting.json")
        << R"({"$type": "ADSetting", "AppID": "app",
              "RewardedVideos": [{"Key": "Main", "IDs": ["r1", "r2"]}, {"Key": "Other", "IDs": []}]})";
    Engine::ProjectSettings::AssetRoot(String(root.string()));
    Ref<ADSetting> ad = ADSetting::Ins();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->AppID, String("app"));
    // Stops the test on a wrong size, since the lines below index both rows.
    ASSERT_EQ(ad->RewardedVideos.size(), 2u);
    EXPECT_EQ(ad->RewardedVideos[0].Key, String("Main"));
    EXPECT_EQ(ad->RewardedVideos[0].IDs, (std::vector<String>{"r1", "r2"}));
    EXPECT_EQ(ad->RewardedVideos[1].Key, String("Other"));
    EXPECT_TRUE(ad->Banners.empty());
}

}  // namespace
