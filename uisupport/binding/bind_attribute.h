/*
 * Holds what an annotation tells binding: a context name, a key, a direction and whether the
 * member's value or the object in it is bound. The constructors fill these fields, the two middle
 * classes fix BindsType, and the macro-made classes fix the direction as well. BindMap::GetBindMap
 * copies the result for each annotated member, and BindMap::Bind picks the kind of binder from
 * BindsType.
 */
#pragma once
// Member annotations (attribute objects on registered members): a BindValue... annotation binds
// the member's own value, a BindType... annotation every member of the object the member holds.
#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include "platform/lang/string.h"
#include "uisupport/binding/data_binder.h"

namespace Veko::DataBinding {

// BindMap stores annotations by value as this base class, so a derived class must keep what
// binding needs in these fields; a field of its own would be cut off in the copy.
class BindAttribute {
    RTTR_ENABLE()
public:
    virtual ~BindAttribute() = default;
    // Stays "Default" when the constructor with only a data key is used.
    Engine::String Context = Engine::String("Default");
    Engine::String Key;
    // Both constructors overwrite this initial value.
    DataDirection Direction = DataDirection::Target;
    // Set by the BindType... family.
    bool BindsType = false;

protected:
    BindAttribute(Engine::String dataKey, DataDirection direction, bool bindsType)
        : Key(std::move(dataKey)), Direction(direction), BindsType(bindsType) {}
    // The context comes before the key; both are strings, so swapped arguments still compile.
    BindAttribute(Engine::String contextKey, Engine::String dataKey, DataDirection direction, bool bindsType)
        : Context(std::move(contextKey)), Key(std::move(dataKey)), Direction(direction), BindsType(bindsType) {}
};

class BindValueAttribute : public BindAttribute {
    RTTR_ENABLE(BindAttribute)
public:
    BindValueAttribute(Engine::String dataKey, DataDirection direction)
        : BindAttribute(std::move(dataKey), direction, false) {}
    BindValueAttribute(Engine::String contextKey, Engine::String dataKey, DataDirection direction)
        : BindAttribute(std::move(contextKey), std::move(dataKey), direction, false) {}
};

class BindTypeAttribute : public BindAttribute {
    RTTR_ENABLE(BindAttribute)
public:
    BindTypeAttribute(Engine::String dataKey, DataDirection direction)
        : BindAttribute(std::move(dataKey), direction, true) {}
    BindTypeAttribute(Engine::String contextKey, Engine::String dataKey, DataDirection direction)
        : BindAttribute(std::move(contextKey), std::move(dataKey), direction, true) {}
};

// Dir is placed after DataDirection::, so it must be the name of an enumerator. For example,
// BindValueSourceAttribute("Hp") gives Context "Default", Key "Hp", Direction Source and BindsType
// false.
#define VEKO_BIND_DIRECTED_ATTRIBUTE(Name, Base, Dir)                                                           \
    class Name : public Base {                                                                                 \
        RTTR_ENABLE(Base)                                                                                      \
    public:                                                                                                    \
        explicit Name(Engine::String dataKey) : Base(std::move(dataKey), DataDirection::Dir) {}                \
        Name(Engine::String contextKey, Engine::String dataKey)                                                \
            : Base(std::move(contextKey), std::move(dataKey), DataDirection::Dir) {}                           \
    };
VEKO_BIND_DIRECTED_ATTRIBUTE(BindValueSourceAttribute, BindValueAttribute, Source)
VEKO_BIND_DIRECTED_ATTRIBUTE(BindValueTargetAttribute, BindValueAttribute, Target)
VEKO_BIND_DIRECTED_ATTRIBUTE(BindValueBothAttribute, BindValueAttribute, Both)
VEKO_BIND_DIRECTED_ATTRIBUTE(BindTypeSourceAttribute, BindTypeAttribute, Source)
VEKO_BIND_DIRECTED_ATTRIBUTE(BindTypeTargetAttribute, BindTypeAttribute, Target)
VEKO_BIND_DIRECTED_ATTRIBUTE(BindTypeBothAttribute, BindTypeAttribute, Both)
#undef VEKO_BIND_DIRECTED_ATTRIBUTE

// The editor's component-menu path of a component class (an attribute object on its type).
struct AddComponentMenuAttribute {
    // GetBindMap looks only for BindAttribute on members, so this path has no part in binding.
    Engine::String Path;
};

}  // namespace Veko::DataBinding
