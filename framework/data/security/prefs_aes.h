#pragma once
// The preferences store with hidden entries: the name is the MD5 hex of the caller's key and the
// value AES cipher text (Base64) under the default AES key asset. Values are written as
// invariant-culture text. Main thread only, like the store.
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class PrefsAES {
public:
    static void SetString(const Engine::String& key, const Engine::String& value);
    // `defaultValue` when the entry is absent or empty (the key asset is then not touched).
    static Engine::String GetString(const Engine::String& key, const Engine::String& defaultValue);
    static void SetInt(const Engine::String& key, int32_t value);
    static void SetLong(const Engine::String& key, int64_t value);
    static void SetFloat(const Engine::String& key, float value);
    static void SetDouble(const Engine::String& key, double value);
    static void SetBool(const Engine::String& key, bool value);
    // The default for an absent entry or text that does not parse.
    static int32_t GetInt(const Engine::String& key, int32_t defaultValue);
    static int64_t GetLong(const Engine::String& key, int64_t defaultValue);
    static float GetFloat(const Engine::String& key, float defaultValue);
    static double GetDouble(const Engine::String& key, double defaultValue);
    static bool GetBool(const Engine::String& key, bool defaultValue);
    static bool HasKey(const Engine::String& key);
    static void DeleteKey(const Engine::String& key);
    // Every entry of the store, encrypted or not.
    static void DeleteAll();
    static void Save();
};

}  // namespace Veko::Data::Security
