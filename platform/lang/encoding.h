#pragma once
// Text encodings between Engine::String (UTF-16) and bytes. Malformed bytes decode to U+FFFD
// (ASCII: '?'); characters an encoding cannot hold encode to '?' (ASCII, Latin-1) or U+FFFD
// (unpaired surrogates in the Unicode forms). Encodings are immutable and shared.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class Encoding;
using EncodingPtr = std::shared_ptr<const Encoding>;

// Incremental decoder: holds back a sequence split across two chunks until the rest arrives.
class Decoder {
public:
    explicit Decoder(EncodingPtr encoding) : encoding_(std::move(encoding)) {}
    // Appends the characters of `bytes` to `out`; with `flush`, an unfinished tail decodes as invalid.
    void GetChars(std::span<const uint8_t> bytes, std::u16string& out, bool flush);
    void Reset() { pending_.clear(); }

private:
    EncodingPtr encoding_;
    std::vector<uint8_t> pending_;
};

class Encoding : public std::enable_shared_from_this<Encoding> {
public:
    virtual ~Encoding() = default;

    // The shared instances. UTF8 announces itself with a byte-order mark (preamble) as the runtime's
    // does; Default is UTF-8 without one, the form used for files the program writes.
    static const EncodingPtr& UTF8();
    static const EncodingPtr& Default();
    static const EncodingPtr& Unicode();           // UTF-16 little-endian
    static const EncodingPtr& BigEndianUnicode();  // UTF-16 big-endian
    static const EncodingPtr& UTF32();             // UTF-32 little-endian
    static const EncodingPtr& ASCII();
    static const EncodingPtr& Latin1();

    // By web name or alias, ignoring case ("utf-8", "utf-16", "us-ascii", "iso-8859-1" ...);
    // ArgumentException for an unknown name.
    static EncodingPtr GetEncoding(const String& name);
    static EncodingPtr GetEncoding(int32_t codePage);

    // The encoding a byte-order mark at the start of `bytes` names, and the mark's length;
    // null and 0 when there is none.
    static EncodingPtr DetectFromPreamble(std::span<const uint8_t> bytes, int32_t& preambleLength);

    // Re-encodes `bytes` from one encoding to another.
    static std::vector<uint8_t> Convert(const Encoding& source, const Encoding& destination,
                                        std::span<const uint8_t> bytes);

    // ArgumentNullException("s") for a null string.
    std::vector<uint8_t> GetBytes(const String& s) const;
    std::vector<uint8_t> GetBytes(std::u16string_view chars) const;
    std::vector<uint8_t> GetBytes(const std::u16string& chars) const { return GetBytes(std::u16string_view(chars)); }
    int32_t GetByteCount(const String& s) const;

    String GetString(std::span<const uint8_t> bytes) const;
    // ArgumentOutOfRangeException for a negative index or count, ArgumentException past the end.
    String GetString(std::span<const uint8_t> bytes, int32_t index, int32_t count) const;
    int32_t GetCharCount(std::span<const uint8_t> bytes) const;

    std::vector<uint8_t> GetPreamble() const;
    std::unique_ptr<Decoder> GetDecoder() const;

    String WebName() const { return String(WebNameUtf8()); }
    String EncodingName() const { return String(EncodingNameUtf8()); }
    virtual int32_t CodePage() const = 0;
    // Same code page and the same preamble.
    bool Equals(const Encoding& other) const;

    // Building blocks of the encoders, also used by Decoder and the stream classes.
    virtual void Encode(std::u16string_view chars, std::vector<uint8_t>& out) const = 0;
    virtual void Decode(std::span<const uint8_t> bytes, std::u16string& out) const = 0;
    // Length of the longest prefix of `bytes` that ends on a whole character.
    virtual std::size_t CompleteLength(std::span<const uint8_t> bytes) const { return bytes.size(); }
    virtual std::span<const uint8_t> Preamble() const { return {}; }

protected:
    virtual const char* WebNameUtf8() const = 0;
    virtual const char* EncodingNameUtf8() const = 0;
};

class UTF8Encoding final : public Encoding {
public:
    explicit UTF8Encoding(bool encoderShouldEmitUTF8Identifier = false) : emitBom_(encoderShouldEmitUTF8Identifier) {}
    int32_t CodePage() const override { return 65001; }
    void Encode(std::u16string_view chars, std::vector<uint8_t>& out) const override;
    void Decode(std::span<const uint8_t> bytes, std::u16string& out) const override;
    std::size_t CompleteLength(std::span<const uint8_t> bytes) const override;
    std::span<const uint8_t> Preamble() const override;

protected:
    const char* WebNameUtf8() const override { return "utf-8"; }
    const char* EncodingNameUtf8() const override { return "Unicode (UTF-8)"; }

private:
    bool emitBom_;
};

class UnicodeEncoding final : public Encoding {
public:
    explicit UnicodeEncoding(bool bigEndian = false, bool byteOrderMark = true) : bigEndian_(bigEndian), bom_(byteOrderMark) {}
    int32_t CodePage() const override { return bigEndian_ ? 1201 : 1200; }
    void Encode(std::u16string_view chars, std::vector<uint8_t>& out) const override;
    void Decode(std::span<const uint8_t> bytes, std::u16string& out) const override;
    std::size_t CompleteLength(std::span<const uint8_t> bytes) const override;
    std::span<const uint8_t> Preamble() const override;

protected:
    const char* WebNameUtf8() const override { return bigEndian_ ? "utf-16BE" : "utf-16"; }
    const char* EncodingNameUtf8() const override { return bigEndian_ ? "Unicode (Big-Endian)" : "Unicode"; }

private:
    bool bigEndian_;
    bool bom_;
};

class UTF32Encoding final : public Encoding {
public:
    explicit UTF32Encoding(bool bigEndian = false, bool byteOrderMark = true) : bigEndian_(bigEndian), bom_(byteOrderMark) {}
    int32_t CodePage() const override { return bigEndian_ ? 12001 : 12000; }
    void Encode(std::u16string_view chars, std::vector<uint8_t>& out) const override;
    void Decode(std::span<const uint8_t> bytes, std::u16string& out) const override;
    std::size_t CompleteLength(std::span<const uint8_t> bytes) const override;
    std::span<const uint8_t> Preamble() const override;

protected:
    const char* WebNameUtf8() const override { return bigEndian_ ? "utf-32BE" : "utf-32"; }
    const char* EncodingNameUtf8() const override {
        return bigEndian_ ? "Unicode (UTF-32 Big-Endian)" : "Unicode (UTF-32)";
    }

private:
    bool bigEndian_;
    bool bom_;
};

// One byte per character: ASCII holds U+0000..U+007F, Latin-1 U+0000..U+00FF.
class SingleByteEncoding final : public Encoding {
public:
    explicit SingleByteEncoding(bool latin1) : latin1_(latin1) {}
    int32_t CodePage() const override { return latin1_ ? 28591 : 20127; }
    void Encode(std::u16string_view chars, std::vector<uint8_t>& out) const override;
    void Decode(std::span<const uint8_t> bytes, std::u16string& out) const override;

protected:
    const char* WebNameUtf8() const override { return latin1_ ? "iso-8859-1" : "us-ascii"; }
    const char* EncodingNameUtf8() const override { return latin1_ ? "Western European (ISO)" : "US-ASCII"; }

private:
    bool latin1_;
};

}  // namespace Engine
