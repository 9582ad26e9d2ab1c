/*
 * Exercises the public ways of binding: getters and setters, whole objects, single members by
 * name, annotated classes and components set up by type name. Each test binds through UBind,
 * BindableObject or a component, steps frames with the fixture, and then checks the receiving side
 * or the context lists. Registration shows up in those lists at once, whereas polling, unbinding
 * and the removal of dead targets take effect at a frame's merge, so the place of each Frame()
 * call matters. Later tests cover the reflection caches behind the name lookups, the full set of
 * UBind overloads and what happens once a target is gone.
 */
#include <functional>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/render/texture2d.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "tests/uisupport/binding/binding_fixture.h"
#include "tests/uisupport/binding/ui_test_types.h"

using namespace Veko::DataBinding;
using Engine::Ref;
using Engine::String;
using UiTest::PlayerData;
using UiTest::ScoreHolder;

namespace {

using UiTest::BindingTest;

// Counts the binders registered under a key, whether or not they are still polled. A binder taken
// out of polling can therefore still be counted here.
std::size_t Sources(const String& key, const String& context = DataContext::Default) {
    return DataContext::GetContext(context).GetSources(key).size();
}
std::size_t Destinations(const String& key, const String& context = DataContext::Default) {
    return DataContext::GetContext(context).GetDestinations(key).size();
}

TEST_F(BindingTest, ValueSourceDrivesAValueDestination) {
    // The -1 tells "never written" from "written with 0". The first frame polls 0, the zero value,
    // and sends nothing.
    int32_t counter = 0, stored = -1;
    UBind::BindSource<int32_t>("count", [&] { return counter; });
    UBind::BindTarget<int32_t>("count", [&](int32_t v) { stored = v; });
    Frame();
    EXPECT_EQ(stored, -1);
    // Changing the variable pushes nothing by itself; the new value is seen when the next frame
    // polls the getter.
    counter = 3;
    EXPECT_EQ(stored, -1);
    Frame();
    EXPECT_EQ(stored, 3);
}

TEST_F(BindingTest, PairGivesSourceThenDestination) {
    auto [source, destination] = UBind::Bind<int32_t>("pair", [] { return 1; }, [](int32_t) {});
    EXPECT_EQ(source->Direction, DataDirection::Source);
    EXPECT_EQ(destination->Direction, DataDirection::Target);
    EXPECT_EQ(source->Context, DataContext::Default);
    EXPECT_EQ(destination->Context, DataContext::Default);
    // The lists must hold the very binders that were returned, so a caller can later unbind
    // through the pair.
    EXPECT_EQ(DataContext::GetContext(DataContext::Default).GetSources(String("pair")).front(), source);
    EXPECT_EQ(DataContext::GetContext(DataContext::Default).GetDestinations(String("pair")).front(), destination);
}

TEST_F(BindingTest, TypeBinderPublishesMembersUnderTypeMemberKey) {
    auto data = std::make_shared<PlayerData>();
    data->Coin = 42;
    auto binder = UBind::BindSource("player", data);
    // Each member gets a key of its own made of type name, member name and the key given to UBind:
    // PlayerData, Coin and "player" give "PlayerData.Coin.player".
    EXPECT_EQ(Sources(String("PlayerData.Coin.player")), 1u);
    EXPECT_EQ(Sources(String("PlayerData.Level.player")), 1u);
    EXPECT_EQ(Sources(String("PlayerData.Name.player")), 1u);
    ASSERT_TRUE(binder->BinderCaches());
    EXPECT_EQ(binder->BinderCaches()->size(), 3u) << "the property, then the two fields";
    EXPECT_EQ(Sources(String("player")), 0u) << "the type binder itself is never registered";
    // GetData asks the source directly, so 42 is there before any frame has run.
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("PlayerData.Coin.player")), 42);
    // Binding again must reuse the cached member binders. Building them anew would leave six in
    // the cache instead of three.
    binder->UnBind();
    binder->Bind();
    EXPECT_EQ(binder->BinderCaches()->size(), 3u) << "made once";
}

