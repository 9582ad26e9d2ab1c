#pragma once
// What the two file back-ends share: the module cache, and loading, saving, clearing and releasing
// modules, synchronously and on the save worker. A back-end says how a module's file becomes its
// module object (Parse) and what its file holds (FileBytes); both run on the main thread, while
// the worker only reads and writes files.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_base.h"
#include "framework/data/persistent/save_data_files.h"

namespace Veko::Data::Persistent {

template <typename M>  // a shared module object
class SaveDataFileBackend : public SaveDataBase {
public:
    using ModuleCache = std::vector<std::pair<Engine::String, M>>;

    // The cached modules, in the order they were first touched.
    const ModuleCache& ModDic() const noexcept { return modDic_; }

    void Load(const Engine::String& module) override { (void)Module(module); }
    void Load() override { Load(SaveData::DefaultModuleName()); }

    void LoadAsync(const Engine::String& module, Callback onDone) override {
        if (Find(module)) {  // nothing to do: done when the call looks
            Detail::SaveWorker::Complete(std::move(onDone));
            return;
        }
        const Engine::String path = GetSavePath(module);
        std::weak_ptr<char> alive = alive_;
        Detail::SaveWorker::Post(
            [this, alive, module, path]() -> Detail::SaveWorker::Continuation {
                std::optional<std::string> bytes = Detail::ReadSaveFile(path);
                return [this, alive, module, bytes = std::move(bytes)] {
                    // A back-end dropped meanwhile, or a module touched meanwhile, keeps what it has.
                    if (alive.expired() || Find(module)) return;
                    Store(module, Parse(module, bytes));
                };
            },
            std::move(onDone));
    }
    void LoadAsync(Callback onDone) override { LoadAsync(SaveData::DefaultModuleName(), std::move(onDone)); }

    void Save(const Engine::String& module) override {
        const Engine::String path = GetSavePath(module);
        const std::string bytes = FileBytes(module);
        Detail::SaveWorker::WaitIdle();  // an older pending write must not land over this one
        Detail::WriteSaveFile(path, bytes);
    }
    void Save() override {
        const ModuleCache modules = modDic_;
        for (const auto& entry : modules) Save(entry.first);
    }

    // The content is taken at the call, so later changes wait for the next save.
    void SaveAsync(const Engine::String& module, Callback onDone) override {
        PostWrites({{GetSavePath(module), FileBytes(module)}}, std::move(onDone));
    }
    void SaveAsync(Callback onDone) override {
        std::vector<std::pair<Engine::String, std::string>> files;
        for (const auto& entry : modDic_) files.emplace_back(GetSavePath(entry.first), FileBytes(entry.first));
        PostWrites(std::move(files), std::move(onDone));
    }

    void Clear(const Engine::String& module) override {
        const Engine::String path = GetSavePath(module);
        Release(module);
        Detail::SaveWorker::WaitIdle();
        Detail::DeleteSaveFile(path);
    }
    void Clear() override {
        modDic_.clear();
        Detail::SaveWorker::WaitIdle();
        Detail::DeleteFilesIn(SaveData::SavePath());
    }
    void Release() override { modDic_.clear(); }
    void Release(const Engine::String& module) override {
        for (auto it = modDic_.begin(); it != modDic_.end(); ++it)
            if (it->first == module) {
                modDic_.erase(it);
                return;
            }
    }

protected:
    explicit SaveDataFileBackend(bool encrypt) : SaveDataBase(encrypt) {}

    // The module object for the file's bytes (none: no file); an error for bytes it refuses,
    // which then leave the cache and the file as they are.
    virtual M Parse(const Engine::String& module, const std::optional<std::string>& bytes) = 0;
    // The file content Save writes for the module now.
    virtual std::string FileBytes(const Engine::String& module) = 0;

    M* Find(const Engine::String& module) {
        for (auto& [name, obj] : modDic_)
            if (name == module) return &obj;
        return nullptr;
    }
    void Store(const Engine::String& module, M obj) {
        if (M* slot = Find(module)) *slot = std::move(obj);
        else modDic_.emplace_back(module, std::move(obj));
    }
    // The cached module; else the one read from its file, which is then cached.
    M Module(const Engine::String& module) {
        if (M* cached = Find(module)) return *cached;
        M obj = Parse(module, Detail::ReadSaveFile(GetSavePath(module)));
        modDic_.emplace_back(module, obj);
        return obj;
    }

private:
    static void PostWrites(std::vector<std::pair<Engine::String, std::string>> files, Callback onDone) {
        Detail::SaveWorker::Post(
            [files = std::move(files)]() -> Detail::SaveWorker::Continuation {
                for (const auto& [path, bytes] : files) Detail::WriteSaveFile(path, bytes);
                return nullptr;
            },
            std::move(onDone));
    }

    ModuleCache modDic_;
    // Lets a pending asynchronous load notice that this back-end is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Veko::Data::Persistent
