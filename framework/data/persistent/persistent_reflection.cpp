#include "framework/data/persistent/s_object.h"
#include "platform/lang/reflection_registration.h"

RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using Veko::Data::Persistent::sObjectBase;

    // Key is a property, so a record's JSON starts with it, before the record's own fields.
    registration::class_<sObjectBase>("Veko.Data.Persistent.sObject")
        .property("Key", static_cast<Engine::String (sObjectBase::*)() const>(&sObjectBase::Key),
                  static_cast<void (sObjectBase::*)(Engine::String)>(&sObjectBase::Key))(NonPublicSetter());
}
