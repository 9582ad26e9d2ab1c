/*
 * Supplies the base behaviour of JSON nodes, two ways of building a tree from text, and the
 * conversion of plain values to nodes. The base accessors throw for the As family, return null for
 * Get and hand back the default for Opt, so a node class overrides just what it supports. Parse
 * runs TreeParser over the lexer's symbols, while ParseToken builds the same kinds of node from a
 * JsonReader. Writing goes through the virtual Write, with ToString reusing one writer per thread.
 */
#include "framework/data/json/j_token.h"

#include <rttr/variant_sequential_view.h>

#include "framework/data/json/j_array.h"
#include "framework/data/json/j_exceptions.h"
#include "framework/data/json/j_object.h"
#include "framework/data/json/j_value.h"
#include "framework/data/json/json_exception.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/lexer.h"
#include "framework/data/json/parser_token.h"
#include "framework/data/json/json_writer.h"
#include "platform/lang/boxed.h"

namespace Veko::Data::Json {
using Engine::String;

// The table's order must follow the numeric values of JType. A value outside it is shown as its
// number, so 7 gives "7".
String JTypeName(JType type) {
    static const char* const names[] = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 7 ? String(names[i]) : String(std::to_string(i));
}

void JToken::ThrowInvalidType(const char* method) const { throw JInvalidTypeException(*this, String(method)); }

// Identity is the default meaning of equality, and the hash below is taken from the address to
// agree with it. An override of one needs a matching override of the other.
bool JToken::Equals(const JToken& other) const { return this == &other; }
int32_t JToken::GetHashCode() const {
    return static_cast<int32_t>(std::hash<const void*>{}(static_cast<const void*>(this)));
}
namespace {
// Documents are written over and over (saves, logs): each thread keeps one writer whose buffer
// has grown already, unless a text was so large that keeping its buffer would waste memory.
// A ToString inside a Write (a node class of the caller's) takes a writer of its own.
constexpr std::size_t KeptWriterLimit = std::size_t{16} << 20;
thread_local std::unique_ptr<JsonWriter> keptWriter;
thread_local bool keptWriterBusy = false;
}  // namespace

String JToken::ToString() const {
    // Without this branch a nested call would write into the outer call's unfinished text and then
    // reset it.
    if (keptWriterBusy) {
        JsonWriter writer;
        Write(writer);
        return writer.ToString();
    }
    if (!keptWriter) keptWriter = std::make_unique<JsonWriter>();
    keptWriterBusy = true;
    // The destructor runs after the returned string has been built, and also when Write throws, so
    // the writer is always emptied and the busy flag cleared for the next call.
    struct Release {
        ~Release() {
            // The limit is 16 << 20, or 16,777,216; past it the writer is dropped and the next
            // call makes a new one.
            if (keptWriter->Ascii().size() > KeptWriterLimit) keptWriter.reset();
            else keptWriter->Reset();
            keptWriterBusy = false;
        }
    } release;
    Write(*keptWriter);
    return keptWriter->ToString();
}

String JToken::ToFormatString() const {
    JsonWriter writer;
    writer.PrettyPrint(true);
    Write(writer);
    return writer.ToString();
}

JTokenPtr JToken::Item(int32_t) const { ThrowInvalidType("Get[int]"); }
void JToken::Item(int32_t, JTokenPtr) { ThrowInvalidType("Set[int]"); }
JTokenPtr JToken::Item(const String&) const { ThrowInvalidType("Get[string]"); }
void JToken::Item(const String&, JTokenPtr) { ThrowInvalidType("Set[string]"); }
// Returns a slot and not the child, so that an assignment to the result can reach the owner's
// setter. The slot is built from shared_from_this, so the node must be owned by a shared_ptr.
JTokenSlot JToken::operator[](int32_t index) { return JTokenSlot(shared_from_this(), index); }
JTokenSlot JToken::operator[](const String& name) { return JTokenSlot(shared_from_this(), name); }
JTokenSlot JToken::operator[](const char* name) { return JTokenSlot(shared_from_this(), String(name)); }

// A node without children answers a path with a JNone carrying the whole path as its name.
JTokenPtr JToken::Get(const String& path) const { return std::make_shared<JNone>(path); }
int32_t JToken::Count() const { ThrowInvalidType("Count"); }

rttr::variant JToken::AsValue() const { ThrowInvalidType("AsValue"); }
bool JToken::AsBool() const { ThrowInvalidType("AsBool"); }
int32_t JToken::AsInt() const { ThrowInvalidType("AsInt"); }
int64_t JToken::AsLong() const { ThrowInvalidType("AsLong"); }
float JToken::AsFloat() const { ThrowInvalidType("AsFloat"); }
double JToken::AsDouble() const { ThrowInvalidType("AsDouble"); }
String JToken::AsString() const { ThrowInvalidType("AsString"); }
JCollectionPtr JToken::AsCollection() const { ThrowInvalidType("AsCollection"); }
JArrayPtr JToken::AsArray() const { ThrowInvalidType("AsArray"); }
JObjectPtr JToken::AsObject() const { ThrowInvalidType("AsObject"); }

rttr::variant JToken::GetValue() const { return rttr::variant(); }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
std::optional<int32_t> JToken::GetInt() const { return std::nullopt; }
std::optional<int64_t> JToken::GetLong() const { return std::nullopt; }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
String JToken::GetString() const { return String(); }
JCollectionPtr JToken::GetCollection() const { return nullptr; }
JArrayPtr JToken::GetArray() const { return nullptr; }
JObjectPtr JToken::GetObject() const { return nullptr; }

rttr::variant JToken::OptValue(const rttr::variant& defaultValue) const { return defaultValue; }
bool JToken::OptBool(bool defaultValue) const { return defaultValue; }
int32_t JToken::OptInt(int32_t defaultValue) const { return defaultValue; }
int64_t JToken::OptLong(int64_t defaultValue) const { return defaultValue; }
float JToken::OptFloat(float defaultValue) const { return defaultValue; }
double JToken::OptDouble(double defaultValue) const { return defaultValue; }
String JToken::OptString(const String& defaultValue) const { return defaultValue; }
JCollectionPtr JToken::OptCollection(const JCollectionPtr& defaultValue) const { return defaultValue; }
JArrayPtr JToken::OptArray(const JArrayPtr& defaultValue) const { return defaultValue; }
JObjectPtr JToken::OptObject(const JObjectPtr& defaultValue) const { return defaultValue; }

String JToken::OptString() const {
    // Passing a null default lets one test cover both a node without text and one whose text is
    // null; the caller gets an empty string, not null.
    String s = OptString(String());
    return s.IsNull() ? String::Empty() : s;
}
JCollectionPtr JToken::OptCollection() const {
    // The empty container is new and belongs to no tree, so items added to it do not show up in
    // this node. The same holds for the array and object forms below.
    JCollectionPtr c = GetCollection();
    return c ? c : std::make_shared<JArray>();
}
JArrayPtr JToken::OptArray() const {
    JArrayPtr a = GetArray();
    return a ? a : std::make_shared<JArray>();
}
JObjectPtr JToken::OptObject() const {
    JObjectPtr o = GetObject();
    return o ? o : std::make_shared<JObject>();
}

bool JToken::IsValue() const noexcept { return dynamic_cast<const JValue*>(this) != nullptr; }

namespace {
// A token tree holds signed 64-bit integers only.
[[noreturn]] void ThrowUnsigned() {
    throw Engine::InvalidCastException(String("Unable to cast object of type '") +
                                       Engine::Boxed::FullTypeName(rttr::type::get<uint64_t>()) + String("' to type '") +
                                       Engine::Boxed::FullTypeName(rttr::type::get<int64_t>()) + String("'."));
}
}  // namespace

JTokenPtr JToken::ParseToken(JsonReader& reader) { return ParseToken(reader, 0); }

// The reader must already stand on the value's first token, and for a complete container it is
// left on the closing token. The root has depth 0, so containers at depths 0 to MaxParseDepth - 1
// are accepted. Null means the token starts no value.
JTokenPtr JToken::ParseToken(JsonReader& reader, int32_t depth) {
    const JsonToken token = reader.Token();
    if ((token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) && depth >= MaxParseDepth)
        throw JsonException(String("Max allowed object depth reached while parsing"));
    switch (token) {
    case JsonToken::ObjectStart: {
        auto obj = std::make_shared<JObject>();
        while (reader.Read()) {
            if (reader.Token() == JsonToken::ObjectEnd) break;
            if (reader.Token() != JsonToken::PropertyName) continue;
            String name = reader.StringValue();
            // Input that ends after a name drops that name and returns the members read so far.
            if (!reader.Read()) break;
            JTokenPtr value = ParseToken(reader, depth + 1);
            if (!value) break;
            // Store takes the name over without a copy and skips the null check of the public
            // setter.
            obj->Store(std::move(name), std::move(value));
        }
        return obj;
    }
    case JsonToken::ArrayStart: {
        auto arr = std::make_shared<JArray>();
        while (reader.Read()) {
            JTokenPtr value = ParseToken(reader, depth + 1);
            // The closing bracket reaches the default case and comes back as a null pointer, which
            // ends the loop. A JSON null is a JNull node and does not.
            if (!value) break;
            arr->Add(std::move(value));
        }
        return arr;
    }
    case JsonToken::Int: return std::make_shared<JInt>(reader.IntValue());
    case JsonToken::Long:
        if (reader.IsUnsigned()) ThrowUnsigned();
        return std::make_shared<JLong>(reader.LongValue());
    case JsonToken::Float: return std::make_shared<JFloat>(reader.FloatValue());
    case JsonToken::Double: return std::make_shared<JDouble>(reader.DoubleValue());
    case JsonToken::String: return std::make_shared<JString>(reader.StringValue());
    case JsonToken::Boolean: return std::make_shared<JBool>(reader.BoolValue());
    case JsonToken::Null: return std::make_shared<JNull>();
    default: return nullptr;
    }
}

namespace {

// Punctuation symbols are plain character codes, so named tokens are turned into the same integer
// type to be compared with them.
constexpr int32_t SymbolOf(ParserToken t) noexcept { return static_cast<int32_t>(t); }

// Builds a tree straight from the lexer's symbols. It walks the reader's grammar step by step and
// reads each next symbol exactly where the reader does (after every symbol it matches, except
// the one that completes the text), so every text fails as JsonReader fails it, with the same
// exception at the same symbol, and what follows the first text is never read.
class TreeParser {
public:
    explicit TreeParser(const String& json) : lexer_(json) {}

