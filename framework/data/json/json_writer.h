#pragma once
// Streaming JSON writer: a sequence of calls (object start, property name, value, ...) becomes
// compact or tab-indented text, and calls that would make ill-formed text are refused.
//
// Everything it writes is ASCII: every UTF-16 unit outside 32..126 leaves as a \uXXXX escape, so
// the text is the same bytes in UTF-8 and in any store that keeps it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/decimal.h"
#include "platform/lang/string.h"

namespace Engine {
class StringBuilder;
class TextWriter;
}  // namespace Engine

namespace Veko::Data::Json {

// What a writer call needs of the current context.
enum class Condition : int32_t {
    InArray = 0,
    InObject = 1,
    NotAProperty = 2,
    Property = 3,
    Value = 4,
};

// One level of nesting. Count counts items started here (a value after its property name does
// not count again); Padding is the longest property name so far (pretty output only).
struct WriterContext {
    int32_t Count = 0;
    bool InArray = false;
    bool InObject = false;
    bool ExpectingValue = false;
    int32_t Padding = 0;
};

class JsonWriter {
public:
    // Writes into the writer's own buffer (ToString gives it).
    JsonWriter();
    // Writes into the caller's builder, which must outlive the writer.
    explicit JsonWriter(Engine::StringBuilder& sb);
    // Writes into the caller's sink; null is ArgumentNullException "writer".
    explicit JsonWriter(std::shared_ptr<Engine::TextWriter> writer);

    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    int32_t IndentValue() const noexcept { return indentValue_; }
    // Rescales the current indentation to the new step.
    void IndentValue(int32_t value);
    bool PrettyPrint() const noexcept { return prettyPrint_; }
    void PrettyPrint(bool value) noexcept { prettyPrint_ = value; }
    bool Validate() const noexcept { return validate_; }
    void Validate(bool value) noexcept { validate_ = value; }
    // The caller's sink; null when writing into a buffer.
    const std::shared_ptr<Engine::TextWriter>& TextWriter() const noexcept { return sink_; }

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(const Engine::String& propertyName);

    void Write(bool value);
    void Write(const Engine::Decimal& value);
    void Write(float value);
    void Write(double value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(uint32_t value) { Write(static_cast<uint64_t>(value)); }
    // Null writes `null`.
    void Write(const Engine::String& value);
    void Write(const char* utf8) { Write(Engine::String(utf8)); }

    // Forgets everything written; a caller's builder or sink is left alone. PrettyPrint,
    // IndentValue and Validate keep their values.
    void Reset();
    // The text written so far; empty when the writer does not own its buffer.
    Engine::String ToString() const;
    // The owned buffer as it stands (ASCII); empty when the writer does not own its buffer.
    std::string_view Ascii() const noexcept { return owned_ ? out_.View() : std::string_view(); }

    // Texts of the value calls, without validation or layout.
    static void AppendNumber(std::string& out, float value);
    static void AppendNumber(std::string& out, double value);
    static void AppendQuoted(std::string& out, std::u16string_view text);

    // Growable text that is written through a pointer, never zero-filled before use.
    class Buffer {
    public:
        // Space for `n` more characters; Commit says how far they were written.
        char* Room(std::size_t n) {
            if (size_ + n > capacity_) Grow(n);
            return data_.get() + size_;
        }
        void Commit(const char* end) noexcept { size_ = static_cast<std::size_t>(end - data_.get()); }
        void push_back(char c) { *Room(1) = c, ++size_; }
        void append(std::string_view text);
        void append(std::size_t count, char c);
        std::string_view View() const noexcept { return std::string_view(data_.get(), size_); }
        bool empty() const noexcept { return size_ == 0; }
        void clear() noexcept { size_ = 0; }
        std::size_t capacity() const noexcept { return capacity_; }

    private:
        void Grow(std::size_t n);
        std::unique_ptr<char[]> data_;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };

private:
    void Init();
    void DoValidation(Condition condition);
    void PutNewline(bool addComma = true);
    void PutIndent();
    void Indent() {
        if (prettyPrint_) indentation_ += indentValue_;
    }
    void Unindent() {
        if (prettyPrint_) indentation_ -= indentValue_;
    }
    void StartContainer(bool isArray, char open);
    void EndContainer(Condition condition, char close);
    // Value calls: validation, separator, indentation, text.
    void BeginValue();
    void EndValue();
    // Hands text to a caller's builder or sink at the end of each call.
    void Flush();

    WriterContext* context_ = nullptr;
    std::vector<WriterContext> ctxStack_;
    WriterContext closed_;
    bool hasReachedEnd_ = false;
    int32_t indentation_ = 0;
    int32_t indentValue_ = 1;
    bool prettyPrint_ = false;
    bool validate_ = true;
    bool hasText_ = false;

    bool owned_ = true;
    Buffer out_;
    Engine::StringBuilder* builder_ = nullptr;
    std::shared_ptr<Engine::TextWriter> sink_;
};

}  // namespace Veko::Data::Json