// An inactive object with a text and a TypeBinder showing PlayerData.Coin under "player".
Ref<Engine::SceneObject> CoinView(bool asTemplate) {
    auto holder = asTemplate ? Engine::SceneObject::CreateTemplate("CoinView") : Engine::SceneObject::Create("CoinView");
    // Has to be inactive while the components are set up: TypeBinder binds when it is enabled, and
    // by then it needs its type, key and rows.
    holder->SetActive(false);
    Ref<Engine::Text> text = holder->AddComponent<Engine::Text>();
    Ref<TypeBinder> typeBinder = holder->AddComponent<TypeBinder>();
    // The type is found by assembly name and full type name, so both must match what the
    // reflection registry holds.
    typeBinder->Assembly = String("UiTest");
    typeBinder->Type = String("UiTest.PlayerData");
    typeBinder->Key = String("player");
    // One row of the map: the member Coin of the data goes to the property Text of that component.
    typeBinder->Map.push_back(TypeBindMap{String("Coin"), text, String("Text")});
    return holder;
}

TEST_F(BindingTest, TypeBinderRowShowsTheCoinsInAText) {
    auto data = std::make_shared<PlayerData>();
    data->Coin = 42;
    UBind::BindSource("player", data);
    auto view = CoinView(false);
    // Enabling pulls the current value straight away, so 42 shows without a frame. Later changes
    // need one, as 43 does below.
    view->SetActive(true);
    auto text = view->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), String("42")) << "pulled when enabled";
    data->Coin = 43;
    Frame();
    EXPECT_EQ(text->GetText(), String("43"));

    // A clone of a template binds its own text.
    auto templ = CoinView(true);
    // Even an active template must not bind; only the clone made from it does.
    templ->SetActive(true);
    auto clone = Engine::Object::Instantiate(templ);
    auto cloneText = clone->GetComponent<Engine::Text>();
    auto cloneBinder = clone->GetComponent<TypeBinder>();
    ASSERT_EQ(cloneBinder->Map.size(), 1u);
    // The row copied from the template has to point at the clone's own text. Otherwise the clone's
    // binder would write into the template, which the last check also rules out.
    EXPECT_EQ(cloneBinder->Map[0].Target, Ref<Engine::Component>(cloneText));
    EXPECT_EQ(cloneText->GetText(), String("43"));
    data->Coin = 44;
    Frame();
    EXPECT_EQ(cloneText->GetText(), String("44"));
    EXPECT_EQ(templ->GetComponent<Engine::Text>()->GetText(), String("")) << "the template stays unbound";
}

TEST_F(BindingTest, TypeBinderNamingNoTypeBindsNothing) {
    auto view = CoinView(false);
    view->GetComponent<TypeBinder>()->Type = String("UiTest.Nope");
    // Set up before activation, because the type is looked up, and the error logged, when the
    // component is enabled.
    Engine::Log::Capture log;
    view->SetActive(true);
    EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
    // The cache exists but is empty: a failed lookup leaves a list without binders, not a null
    // pointer.
    EXPECT_TRUE(view->GetComponent<TypeBinder>()->BinderCaches()->empty());
}

TEST_F(BindingTest, PropertyBinderParsesDigitsIntoAnIntField) {
    auto data = std::make_shared<PlayerData>();
    auto binder = UBind::BindTarget("digits", data, "Coin");
    EXPECT_EQ(binder->Property, String("Coin"));
    // The source gives text and the field is an int, so the write goes through the converter: "12"
    // becomes 12.
    UBind::BindSource<String>("digits", [] { return String("12"); });
    Frame();
    EXPECT_EQ(data->Coin, 12);
    // Through the property too, and null writes the zero value.
    UBind::BindTarget("level", data, "Level");
    // Writes directly, without a frame or a source. An empty variant resets the int field to 0
    // instead of being ignored.
    binder->SetDataInternal(rttr::variant());
    EXPECT_EQ(data->Coin, 0);
    // The float is rounded on its way into the int property, with the tie going to the even
    // number: 2.5 gives 2.
    UBind::BindSource<float>("level", [] { return 2.5f; });
    Frame();
    EXPECT_EQ(data->Level(), 2);
}

