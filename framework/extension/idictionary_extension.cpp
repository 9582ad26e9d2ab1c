/*
 * Lookup, insertion, merging and random choice for the untyped table. GetValue answers a null key
 * with the fallback, whereas GetOrAdd, AddOrReplace and TryAdd run CheckKey first and throw before
 * the table is touched. Random draws from the shared Rand slot, so a generator set there decides
 * the pick.
 */
#include "framework/extension/idictionary_extension.h"

namespace Veko::Extension::IDictionaryExtension {
namespace {

// The untyped table refuses null keys in its add and write, as the typed one does.
void CheckKey(const rttr::variant& key) {
    if (Engine::Boxed::IsNull(key)) throw Engine::ArgumentNullException(Engine::String("key"));
}

}  // namespace

rttr::variant GetValue(const Hashtable& dictionary, const rttr::variant& key, const rttr::variant& defaultValue) {
    if (Engine::Boxed::IsNull(key)) return defaultValue;
    const rttr::variant* found = dictionary.Find(key);
    // Only a missing entry gives the fallback; a key stored with a null value returns that null.
    return found ? *found : defaultValue;
}

rttr::variant GetValue(const Hashtable* dictionary, const rttr::variant& key, const rttr::variant& defaultValue) {
    // Testing the key first means a null key gives `defaultValue` even when the dictionary is null
    // too.
    if (Engine::Boxed::IsNull(key)) return defaultValue;
    return GetValue(Detail::Deref(dictionary), key, defaultValue);
}

rttr::variant GetOrAdd(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& defaultValue) {
    CheckKey(key);
    if (const rttr::variant* found = dictionary.Find(key); found && !Engine::Boxed::IsNull(*found)) return *found;
    dictionary.Add(key, defaultValue);
    return defaultValue;
}

Hashtable& AddOrReplace(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& value) {
    CheckKey(key);
    dictionary.Set(key, value);
    return dictionary;
}

bool TryAdd(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& value) {
    CheckKey(key);
    return dictionary.TryAdd(key, value);
}

Hashtable& AddRange(Hashtable& dictionary, const Hashtable& values, bool replaceExisted) {
    // Merging {a:2, b:3} into {a:1} gives {a:1, b:3} without `replaceExisted` and {a:2, b:3} with
    // it.
    for (const auto& key : values.Keys())
        if (replaceExisted || !dictionary.ContainsKey(key)) dictionary.Set(key, values.At(key));
    return dictionary;
}

rttr::variant Random(const Hashtable& dictionary) {
    // Returning before the draw leaves the generator's sequence unchanged for an empty table.
    if (dictionary.Count() == 0) return rttr::variant();
    return dictionary.ElementAt(Rand.Next(0, dictionary.Count())).second;
}

}  // namespace Veko::Extension::IDictionaryExtension