    // A text with no symbols gives null, not an exception. The root must be an array or object: a
    // bare 5 throws InvalidToken.
    JTokenPtr Parse() {
        if (!lexer_.NextToken()) return nullptr;
        if (Current() == '[') return Array(0, true);
        if (Current() == '{') return Object(0, true);
        throw JsonException::InvalidToken(Current());
    }

private:
    int32_t Current() const noexcept { return lexer_.Token(); }

    // Running out of input is an error here, which is why the bracket closing the root must be
    // matched with `completes` set.
    void Next() {
        if (!lexer_.NextToken()) throw JsonException(String("Input doesn't evaluate to proper JSON text"));
    }
    // Matches `symbol` and reads on, unless it completes the text.
    void Match(int32_t symbol, bool completes = false) {
        if (Current() != symbol) throw JsonException::InvalidToken(Current());
        if (!completes) Next();
    }
    // The reader reports a container once it has read the symbol after its opening.
    static void CheckDepth(int32_t depth) {
        if (depth >= JToken::MaxParseDepth) throw JsonException(String("Max allowed object depth reached while parsing"));
    }

    // '"' CharSeq '"': the body's text, interned for names.
    String Text(bool name) {
        Match('"');
        if (Current() != SymbolOf(ParserToken::CharSeq)) throw JsonException::InvalidToken(Current());
        // Taken before Next moves the lexer to the closing quote.
        String text = name ? names_.Intern(lexer_.StringValue()) : String(std::u16string(lexer_.StringValue()));
        Next();
        Match('"');
        return text;
    }