TEST_F(BindingTest, AWriteThatCannotConvertIsLoggedPerDestination) {
    auto data = std::make_shared<PlayerData>();
    UBind::BindTarget("w", data, "Coin");
    auto other = std::make_shared<PlayerData>();
    UBind::BindTarget("w", other, "Name");
    // "x1" suits the text field Name but is no number for Coin. The failing destination costs one
    // log entry, and the other one still receives the value.
    UBind::BindSource<String>("w", [] { return String("x1"); });
    Engine::Log::Capture log;
    Frame();
    EXPECT_EQ(other->Name, String("x1"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

TEST_F(BindingTest, SteadySpriteThroughAPropertyBinderIsUnchanged) {
    auto holder = Engine::SceneObject::Create("Img");
    auto image = holder->AddComponent<Engine::Image>();
    auto texture = Engine::Object::Create<Engine::Texture2D>(4, 4);
    // Set before binding, so the first poll already finds a sprite that differs from null and
    // sends it.
    image->Sprite(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f)));
    UBind::BindSource("sprite", Ref<Engine::Image>(image), "Sprite");
    int writes = 0;
    UBind::BindTarget<Ref<Engine::Sprite>>("sprite", [&](Ref<Engine::Sprite>) { ++writes; });
    Frame();
    Frame();
    Frame();
    // Three polls read the same sprite through reflection and must compare equal after the first.
    // A comparison that failed on references read this way would give 3 writes.
    EXPECT_EQ(writes, 1);
}

TEST_F(BindingTest, BindableObjectRegistersItsAnnotatedMembers) {
    auto holder = BindableObject::Create<ScoreHolder>(5);
    EXPECT_EQ(Sources(String("score")), 1u);
    EXPECT_EQ(Destinations(String("bonus")), 1u);
    EXPECT_EQ(Sources(String("PlayerData.Coin.holder")), 1u) << "a BindType member binds the object it holds";
    // The member's annotation exists, but there is no object behind it to bind, so nothing is
    // registered under its key.
    EXPECT_EQ(Sources(String("PlayerData.Coin.nobody")), 0u) << "a null member is skipped";
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("score")), 5);
    // The binders must not own the holder. A strong reference would keep it alive through its own
    // registrations and it could never go away.
    EXPECT_EQ(holder.use_count(), 1) << "its own binders do not keep it";

    // The destination was registered when the holder was created; a source bound afterwards under
    // the same key still reaches it.
    UBind::BindSource<int32_t>("bonus", [] { return 9; });
    Frame();
    EXPECT_EQ(holder->Bonus, 9);
}

TEST_F(BindingTest, OneMapPerClass) {
    auto a = BindableObject::Create<ScoreHolder>();
    auto b = BindableObject::Create<ScoreHolder>();
    // Compares pointers: the map describes the class, so all instances share one and nothing in it
    // may depend on a single object.
    EXPECT_EQ(a->BindMap(), b->BindMap());
    EXPECT_EQ(BindMap::GetBindMap(BindTarget(a)), a->BindMap());
    // Four annotated fields, including the one whose object is null, since the map records
    // annotations and not values. The order is that of the fields, which the indices below rely
    // on.
    ASSERT_EQ(a->BindMap()->FieldInfos.size(), 4u);
    EXPECT_EQ(a->BindMap()->FieldInfos[0].first.Name(), String("Score"));
    EXPECT_EQ(a->BindMap()->FieldInfos[0].second.Direction, DataDirection::Source);
    EXPECT_TRUE(a->BindMap()->FieldInfos[2].second.BindsType);
    EXPECT_TRUE(a->BindMap()->PropertyInfos.empty());
}

