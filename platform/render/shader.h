#pragma once
// Shaders by name. A shader here is its name, its default render queue and the properties it
// declares (what Material::HasProperty answers); nothing is compiled.
#include <cstdint>
#include <vector>
#include "platform/engine/object.h"

namespace Engine {
class Shader : public Object {
public:
    Shader(String name, int32_t renderQueue, std::vector<String> properties);
    // A built-in or registered shader by name, or empty when there is none.
    static Ref<Shader> Find(const String& name);
    // Makes a shader known to Find (tools and tests); replaces one of the same name.
    static Ref<Shader> Register(const String& name, int32_t renderQueue, std::vector<String> properties);
    // One id per property name for the whole run; the same name gives the same id.
    static int32_t PropertyToID(const String& name);
    // The name of an id from PropertyToID; null for an unknown id.
    static String IDToProperty(int32_t id);

    int32_t RenderQueue() const noexcept { return renderQueue_; }
    bool Declares(int32_t propertyId) const;
    const std::vector<int32_t>& PropertyIds() const noexcept { return properties_; }

private:
    int32_t renderQueue_;
    std::vector<int32_t> properties_;
};
}  // namespace Engine