    // On return the current symbol is the one after the value, which the array and object loops
    // test for a comma or closing bracket.
    JTokenPtr Value(int32_t depth) {
        const int32_t symbol = Current();
        switch (symbol) {
        case '"': return std::make_shared<JString>(Text(false));
        case '[': return Array(depth, false);
        case '{': return Object(depth, false);
        default: break;
        }
        if (symbol == SymbolOf(ParserToken::Number)) {
            const JsonNumber n = JsonReader::ReadNumber(lexer_.StringValue(), numberText_);
            // Moving on before the switch means a text cut off right after an unsigned number
            // fails for missing input, not for the cast.
            Next();
            switch (n.Token) {
            case JsonToken::Float: return std::make_shared<JFloat>(n.Bits.f);
            case JsonToken::Double: return std::make_shared<JDouble>(n.Bits.d);
            case JsonToken::Long:
                if (n.IsUnsigned) ThrowUnsigned();
                return std::make_shared<JLong>(n.Bits.l);
            default: return std::make_shared<JInt>(n.Bits.i);
            }
        }
        if (symbol == SymbolOf(ParserToken::True) || symbol == SymbolOf(ParserToken::False)) {
            // `symbol` still holds the matched literal after the lexer has moved on.
            Next();
            return std::make_shared<JBool>(symbol == SymbolOf(ParserToken::True));
        }
        if (symbol == SymbolOf(ParserToken::Null)) {
            Next();
            return std::make_shared<JNull>();
        }
        throw JsonException::InvalidToken(symbol);
    }