TEST_F(BindingTest, BindMapUnBindReachesOnlyPolledBinders) {
    auto data = std::make_shared<PlayerData>();
    auto holder = BindableObject::Create<ScoreHolder>();
    // Merges the holder's binders into the poll list. BindMap::UnBind finds only binders that are
    // already there.
    Frame();
    auto& polled = BindUpdater::Ins()->UpdateSourceList;
    const int32_t before = polled.Count();
    // Takes out the two binders made for the holder itself. The three for Coin, Level and Name
    // have the Player object as their target, so they don't match.
    BindMap::UnBind(BindTarget::Weak(holder));
    Frame();
    EXPECT_EQ(polled.Count(), before - 2) << "Score and Bonus; the member binders of Player stay";
    EXPECT_EQ(Sources(String("score")), 1u) << "context lists are left";

    // Unbound within the frame of the bind: the pending additions are not reached.
    auto fresh = BindableObject::Create<ScoreHolder>();
    BindMap::UnBind(BindTarget::Weak(fresh));
    Frame();
    // The new holder adds all five of its binders, 2 of its own and 3 for its Player, because the
    // unbind ran before they were merged. If before was 5, the count goes from 5 to 3 and then to
    // 8.
    EXPECT_EQ(polled.Count(), before - 2 + 2 + 3);
}

TEST_F(BindingTest, BindableScriptBindsWhileEnabled) {
    auto holder = Engine::SceneObject::Create("S");
    auto script = holder->AddComponent<UiTest::ScoreScript>();
    EXPECT_EQ(Sources(String("script")), 1u);
    // Lets the script's binder into the poll list before its value is changed.
    Frame();
    script->Score = 4;
    int32_t seen = 0;
    UBind::BindTarget<int32_t>("script", [&](int32_t v) { seen = v; });
    Frame();
    EXPECT_EQ(seen, 4);
    script->Enabled(false);
    // The unbind is applied at a merge, so one frame must pass before the next value can be
    // expected to go unseen.
    Frame();
    script->Score = 6;
    Frame();
    EXPECT_EQ(seen, 4) << "no longer polled";
    // Enabling makes a new binder rather than reviving the old one, so each cycle of disabling and
    // enabling leaves one more entry in the source list.
    script->Enabled(true);
    EXPECT_EQ(Sources(String("script")), 2u) << "the earlier binder stays registered";
}

TEST_F(BindingTest, TypeCachesLookups) {
    const rttr::type type = rttr::type::get<PlayerData>();
    EXPECT_TRUE(TypeCaches::GetTypeFieldByName(type, String("Coin")));
    // Fields and properties are looked up separately, so a caller that accepts either kind has to
    // ask for both or use CheckTypeHasPropertyOrFieldByName.
    EXPECT_FALSE(TypeCaches::GetTypePropertyByName(type, String("Coin"))) << "a field is no property";
    EXPECT_TRUE(TypeCaches::GetTypePropertyByName(type, String("Level")));
    EXPECT_FALSE(TypeCaches::GetTypeFieldByName(type, String("")));
    // A null name is a plain miss like an empty one and doesn't throw.
    EXPECT_FALSE(TypeCaches::GetTypeFieldByName(type, String()));
    EXPECT_FALSE(TypeCaches::CheckTypeHasPropertyOrFieldByName(type, String("level_"))) << "unregistered";
    EXPECT_TRUE(TypeCaches::CheckTypeHasPropertyOrFieldByName(type, String("Level")));
    EXPECT_FALSE(TypeCaches::GetTypeFieldByName(type, String("Nope")));
    // Asked twice on purpose: the first miss must not leave anything behind that makes the second
    // call succeed.
    EXPECT_FALSE(TypeCaches::GetTypeFieldByName(type, String("Nope"))) << "a miss is looked up again";
    auto [properties, fields] = TypeCaches::GetTypePropertiesAndFields(type);
    EXPECT_EQ(properties.size(), 1u);
    EXPECT_EQ(fields.size(), 2u);

    ASSERT_TRUE(TypeCaches::GetAssemblyByName(String("UiTest")));
    EXPECT_EQ(TypeCaches::GetAssemblyByName(String("Veko"))->Name(), String("Veko"));
    EXPECT_FALSE(TypeCaches::GetAssemblyByName(String("")));
    EXPECT_FALSE(TypeCaches::GetAssemblyByName(String("UiTest, Version=1.0.0.0"))) << "by simple name";
    EXPECT_EQ(TypeCaches::GetTypeByName(String("UiTest"), String("UiTest.PlayerData")), type);
    // The type exists, but in another assembly; the search doesn't go beyond the one named.
    EXPECT_FALSE(TypeCaches::GetTypeByName(String("Veko"), String("UiTest.PlayerData")).is_valid());
    EXPECT_FALSE(TypeCaches::GetTypeByName(String("UiTest"), String("")).is_valid());
    // This count has to be adapted whenever a type is registered with or removed from the UiTest
    // assembly.
    EXPECT_EQ(TypeCaches::GetAssemblyTypes(TypeCaches::GetAssemblyByName(String("UiTest"))).size(), 3u);
    EXPECT_TRUE(TypeCaches::GetTypeByName(String("Veko"), String("Veko.DataBinding.TypeBinder")).is_valid());
}

