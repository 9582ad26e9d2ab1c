/*
 * Pins down how polled values travel from source binders, through a context and key, to
 * destination binders, with conversion on the way. Cell ties a plain variable to a binder and
 * counts the writes, so a test changes the variable, steps a frame and looks at the sink. Bind
 * enters a binder in its context's lists at once, but polling starts only after a frame's merge,
 * so the expected counts depend on where Frame() is called. The converter registry and the poll
 * list are shared between tests and have to be cleared or reset.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "platform/engine/object.h"
#include "platform/math/color.h"
#include "tests/uisupport/binding/binding_fixture.h"

using namespace Veko::DataBinding;
using Engine::String;

namespace {

using UiTest::BindingTest;

// A polled source or destination over a plain variable.
template <typename T>
struct Cell {
    T value{};
    // Counts setter calls, so a second write of an equal value can be told from no write at all.
    int writes = 0;
    std::shared_ptr<RuntimeValueBinder<T>> binder;
    // Both lambdas hold this, so a Cell must stay at its address for as long as a frame may poll
    // or write it.
    Cell(const String& context, const String& key, DataDirection direction, T initial = T{}) : value(initial) {
        binder = std::make_shared<RuntimeValueBinder<T>>(
            context, key, direction, [this] { return value; },
            [this](T v) {
                value = v;
                ++writes;
            });
        binder->Bind();
    }
    Cell(const String& key, DataDirection direction, T initial = T{}) : Cell(DataContext::Default, key, direction, initial) {}
};

TEST(DataConverterTest, CommonConversionTable) {
    auto& c = *DataConverter::Default();
    auto to = [&](rttr::variant v, rttr::type t) { return c.To(v, t); };
    EXPECT_EQ(to(5, rttr::type::get<float>()).get_value<float>(), 5.0f);
    EXPECT_EQ(to(2.5f, rttr::type::get<int32_t>()).get_value<int32_t>(), 2);
    // With the row above this fixes ties to the even integer: 2.5 gives 2 and 3.5 gives 4.
    // Truncation would give 3 here, and rounding ties upwards would give 3 above.
    EXPECT_EQ(to(3.5f, rttr::type::get<int32_t>()).get_value<int32_t>(), 4);
    EXPECT_EQ(to(String("12"), rttr::type::get<int32_t>()).get_value<int32_t>(), 12);
    // Text that is no number still yields a usable int, the zero value, so a caller can't tell it
    // from "0".
    EXPECT_EQ(to(String("ab"), rttr::type::get<int32_t>()).get_value<int32_t>(), 0);
    EXPECT_EQ(to(true, rttr::type::get<String>()).get_value<String>(), String("True"));
    EXPECT_EQ(to(2.5f, rttr::type::get<String>()).get_value<String>(), String("2.5"));
    // A colour has no conversion to a plain variant and comes back invalid, while the int in the
    // next row passes through. PushedValuesArriveConverted relies on the same rule.
    EXPECT_FALSE(to(Engine::Color(1, 0, 0, 1), rttr::type::get<rttr::variant>()).is_valid());
    EXPECT_EQ(to(7, rttr::type::get<rttr::variant>()).get_value<int32_t>(), 7);
    // Out of range fails silently into the zero value.
    EXPECT_EQ(to(int64_t(1) << 40, rttr::type::get<int32_t>()).get_value<int32_t>(), 0);
    // An empty input stays empty instead of becoming zero, unlike the out of range value above.
    EXPECT_FALSE(to(rttr::variant(), rttr::type::get<int32_t>()).is_valid());
}

TEST(DataConverterTest, RegisteredPairMatchesExactly) {
    struct Doubler : DataConverter {
        rttr::variant To(const rttr::variant& v, const rttr::type&) override { return v.get_value<int32_t>() * 2; }
    };
    DataConverter::Register(rttr::type::get<int32_t>(), rttr::type::get<int32_t>(), std::make_shared<Doubler>());
    // The lookup doesn't widen: int16 to int32 misses the int32 to int32 entry and falls back to
    // the default converter.
    EXPECT_EQ(&DataConverter::GetConverter(rttr::type::get<int16_t>(), rttr::type::get<int32_t>()),
              DataConverter::Default().get());
    EXPECT_EQ(DataConverter::GetConverter(rttr::type::get<int32_t>(), rttr::type::get<int32_t>()).To(4, rttr::type::get<int32_t>()).get_value<int32_t>(), 8);
    // The registry is static and this plain TEST has no fixture to reset it. Left in place, the
    // entry would go on doubling int32 to int32 conversions in later tests.
    DataConverter::ConverterDic().clear();
}

TEST_F(BindingTest, PushedValuesArriveConverted) {
    Cell<int32_t> source("n", DataDirection::Source, 5);
    Cell<float> asFloat("n", DataDirection::Target);
    Cell<String> asText("n", DataDirection::Target);
    Cell<Engine::Color> colour("c", DataDirection::Source, Engine::Color(1, 0, 0, 1));
    auto asObject = std::make_shared<RuntimeValueBinder<rttr::variant>>(
        DataContext::Default, String("c"), DataDirection::Target, nullptr, [](rttr::variant) {});
    // Starts as a valid 1, so finding it invalid at the end proves that the setter ran and was
    // handed an empty variant.
    rttr::variant received = 1;
    asObject->Setter = [&](rttr::variant v) { received = v; };
    asObject->Bind();
    Frame();
    Frame();
    EXPECT_EQ(asFloat.value, 5.0f);
    EXPECT_EQ(asText.value, String("5"));
    EXPECT_FALSE(received.is_valid());
}

TEST_F(BindingTest, ChangeDetection) {
    Cell<int32_t> source("n", DataDirection::Source, 0);
    // Starting at -1 shows that the first 0 wasn't written: a source is compared with the zero
    // value of its type before its first broadcast.
    Cell<int32_t> sink("n", DataDirection::Target, -1);
    int changed = 0;
    source.binder->OnValueChanged = [&](const int32_t&) { ++changed; };
    Frame();
    EXPECT_EQ(sink.writes, 0) << "0 first: nothing to show";
    source.value = 5;
    Frame();
    source.value = 0;
    Frame();
    // One write for 5 and one for the return to 0. Zero is withheld only while nothing else has
    // been sent.
    EXPECT_EQ(sink.writes, 2);
    EXPECT_EQ(sink.value, 0);
    EXPECT_EQ(changed, 2);
    Frame();
    EXPECT_EQ(changed, 2) << "OnValueChanged only after a broadcast";

    Cell<float> f("f", DataDirection::Source, 1.5f);
    Cell<float> fSink("f", DataDirection::Target);
    Frame();
    f.value = 1.5f;
    Frame();
    EXPECT_EQ(fSink.writes, 1);
    // NaN compares unequal to itself, so a plain == would broadcast in both frames and give 3
    // writes. The expected 2 are one for 1.5 and one for the first NaN.
    f.value = std::numeric_limits<float>::quiet_NaN();
    Frame();
    Frame();
    EXPECT_EQ(fSink.writes, 2) << "a steady NaN is unchanged";

    Cell<String> text("t", DataDirection::Source, String(""));
    Cell<String> textSink("t", DataDirection::Target, String("x"));
    Frame();
    EXPECT_EQ(textSink.writes, 1) << "an empty string differs from null";
    // A default String is null, not empty, so going from "" to it is a change and the sink must
    // receive the null itself.
    text.value = String();
    Frame();
    EXPECT_EQ(textSink.writes, 2);
    EXPECT_TRUE(textSink.value.IsNull());
}

TEST_F(BindingTest, HashCollisionIsStillAChange) {
    // The colour hash is ((R*31+G)*31+B)*31+A over the channel bits: k more in R's bits and 31k
    // fewer in G's give the same code.
    const Engine::Color a(1.0f, 2.0f, 0, 0);
    // Adding k to the bits of 1.0 gives 1.125, and taking 31k from those of 2.0 gives 0.140625, so
    // b is an ordinary colour clearly different from a. In the hash R's part grows by 31*31*31*k
    // and G's shrinks by 31k*31*31, which cancel.
    const uint32_t k = 0x100000;
    const Engine::Color b(std::bit_cast<float>(std::bit_cast<uint32_t>(1.0f) + k),
                          std::bit_cast<float>(std::bit_cast<uint32_t>(2.0f) - 31 * k), 0, 0);
    // Without a real collision the rest would pass even if changes were detected by hash alone.
    ASSERT_EQ(Engine::Boxed::HashCode(a), Engine::Boxed::HashCode(b));
    Cell<Engine::Color> source("c", DataDirection::Source, a);
    Cell<Engine::Color> sink("c", DataDirection::Target);
    Frame();
    source.value = b;
    Frame();
    EXPECT_EQ(sink.writes, 2);
    EXPECT_EQ(sink.value, b);
}

using IntList = std::shared_ptr<std::vector<int32_t>>;

// Keeps its collection in a public field, so a test can swap the pointer or edit the contents
// separately. Target only gets a dummy int.
class ListBinder : public DataBinderList<std::shared_ptr<int>, IntList> {
public:
    IntList list;
    int received = 0;
    ListBinder(const String& key, DataDirection direction) {
        Target = std::make_shared<int>(0);
        Key = key;
        Direction = direction;
    }
    // Asks to be tested at every update point, so the number of writes depends on the equality
    // check alone.
    bool NeedUpdate() const override { return true; }
    IntList Value() override { return list; }
    void Value(IntList v) override {
        list = v;
        ++received;
    }
};

TEST_F(BindingTest, CollectionSourcesByIdentity) {
    auto source = std::make_shared<ListBinder>("l", DataDirection::Source);
    auto sink = std::make_shared<ListBinder>("l", DataDirection::Target);
    source->Bind();
    sink->Bind();
    Frame();
    Frame();
    EXPECT_EQ(sink->received, 2) << "a null collection broadcasts at every test";
    source->list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
    Frame();
    EXPECT_EQ(sink->received, 3);
    source->list->push_back(3);
    Frame();
    EXPECT_EQ(sink->received, 3) << "editing in place is no change";
    // The copy holds the same 1, 2, 3, so only the pointer differs, and that is enough to
    // broadcast.
    source->list = std::make_shared<std::vector<int32_t>>(*source->list);
    Frame();
    EXPECT_EQ(sink->received, 4) << "replacing the list is";
    // Compares pointers: the sink gets the very list of the source, not a copy.
    EXPECT_EQ(sink->list, source->list);
}

// Exists for the inherited CheckEquals; its own overrides carry no data.
class ArrayBinder : public DataBinderArray<std::shared_ptr<int>, String> {
public:
    ArrayPtr Value() override { return nullptr; }
    void Value(ArrayPtr) override {}
};
using Dic = std::shared_ptr<std::map<String, int32_t>>;
class DicBinder : public DataBinderDictionary<std::shared_ptr<int>, Dic> {
public:
    Dic Value() override { return nullptr; }
    void Value(Dic) override {}
};

TEST(CollectionEqualityTest, ContentRules) {
    ArrayBinder arrays;
    auto arr = [](std::vector<String> v) { return std::make_shared<std::vector<String>>(std::move(v)); };
    // Order is ignored but length isn't, as the next row shows.
    EXPECT_TRUE(arrays.CheckEquals(arr({String("a"), String("b")}), arr({String("b"), String("a")})));
    EXPECT_FALSE(arrays.CheckEquals(arr({String("a")}), arr({String("a"), String("a")})));
    // Two nulls count as unequal, for lists and dictionaries too. That is why a null collection is
    // sent again at every test.
    EXPECT_FALSE(arrays.CheckEquals(nullptr, nullptr));
    EXPECT_FALSE(arrays.CheckEquals(arr({String("a")}), arr({String()}))) << "a null element equals only null";
    EXPECT_TRUE(arrays.CheckEquals(arr({String()}), arr({String()})));

    DicBinder dics;
    auto d1 = std::make_shared<std::map<String, int32_t>>(std::map<String, int32_t>{{String("x"), 1}, {String("y"), 2}});
    auto d2 = std::make_shared<std::map<String, int32_t>>(*d1);
    EXPECT_TRUE(dics.CheckEquals(d1, d2));
    (*d2)[String("y")] = 3;
    EXPECT_FALSE(dics.CheckEquals(d1, d2));
    EXPECT_FALSE(dics.CheckEquals(nullptr, nullptr));

    ListBinder lists("l", DataDirection::Source);
    EXPECT_FALSE(lists.CheckEquals(nullptr, nullptr));
    auto l = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1});
    EXPECT_TRUE(lists.CheckEquals(l, l));
}

TEST_F(BindingTest, MergeRulesAtEveryUpdatePoint) {
    auto counting = [](UpdateType type, int& polls) {
        // Spelling out std::function<int32_t()> selects the constructor that takes just a getter,
        // as opposed to one that takes just a setter.
        auto b = std::make_shared<RuntimeValueBinder<int32_t>>(DataContext::Default, String("m"),
                                                               std::function<int32_t()>([&polls] {
                                                                   ++polls;
                                                                   return 0;
                                                               }));
        b->UpdateType = type;
        return b;
    };
    int once = 0, again = 0, never = 0, late = 0, fixed = 0;
    // Bound and unbound before any merge: the removal is applied after the addition, so it is
    // never polled.
    auto boundAndUnbound = counting(UpdateType::Frame, once);
    boundAndUnbound->Bind();
    boundAndUnbound->UnBind();
    auto rebound = counting(UpdateType::Frame, again);
    rebound->Bind();
    Frame();
    EXPECT_EQ(once, 0);
    EXPECT_EQ(again, 1);
    // Both calls wait for the same merge, which adds first and then removes. The binder therefore
    // ends up outside the poll list although Bind came last, while its DataContext stays set.
    rebound->UnBind();
    rebound->Bind();
    Frame();
    EXPECT_EQ(again, 1) << "additions merge before removals";
    EXPECT_EQ(rebound->DataContext, &DataContext::GetContext(DataContext::Default));

    auto none = counting(UpdateType::None, never);
    none->Bind();
    auto lateBinder = counting(UpdateType::LateFrame, late);
    auto fixedBinder = counting(UpdateType::PhysicsStep, fixed);
    // Bound after the frame's merge: waits for the next frame's merge at every point.
    const int32_t hook = Engine::Host::AddHook(Engine::HostPhase::Render, [&] {
        if (lateBinder->DataContext == nullptr) {
            lateBinder->Bind();
            fixedBinder->Bind();
        }
    });
    Engine::Host::Step(0.1f);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(fixed, 0);
    Engine::Host::Step(0.1f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(fixed, 0) << "the fixed steps run before the frame's merge";
    Engine::Host::Step(0.1f);
    EXPECT_EQ(late, 2);
    // How many fixed steps fit into 0.1 seconds is left open; at least one must.
    EXPECT_GT(fixed, 0);
    EXPECT_EQ(never, 0);
    // UpdateType::None keeps a binder from being polled, not from being listed.
    EXPECT_TRUE(BindUpdater::Ins()->UpdateSourceList.Contains(none));
    // The hook refers to locals of this test, so it must go before they do.
    Engine::Host::RemoveHook(hook);
}

TEST_F(BindingTest, GetDataChoosesItsSource) {
    Cell<float> f("g", DataDirection::Source, 2.6f);
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("g")), 3) << "converted from the float";
    // A source of exactly the requested type is preferred over the float one bound earlier, which
    // would have given 3.
    Cell<int32_t> i("g", DataDirection::Source, 7);
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("g")), 7) << "the int binder answers";
    EXPECT_EQ(DataContext::GetData<int32_t>(DataContext::Default, String("none")), 0);
    Cell<String> t("none", DataDirection::Target, String("x"));
    // Pulls without a frame. With no source under the key the sink is overwritten with null rather
    // than left at "x".
    t.binder->UpdateTarget();
    EXPECT_TRUE(t.value.IsNull());
    EXPECT_THROW(DataContext::GetData<int32_t>(DataContext::Default, String()), Engine::ArgumentNullException);

    struct Wrong : DataConverter {
        rttr::variant To(const rttr::variant&, const rttr::type&) override { return String("no"); }
    };
    // Asking for double finds no exact source, so the float is converted, and a converter that
    // returns the wrong type makes GetData throw.
    DataConverter::Register(rttr::type::get<float>(), rttr::type::get<double>(), std::make_shared<Wrong>());
    EXPECT_THROW(DataContext::GetData<double>(DataContext::Default, String("g")), Engine::InvalidCastException);
}

TEST_F(BindingTest, ContextsApartAndBothReceivesItsOwnValue) {
    Cell<int32_t> a("A", "k", DataDirection::Source, 1);
    Cell<int32_t> b("B", "k", DataDirection::Target);
    Cell<int32_t> both("k", DataDirection::Both, 4);
    auto& lists = DataContext::GetContext(DataContext::Default);
    // One entry in each list, both from the same Both binder; the binders of contexts A and B use
    // the same key but aren't counted here.
    EXPECT_EQ(lists.GetSources(String("k")).size(), 1u);
    EXPECT_EQ(lists.GetDestinations(String("k")).size(), 1u);
    both.binder->Bind();
    EXPECT_EQ(lists.GetSources(String("k")).size(), 1u) << "bound twice, registered once";
    Frame();
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(both.writes, 1);
    EXPECT_EQ(both.value, 4);
}

TEST_F(BindingTest, AFailingDestinationDoesNotStopTheBroadcast) {
    Cell<int32_t> source("e", DataDirection::Source, 3);
    auto bad = std::make_shared<RuntimeValueBinder<int32_t>>(DataContext::Default, String("e"),
                                                             std::function<void(int32_t)>([](int32_t) {
                                                                 throw Engine::InvalidOperationException("refused");
                                                             }));
    bad->Bind();
    // Bound after the throwing one, so a walk in order of registration meets the exception first.
    Cell<int32_t> good("e", DataDirection::Target);
    Engine::Log::Capture log;
    Frame();
    EXPECT_EQ(good.value, 3);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_THAT(log.Entries().front().Message.ToUtf8(), ::testing::HasSubstr("\"e\""));
}

}  // namespace