    static bool StartsValue(int32_t symbol) {
        return symbol == '"' || symbol == '[' || symbol == '{' || symbol == SymbolOf(ParserToken::Number) ||
               symbol == SymbolOf(ParserToken::True) || symbol == SymbolOf(ParserToken::False) ||
               symbol == SymbolOf(ParserToken::Null);
    }

    // A container's opening: its new node, with `empty` set when it closes at once.
    template <typename Node>
    std::shared_ptr<Node> Open(int32_t open, int32_t close, int32_t depth, bool root, bool& empty) {
        Match(open);
        CheckDepth(depth);
        auto node = std::make_shared<Node>();
        empty = Current() == close;
        // For a root of [] or {} nothing after the closing bracket is read.
        if (empty) Match(close, root);
        return node;
    }

    JTokenPtr Array(int32_t depth, bool root) {
        bool empty = false;
        auto array = Open<JArray>('[', ']', depth, root, empty);
        if (empty) return array;
        if (!StartsValue(Current())) throw JsonException::InvalidToken(Current());
        array->Add(Value(depth + 1));
        for (;;) {
            if (Current() == ',') {
                Next();
                // A comma must be followed by a value, so [1,] fails in Value with ']' as the
                // invalid symbol.
                array->Add(Value(depth + 1));
            } else if (Current() == ']') {
                Match(']', root);
                return array;
            } else {
                throw JsonException::InvalidToken(Current());
            }
        }
    }

    JTokenPtr Object(int32_t depth, bool root) {
        bool empty = false;
        auto object = Open<JObject>('{', '}', depth, root, empty);
        if (empty) return object;
        // For {"a":1}, Text returns a and stops at the colon, Match steps to the number, Value
        // leaves the closing brace current, and the root's Match ends without reading on.
        for (;;) {
            // Checked again after each comma, so {"a":1,} is rejected at the brace.
            if (Current() != '"') throw JsonException::InvalidToken(Current());
            String name = Text(true);
            Match(':');
            JTokenPtr value = Value(depth + 1);
            // A repeated name replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2.
            object->Add(name, std::move(value));
            if (Current() == ',') {
                Next();
            } else if (Current() == '}') {
                Match('}', root);
                return object;
            } else {
                throw JsonException::InvalidToken(Current());
            }
        }
    }