TEST_F(BindingTest, FilteredMembersAreNeverFound) {
    // The caches fill per type on first use: an unused type sees the changed flags.
    struct Restore {
        // Saves the flags before they are changed below. They are shared by all lookups, so the
        // destructor puts them back however the test ends.
        Engine::BindingFlags saved = TypeCaches::DefaultBindingFlags();
        ~Restore() { TypeCaches::DefaultBindingFlags() = saved; }
    } restore;
    // Asks for static non-public members only, which leaves out Score and every other field of
    // ScoreHolder.
    TypeCaches::DefaultBindingFlags() = Engine::BindingFlags::Static | Engine::BindingFlags::NonPublic;
    const rttr::type type = rttr::type::get<ScoreHolder>();
    EXPECT_FALSE(TypeCaches::GetTypeFieldByName(type, String("Score")));
    EXPECT_TRUE(TypeCaches::GetTypeFields(type).empty());
}

TEST_F(BindingTest, EveryUBindFormMakesItsBinder) {
    auto data = std::make_shared<PlayerData>();
    const BindTarget t(data);
    // Both lookups are dereferenced unchecked, so Coin must remain a field and Level a property of
    // PlayerData.
    const FieldInfo coin = *TypeCaches::GetTypeFieldByName(rttr::type::get<PlayerData>(), String("Coin"));
    const PropertyInfo level = *TypeCaches::GetTypePropertyByName(rttr::type::get<PlayerData>(), String("Level"));
    const String c("C"), k("k");
    using D = DataDirection;
    std::function<int32_t()> get = [] { return 1; };
    std::function<void(int32_t)> set = [](int32_t) {};
    // Which binder class a form must produce; the switch below picks its checks by it.
    enum Kind { Value, Type, Member };
    struct Row {
        // Printed with each failure, as otherwise the loop wouldn't show which overload went
        // wrong.
        const char* form;
        DataBinderPtr binder;
        Kind kind;
        D direction;
        const char* context;
        // Filled in by Member rows only. The last two rows pass a property together with an
        // optional field: a given field wins, so Level with Coin binds Coin, and without a field
        // Level is bound.
        const char* property = "";
    } rows[] = {
        {"BindSource<T>(key, getter)", UBind::BindSource<int32_t>(k, get), Value, D::Source, "Default"},
        {"BindSource<T>(context, key, getter)", UBind::BindSource<int32_t>(c, k, get), Value, D::Source, "C"},
        {"BindTarget<T>(key, setter)", UBind::BindTarget<int32_t>(k, set), Value, D::Target, "Default"},
        {"BindTarget<T>(context, key, setter)", UBind::BindTarget<int32_t>(c, k, set), Value, D::Target, "C"},
        {"BindBoth<T>(key, ...)", UBind::BindBoth<int32_t>(k, get, set), Value, D::Both, "Default"},
        {"BindBoth<T>(context, key, ...)", UBind::BindBoth<int32_t>(c, k, get, set), Value, D::Both, "C"},
        {"Bind<T>(key, direction, ...)", UBind::Bind<int32_t>(k, D::Target, get, set), Value, D::Target, "Default"},
        {"Bind<T>(context, key, direction, ...)", UBind::Bind<int32_t>(c, k, D::Both, get, set), Value, D::Both, "C"},
        {"Bind<T>(key, getter, setter).first", UBind::Bind<int32_t>(k, get, set).first, Value, D::Source, "Default"},
        {"Bind<T>(context, key, getter, setter).second", UBind::Bind<int32_t>(c, k, get, set).second, Value, D::Target, "C"},
        {"BindSource(key, target)", UBind::BindSource(k, data), Type, D::Source, "Default"},
        {"BindSource(context, key, target)", UBind::BindSource(c, k, data), Type, D::Source, "C"},
        {"BindTarget(key, target)", UBind::BindTarget(k, data), Type, D::Target, "Default"},
        {"BindTarget(context, key, target)", UBind::BindTarget(c, k, data), Type, D::Target, "C"},
        {"Bind(key, direction, target)", UBind::Bind(k, D::Both, data), Type, D::Both, "Default"},
        {"Bind(context, key, direction, target)", UBind::Bind(c, k, D::Both, data), Type, D::Both, "C"},
        {"BindSource(key, target, name)", UBind::BindSource(k, t, "Coin"), Member, D::Source, "Default", "Coin"},
        {"BindSource(context, key, target, name)", UBind::BindSource(c, k, t, "Coin"), Member, D::Source, "C", "Coin"},
        {"BindTarget(key, target, name)", UBind::BindTarget(k, t, "Level"), Member, D::Target, "Default", "Level"},
        {"BindTarget(context, ..., name)", UBind::BindTarget(c, k, t, "Level"), Member, D::Target, "C", "Level"},
        {"BindBoth(key, target, name)", UBind::BindBoth(k, t, "Coin"), Member, D::Both, "Default", "Coin"},
        {"BindBoth(context, ..., name)", UBind::BindBoth(c, k, t, "Coin"), Member, D::Both, "C", "Coin"},
        {"Bind(key, direction, target, name)", UBind::Bind(k, D::Target, t, "Coin"), Member, D::Target, "Default", "Coin"},
        {"Bind(context, ..., name)", UBind::Bind(c, k, D::Source, t, "Coin"), Member, D::Source, "C", "Coin"},
        {"BindSource(key, target, property)", UBind::BindSource(k, t, level), Member, D::Source, "Default", "Level"},
        {"BindSource(context, ..., property)", UBind::BindSource(c, k, t, level), Member, D::Source, "C", "Level"},
        {"BindSource(key, target, field)", UBind::BindSource(k, t, coin), Member, D::Source, "Default", "Coin"},
        {"BindSource(context, ..., field)", UBind::BindSource(c, k, t, coin), Member, D::Source, "C", "Coin"},
        {"BindTarget(key, target, property)", UBind::BindTarget(k, t, level), Member, D::Target, "Default", "Level"},
        {"BindTarget(context, ..., property)", UBind::BindTarget(c, k, t, level), Member, D::Target, "C", "Level"},
        {"BindTarget(key, target, field)", UBind::BindTarget(k, t, coin), Member, D::Target, "Default", "Coin"},
        {"BindTarget(context, ..., field)", UBind::BindTarget(c, k, t, coin), Member, D::Target, "C", "Coin"},
        {"BindBoth(key, target, property)", UBind::BindBoth(k, t, level), Member, D::Both, "Default", "Level"},
        {"BindBoth(context, ..., property)", UBind::BindBoth(c, k, t, level), Member, D::Both, "C", "Level"},
        {"BindBoth(key, target, field)", UBind::BindBoth(k, t, coin), Member, D::Both, "Default", "Coin"},
        {"BindBoth(context, ..., field)", UBind::BindBoth(c, k, t, coin), Member, D::Both, "C", "Coin"},
        {"Bind(key, direction, target, property, field)", UBind::Bind(k, D::Target, t, level, coin), Member, D::Target, "Default", "Coin"},
        {"Bind(context, ..., property, field)", UBind::Bind(c, k, D::Target, t, level, std::nullopt), Member, D::Target, "C", "Level"},
    };
    for (const Row& row : rows) {
        // Stops at a null binder, because the checks that follow dereference it.
        ASSERT_TRUE(row.binder) << row.form;
        EXPECT_EQ(row.binder->Direction, row.direction) << row.form;
        EXPECT_EQ(row.binder->Context, String(row.context)) << row.form;
        switch (row.kind) {
            case Value:
                EXPECT_TRUE(dynamic_cast<RuntimeValueBinder<int32_t>*>(row.binder.get())) << row.form;
                EXPECT_EQ(row.binder->Key, k) << row.form;
                break;
            case Type:
                EXPECT_TRUE(dynamic_cast<RuntimeTypeBinder*>(row.binder.get())) << row.form;
                break;
            case Member: {
                auto* p = dynamic_cast<RuntimePropertyBinder<>*>(row.binder.get());
                ASSERT_TRUE(p) << row.form;
                EXPECT_EQ(p->Property, String(row.property)) << row.form;
                // The type of the object that owns the member, not the int32 type of the member
                // itself.
                EXPECT_EQ(p->TargetType(), rttr::type::get<PlayerData>()) << row.form;
                break;
            }
        }
    }
    // Catches a row that is dropped by accident. A new overload needs its own row and a higher
    // count here.
    EXPECT_EQ(std::size(rows), 38u);
    // A null target is refused at the call itself, both for whole objects and for a named member.
    EXPECT_THROW(UBind::BindSource(k, std::shared_ptr<PlayerData>()), Engine::ArgumentNullException);
    EXPECT_THROW(UBind::BindTarget(k, Ref<Engine::Text>(), "Text"), Engine::ArgumentNullException);
    // An unknown member name, by contrast, doesn't throw: the binder is made with an empty
    // property name and yields an empty value when asked.
    auto none = UBind::BindSource(k, t, "Nope");
    EXPECT_EQ(none->Property, String(""));
    EXPECT_FALSE(none->Value().is_valid());
}

