/*
 * Runs the SaveTest sample component as a scene would and checks what it saves and logs. One run
 * saves, and the JSON file is searched for the expected parts; after the cache is released, a
 * second run loads from that file. Both runs work on the shared SaveData state, so their order
 * matters.
 */
#include "framework/data/persistent/save_test.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/data/json/json_util.h"
#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_base.h"
#include "framework/data/persistent/save_data_files.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/log.h"
#include "tests/data/persistent/save_fixture.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;

class SaveTestSampleTest : public Testing::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Host::Reset();
    }
    // The worker finishes before the host is reset and the base class removes the folder.
    void TearDown() override {
        Detail::SaveWorker::WaitIdle();
        Engine::Host::Reset();
        SaveFixture::TearDown();
    }
    // Action is set before the frame is stepped, because Start reads it then.
    static void Run(Sample::TestType action) {
        auto sample = Engine::SceneObject::Create("Sample")->AddComponent<Sample::SaveTest>();
        sample->Action = action;
        Engine::Host::Step(0.016f);  // Start runs in the first frame
    }
};

TEST_F(SaveTestSampleTest, SaveWritesTheFourEntriesAndLoadReadsThem) {
    Engine::Log::Capture capture;
    Run(Sample::TestType::Save);
    // The fixture does not choose a back-end, so Json was selected by the sample.
    EXPECT_EQ(SaveData::Type(), SaveType::Json);
    std::ifstream in(SaveDataBase::GetSavePath(SaveData::DefaultModuleName()).ToUtf8());
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    // Joined to one line, the text can be searched without regard to line breaks and indentation.
    const std::string text = Json::JsonUtil::MergeOneLine(String(file)).ToUtf8();
    for (const char* part : {"{\"Player\":{\"NickName\":\"Player\",\"Level\":100,\"Hp\":1000,\"Money\":{\"Value\":99999},",
                             "\"Equips\":[{\"ID\":0,\"Level\":1,\"UpValue\":1.5},{\"ID\":0,\"Level\":1,\"UpValue\":1.5}],",
                             "\"Type\":1,\"Icon\":\"iVBOR", "\"Pos\":\"1,2,3\",\"Rot\":\"",
                             "},\"A\":\"4\",\"B\":\"2\",\"C\":{\"Value\":2}}"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(capture.Messages(Engine::LogType::Log), std::vector<String>{String("Save Success")});

    // Forces the load to read the file instead of the objects still in memory.
    SaveData::Release();
    Engine::Log::Capture again;
    Run(Sample::TestType::Load);
    EXPECT_EQ(again.Messages(Engine::LogType::Log), std::vector<String>{String("Load Success")});
    const auto player = SaveData::Get(String("Player"), std::shared_ptr<Sample::PlayerData>());
    // The default is a null pointer, so a failed read stops here before it is dereferenced.
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Equips.size(), 2u);
    EXPECT_EQ(player->Icon->Width(), 128);
    EXPECT_EQ(SaveData::Get(String("C"), Security::cInt(0)), Security::cInt(2));
}

}  // namespace
}  // namespace Veko::Data::Persistent