    Lexer lexer_;
    // Lives as long as the parser, so names are shared within one text and not between calls to
    // Parse.
    JsonNameCache names_;
    std::string numberText_;
};

}  // namespace

JTokenPtr JToken::Parse(const String& json) { return TreeParser(json).Parse(); }

JTokenPtr JToken::OptParse(const String& json, JTokenPtr defaultValue) {
    try {
        return Parse(json);
    } catch (const Engine::Exception&) {
        // Catches the platform's own exception type; others still reach the caller.
        return defaultValue;
    }
}

namespace {
template <typename... Nodes>
JTokenPtr AsNode(const rttr::variant& v) {
    // The type test is exact and does not follow inheritance, so each pointer type has to be
    // listed by the caller. The fold stops at the first match.
    JTokenPtr found;
    (void)((v.is_type<std::shared_ptr<Nodes>>() ? (found = v.get_value<std::shared_ptr<Nodes>>(), true) : false) || ...);
    return found;
}
}  // namespace

// An existing node is returned as the same shared pointer, not copied, so changes to it show in
// both places. Scalars are matched by exact type without widening: an int16_t is not taken as an
// int32_t and ends in the exception.
JTokenPtr JToken::Create(const rttr::variant& value) {
    if (Engine::Boxed::IsNull(value)) return std::make_shared<JNull>();
    if (JTokenPtr node = AsNode<JToken, JCollection, JObject, JArray, JValue, JBool, JInt, JLong, JFloat, JDouble,
                                JString, JNull, JNone>(value))
        return node;
    const rttr::type t = value.get_type();
    if (t == rttr::type::get<String>()) return std::make_shared<JString>(value.get_value<String>());
    if (t == rttr::type::get<bool>()) return std::make_shared<JBool>(value.get_value<bool>());
    if (t == rttr::type::get<int32_t>()) return std::make_shared<JInt>(value.get_value<int32_t>());
    if (t == rttr::type::get<float>()) return std::make_shared<JFloat>(value.get_value<float>());
    if (t == rttr::type::get<int64_t>()) return std::make_shared<JLong>(value.get_value<int64_t>());
    if (t == rttr::type::get<double>()) return std::make_shared<JDouble>(value.get_value<double>());
    if (t.is_sequential_container()) {
        auto arr = std::make_shared<JArray>();
        const rttr::variant_sequential_view view = value.create_sequential_view();
        for (const auto& item : view) {
            // The view may hand out items as wrapped references; unwrapping exposes the real type
            // for the tests above. An item without a wrapper gives an invalid variant and is used
            // as it is.
            rttr::variant element = item.extract_wrapped_value();
            // The recursion turns a container of containers into nested arrays.
            arr->Add(Create(element.is_valid() ? element : item));
        }
        return arr;
    }
    throw JInvalidTypeException(value, String("Veko.Data.Json.JToken"));
}

JTokenPtr JToken::From(bool value) { return std::make_shared<JBool>(value); }
JTokenPtr JToken::From(int32_t value) { return std::make_shared<JInt>(value); }
JTokenPtr JToken::From(int64_t value) { return std::make_shared<JLong>(value); }
JTokenPtr JToken::From(float value) { return std::make_shared<JFloat>(value); }
JTokenPtr JToken::From(double value) { return std::make_shared<JDouble>(value); }
JTokenPtr JToken::From(const String& value) {
    // A null string becomes a JNull node, so it is told apart from an empty one.
    if (value.IsNull()) return std::make_shared<JNull>();
    return std::make_shared<JString>(value);
}

bool JToken::Equals(const JTokenPtr& a, const JTokenPtr& b) {
    // Two null pointers count as equal. For two different nodes the left one's override decides.
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(*b);
}

// Looks the child up on each call, so a slot kept for later sees the owner's current content.
JTokenPtr JTokenSlot::Get() const { return byName_ ? owner_->Item(name_) : owner_->Item(index_); }

// Goes through the owner's virtual setter, so its rules apply: an array checks the index, an
// object names the child, and both store null as a JNull.
JTokenSlot& JTokenSlot::operator=(JTokenPtr value) {
    if (byName_) owner_->Item(name_, std::move(value));
    else owner_->Item(index_, std::move(value));
    return *this;
}

JCollectionPtr JCollection::AsCollection() const {
    return std::static_pointer_cast<JCollection>(std::const_pointer_cast<JToken>(shared_from_this()));
}
JCollectionPtr JCollection::GetCollection() const { return AsCollection(); }
JCollectionPtr JCollection::OptCollection(const JCollectionPtr&) const { return AsCollection(); }

// For "a.2.b" the walk takes member a, then element 2 if a is an array, then member b. Since the
// path is split at dots, a name containing one cannot be reached. An array step with a bad index
// or a non-numeric name throws.
JTokenPtr JCollection::Get(const String& path) const {
    JTokenPtr node = std::const_pointer_cast<JToken>(shared_from_this());
    for (const String& part : path.Split(u'.')) {
        // The JNone is named after the part that could not be followed, not the whole path.
        if (!dynamic_cast<const JCollection*>(node.get())) return std::make_shared<JNone>(part);
        node = node->Item(part);
    }
    return node;
}

// Both classes pass the writer the same default String, so a JNone stored in a tree is written
// just like a JNull.
void JNull::Write(JsonWriter& writer) const { writer.Write(String()); }
void JNone::Write(JsonWriter& writer) const { writer.Write(String()); }

}  // namespace Veko::Data::Json
