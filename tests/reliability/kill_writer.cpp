// The kill test's writer: saves the preferences store and a save record through one file back-end
// in a loop, alternating between the two versions of kill_data.h, until it is killed.
//   veko_kill_writer FOLDER BACKEND
// It writes one line "ready" to stdout once both versions have been written, then one byte before
// every save, so the test can aim its kills at the writes.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/engine/application.h"
#include "tests/reliability/kill_data.h"

int main(int argc, char** argv) {
    using namespace Veko;
    if (argc != 3) {
        std::fprintf(stderr, "usage: veko_kill_writer FOLDER BACKEND\n");
        return 2;
    }
    const Reliability::Backend* backend = nullptr;
    for (const auto& b : Reliability::FileBackends())
        if (std::strcmp(b.Name, argv[2]) == 0) backend = &b;
    if (!backend) {
        std::fprintf(stderr, "veko_kill_writer: unknown back-end %s\n", argv[2]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Engine::Application::PersistentDataPath(Engine::String(folder.string()));
    Data::Persistent::SaveData::Type(backend->Type);
    Data::Persistent::SaveData::EncryptSave(false);
    Reliability::RegisterRecordTypes();
    Engine::PreferencesStore store(folder);
    for (int64_t round = 0;; ++round) {
        const int32_t version = static_cast<int32_t>(round % 2);
        if (round >= 2 && ::write(1, "w", 1) != 1) return 3;
        Reliability::WritePrefs(store, version);
        if (!store.Save()) return 4;
        Reliability::WriteRecord(version);
        if (round == 1 && ::write(1, "ready\n", 6) != 6) return 3;
    }
}