TEST_F(BindingTest, GoneTargetsGetNoWriteAndLeaveTheirLists) {
    String shown("x");
    // Reads the local by reference, so assigning to it later changes what the next frame polls.
    auto source = UBind::BindSource<String>("t", [&] { return shown; });
    auto object = Engine::SceneObject::Create("T");
    Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
    UBind::BindTarget("t", text, "Text");
    auto holder = BindableObject::Create<ScoreHolder>();
    Frame();
    EXPECT_EQ(text->GetText(), String("x"));
    ASSERT_EQ(Destinations(String("t")), 1u);
    Engine::Object::DestroyImmediate(object);
    holder.reset();
    // The value has to change, since dead destinations are discovered while a broadcast walks the
    // list and a steady value causes none.
    shown = String("y");
    // Gives "bonus" a source for the first time, so that a broadcast under that key meets the
    // destination of the released holder.
    UBind::BindSource<int32_t>("bonus", [] { return 3; });
    Frame();
    EXPECT_EQ(Destinations(String("t")), 1u) << "met in the walk, unbound at the next merge";
    // The first frame only noted the dead binders for removal; the merge at the start of this one
    // takes them out of their lists.
    Frame();
    EXPECT_EQ(Destinations(String("t")), 0u);
    EXPECT_EQ(Destinations(String("bonus")), 0u);
    EXPECT_EQ(Sources(String("score")), 1u) << "a gone source stays until a walk meets it";
    // With its holder gone the source has nothing to give, so the result is 0. The lookup is also
    // the walk that meets it, and the following frame then removes it.
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("score")), 0);
    Frame();
    EXPECT_EQ(Sources(String("score")), 0u);
}

}  // namespace
