/*
 * Exact decimal arithmetic works on integer magnitudes paired with a power-of-ten scale. Operands
 * are brought to a common scale in a 256-bit Big, combined there without loss, then passed to
 * Reduce, which cuts the result back to 96 bits and scale 0..28. Divide builds its quotient digit
 * by digit instead, and Round works directly on 128-bit integers. Text and binary floating-point
 * input become digit strings first and take the same road through Reduce. FromParts packs the
 * finished pieces without checking them, so range checks must come before it.
 */
#include "platform/lang/decimal.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>

#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_parse.h"
#include "platform/lang/number_text.h"

namespace Engine {

namespace {

using u128 = unsigned __int128;

// 2^96, the first magnitude that no longer fits: a mantissa must stay strictly below it.
constexpr u128 Limit96 = static_cast<u128>(1) << 96;

// The result holds up to 10^38 before wrapping. Callers here pass at most 28 (Round) or 18
// (ScaleUp).
constexpr u128 Pow10(int n) {
    u128 v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

// Unsigned 256-bit integer for the intermediate results (a 96-bit value times 10^28, or a
// 96 x 96-bit product). Limbs are little-endian.
struct Big {
    uint64_t w[4] = {0, 0, 0, 0};

    Big() = default;
    explicit Big(u128 v) {
        w[0] = static_cast<uint64_t>(v);
        w[1] = static_cast<uint64_t>(v >> 64);
    }

    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // The value must be below 2^96: the two upper limbs empty, and so too the upper half of w[1].
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    bool IsOdd() const { return (w[0] & 1) != 0; }
    u128 Low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }

    // Limb by limb from the low end. The largest product plus carry stays below 2^128, so p cannot
    // wrap, but a carry out of the top limb is dropped: callers must keep the result under 256
    // bits.
    void MulSmall(uint64_t m) {
        u128 carry = 0;
        for (auto& limb : w) {
            const u128 p = static_cast<u128>(limb) * m + carry;
            limb = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
    }
    // Returns the remainder.
    uint64_t DivSmall(uint64_t d) {
        // Long division from the top limb down. The remainder stays below d, so each partial
        // quotient fits one limb. The value is replaced by its quotient; d must not be zero.
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = (rem << 64) | w[i];
            w[i] = static_cast<uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint64_t>(rem);
    }
    void AddSmall(uint64_t v) {
        for (auto& limb : w) {
            const uint64_t old = limb;
            limb += v;
            // An unsigned sum smaller than the old limb means it wrapped, so 1 is carried into the
            // next limb; otherwise the addition is finished.
            if (limb >= old) return;
            v = 1;
        }
    }
    void Add(const Big& o) {
        uint64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            const u128 s = static_cast<u128>(w[i]) + o.w[i] + carry;
            w[i] = static_cast<uint64_t>(s);
            carry = static_cast<uint64_t>(s >> 64);
        }
    }
    // Requires *this >= o.
    void Sub(const Big& o) {
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            // When the subtraction goes below zero the 128-bit difference wraps, which sets its
            // upper half; that is how the borrow is detected.
            const u128 d = static_cast<u128>(w[i]) - o.w[i] - borrow;
            w[i] = static_cast<uint64_t>(d);
            borrow = (d >> 64) != 0 ? 1 : 0;
        }
    }
    // Multiplies by 10^n in steps that fit a 64-bit factor. 10^19 is the largest such power, so n
    // = 28 becomes 10^19 and then 10^9. A zero or negative n leaves the value unchanged.
    void ScaleUp(int n) {
        while (n >= 19) {
            MulSmall(10000000000000000000ull);
            n -= 19;
        }
        if (n > 0) MulSmall(static_cast<uint64_t>(Pow10(n)));
    }
    void ShiftLeft1() {
        // Goes from the top limb down so that the bit taken from the lower neighbour is read
        // before that neighbour is shifted.
        for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
        w[0] <<= 1;
    }
    // The highest limb that differs decides, hence the walk from the top down.
    friend int Cmp(const Big& a, const Big& b) {
        for (int i = 3; i >= 0; --i) {
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        }
        return 0;
    }
    static Big Mul(u128 a, u128 b) {
        const uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
        const uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
        Big r;
        for (int i = 0; i < 2; ++i) {
            u128 carry = 0;
            for (int j = 0; j < 2; ++j) {
                // Product, earlier partial sum and carry add up to at most 2^128 - 1, so this
                // cannot wrap even for full 64-bit limbs.
                const u128 p = static_cast<u128>(x[i]) * y[j] + r.w[i + j] + carry;
                r.w[i + j] = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
            r.w[i + 2] = static_cast<uint64_t>(carry);
        }
        return r;
    }
    // Remainder of a / b by shift and subtract; b must not be zero.
    static Big Mod(const Big& a, const Big& b) {
        // Brings down one bit of a at a time, keeping rem below b after each step. For 7 mod 3 the
        // bits 1, 1, 1 give rem 1, then 3 - 3 = 0, then 1. Doubling rem needs headroom, which
        // aligned decimals have, being below 2^190.
        Big rem;
        for (int bit = 255; bit >= 0; --bit) {
            rem.ShiftLeft1();
            rem.w[0] |= (a.w[bit / 64] >> (bit % 64)) & 1;
            if (Cmp(rem, b) >= 0) rem.Sub(b);
        }
        return rem;
    }
};

[[noreturn]] void ThrowDecimalOverflow() {
    throw OverflowException("Value was either too large or too small for a Decimal.");
}

// Fits an exact result into 96 bits and scale 0..28, rounding half to even once, at the last
// digit dropped, with every earlier dropped digit (and `sticky`, digits
// the caller dropped before) as a sticky bit.
Decimal Reduce(Big value, int scale, bool negative, bool sticky = false) {
    // The digit dropped most recently; -1 means none yet. With 251 at scale 30, dropping 1 leaves
    // 25 at scale 29, then dropping 5 leaves 2 at scale 28. The earlier 1 makes the tail more than
    // half, so the result is 3; 250 would have stayed at 2.
    int digit = -1;
    while (!value.Fits96() || scale > Decimal::MaxScale) {
        // At scale 0 only integer digits are left, and dropping one would change the size of the
        // number, so the value is out of range.
        if (scale == 0) ThrowDecimalOverflow();
        // The previous digit turned out not to be the last one dropped, so it now counts only as
        // being non-zero below the rounding position.
        if (digit > 0) sticky = true;
        digit = static_cast<int>(value.DivSmall(10));
        --scale;
        const bool lastStep = value.Fits96() && scale <= Decimal::MaxScale;
        // Rounding waits for the final drop. Rounding at each step would round twice: 2.49 would
        // go to 2.5 and on to a wrong neighbour.
        if (lastStep && (digit > 5 || (digit == 5 && (sticky || value.IsOdd())))) {
            value.AddSmall(1);
            digit = 0;
            sticky = false;  // the rounding is done; a carry out of 96 bits rounds again exactly
        }
    }
    const u128 m = value.Low128();
    // A result that is zero, or was rounded to zero, loses its sign but keeps its scale.
    return Decimal::FromParts(m, scale, negative && m != 0);
}

// Scale must not be below d's own, since ScaleUp ignores negative steps. The result is below 2^96
// times 10^28, so the sum of two aligned values still fits easily.
Big Aligned(const Decimal& d, int scale) {
    Big b(d.Mantissa());
    b.ScaleUp(scale - d.Scale());
    return b;
}

// Lowers scale in place along with m, leaving the value the same: 1500 at scale 3 becomes 15 at
// scale 1. Zero is returned with its scale untouched. A negative minScale also lets zeros of an
// integer be removed.
u128 StripTrailingZeros(u128 m, int& scale, int minScale = 0) {
    while (scale > minScale && m != 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    return m;
}

std::string MantissaDigits(u128 m) {
    // Zero needs its own case because the loop below would produce no digits.
    if (m == 0) return "0";
    std::string out;
    while (m != 0) {
        out.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// From the correctly rounded significant digits of a finite binary value:
// d0.d1d2... x 10^exponent.
Decimal FromDigits(std::string_view digits, int exponent, bool negative) {
    u128 mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + static_cast<u128>(c - '0');
    if (mantissa == 0) return Decimal();
    // Number of decimal places: "125" with exponent -1 is 0.125, giving 3 - 1 + 1 = 3. A negative
    // scale means missing integer zeros: "12" with exponent 3 gives -2, and the mantissa is
    // multiplied by 100 to make 1200.
    const int scale = static_cast<int>(digits.size()) - 1 - exponent;
    if (scale < 0) {
        Big b(mantissa);
        b.ScaleUp(-scale);
        if (!b.Fits96()) ThrowDecimalOverflow();
        return Decimal::FromParts(b.Low128(), 0, negative);
    }
    // Very small inputs have a scale above 28 and lose digits here, possibly down to zero, which
    // is then returned as a plain zero of scale 0.
    Decimal d = Reduce(Big(mantissa), scale, negative);
    int s = d.Scale();
    const u128 m = StripTrailingZeros(d.Mantissa(), s);
    return m == 0 ? Decimal() : Decimal::FromParts(m, s, negative);
}

template <typename F>
Decimal FromBinary(F value, int significantDigits) {
    if (!(value == value) || value - value != 0) ThrowDecimalOverflow();  // NaN or infinity
    const bool negative = value < 0;
    const F magnitude = negative ? -value : value;
    // As a double this constant is exactly 2^96, so the first magnitude out of range is refused
    // before any digits are produced.
    if (static_cast<double>(magnitude) >= 7.9228162514264338e28) ThrowDecimalOverflow();
    char digits[NumberText::MaxDigitChars];
    int exponent = 0;
    const int count = NumberText::RoundedDigits(magnitude, significantDigits, digits, exponent);
    return FromDigits(std::string_view(digits, static_cast<std::size_t>(count)), exponent, negative);
}

const char* IntegerTypeName(std::size_t bytes, bool isSigned) {
    switch (bytes) {
        case 1: return isSigned ? NumberParser::SByteName : NumberParser::ByteName;
        case 2: return isSigned ? NumberParser::Int16Name : NumberParser::UInt16Name;
        case 4: return isSigned ? NumberParser::Int32Name : NumberParser::UInt32Name;
        default: return isSigned ? NumberParser::Int64Name : NumberParser::UInt64Name;
    }
}

[[noreturn]] void ThrowIntegerOverflow(std::size_t bytes, bool isSigned) {
    throw OverflowException(String(std::string("Value was either too large or too small for ") +
                                   IntegerTypeName(bytes, isSigned) + "."));
}

}  // namespace

// Bit 31 of the flags word, the same bit as SignMask in the class.
constexpr uint32_t kSign = 0x80000000u;
// The raw arguments follow memory order (flags, hi, lo, mid), not GetBits order, which is why One
// has its 1 in the third number. The constructor is constexpr, so these constants are ready before
// any dynamic initialisation runs.
const Decimal Decimal::MaxValue{RawTag{}, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
const Decimal Decimal::MinValue{RawTag{}, kSign, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
const Decimal Decimal::Zero{RawTag{}, 0, 0, 0, 0};
const Decimal Decimal::One{RawTag{}, 0, 0, 1, 0};
const Decimal Decimal::MinusOne{RawTag{}, kSign, 0, 1, 0};

// Fifteen digits hide binary noise: the double 0.30000000000000004 becomes 0.3.
Decimal::Decimal(double value) : Decimal(FromBinary(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}

Decimal::Decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale) {
    if (scale > MaxScale) {
        throw ArgumentOutOfRangeException("scale", "Decimal's scale value must be between 0 and 28, inclusive.");
    }
    // The words are taken as bit patterns, so -1 stands for 0xFFFFFFFF rather than a negative
    // part.
    lo_ = static_cast<uint32_t>(lo);
    mid_ = static_cast<uint32_t>(mid);
    hi_ = static_cast<uint32_t>(hi);
    // Negative with scale 2 gives 0x80020000. The sign bit is stored even when the magnitude is
    // zero, so a negative zero can be created here.
    flags_ = (static_cast<uint32_t>(scale) << 16) | (isNegative ? SignMask : 0);
}

Decimal::Decimal(std::span<const int32_t> bits) {
    // A span of the wrong length gets a flags value that fails the next test, so one check covers
    // both errors and no element is read outside the span.
    const auto flags = bits.size() == 4 ? static_cast<uint32_t>(bits[3]) : 0xFFFFFFFFu;
    if ((flags & ~(SignMask | 0x00FF0000u)) != 0 || ((flags >> 16) & 0xFF) > MaxScale) {
        throw ArgumentException("Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
    }
    lo_ = static_cast<uint32_t>(bits[0]);
    mid_ = static_cast<uint32_t>(bits[1]);
    hi_ = static_cast<uint32_t>(bits[2]);
    flags_ = flags;
}

std::array<int32_t, 4> Decimal::GetBits(const Decimal& d) noexcept {
    return {static_cast<int32_t>(d.lo_), static_cast<int32_t>(d.mid_), static_cast<int32_t>(d.hi_),
            static_cast<int32_t>(d.flags_)};
}

// Bits of magnitude above 96 are cut off silently, and an oversized scale would spill into
// neighbouring flag bits.
Decimal Decimal::FromParts(unsigned __int128 magnitude, int32_t scale, bool negative) noexcept {
    Decimal d;
    d.lo_ = static_cast<uint32_t>(magnitude);
    d.mid_ = static_cast<uint32_t>(magnitude >> 32);
    d.hi_ = static_cast<uint32_t>(magnitude >> 64);
    d.flags_ = (static_cast<uint32_t>(scale) << 16) | (negative ? SignMask : 0);
    return d;
}

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
    // Taking the larger scale loses no digits and sets the places of the result: 1.50 + 1.5 gives
    // 3.00.
    const int scale = std::max(a.Scale(), b.Scale());
    Big x = Aligned(a, scale);
    Big y = Aligned(b, scale);
    if (a.IsNegative() == b.IsNegative()) {
        x.Add(y);
        return Reduce(x, scale, a.IsNegative());
    }
    // With opposite signs the smaller magnitude is subtracted from the larger, as Sub requires,
    // and the larger gives the sign. For 1.5 + -2.25, 225 - 150 = 75 at scale 2, so -0.75. Equal
    // magnitudes give zero, whose sign Reduce removes.
    const int c = Cmp(x, y);
    if (c >= 0) {
        x.Sub(y);
        return Reduce(x, scale, a.IsNegative());
    }
    y.Sub(x);
    return Reduce(y, scale, b.IsNegative());
}

// Negating a zero b makes it a negative zero, which does no harm because Add works from magnitudes
// and Reduce clears the sign of a zero result.
Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) { return Add(a, Negate(b)); }

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
    // The product is below 2^192 and its scale at most 56, so it is exact until Reduce rounds it:
    // 1.5 * 1.50 is 225 at scale 3, or 2.250 once aligned digits are counted as 15 * 150 = 2250.
    return Reduce(Big::Mul(a.Mantissa(), b.Mantissa()), a.Scale() + b.Scale(), a.IsNegative() != b.IsNegative());
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b) {
    const u128 divisor = b.Mantissa();
    if (divisor == 0) throw DivideByZeroException();
    const bool negative = a.IsNegative() != b.IsNegative();
    const u128 dividend = a.Mantissa();
    // May be negative: 1 / 0.01 starts with quotient 1 at scale -2, and the loop below appends
    // zeros until it reads 100 at scale 0.
    int scale = a.Scale() - b.Scale();
    u128 q = dividend / divisor;
    u128 r = dividend % divisor;
    // Trailing zeros are removed only when the natural scale could not hold the exact quotient.
    const bool unscale = r != 0;
    // Long division, one decimal digit per turn, first to reach scale 0 and then to use up the
    // remainder. For 1 / 8 the remainders 1, 2, 4, 0 yield the digits 1, 2, 5, so 0.125. An exact
    // 6.00 / 2 skips the loop and keeps its places as 3.00.
    while (scale < 0 || (r != 0 && scale < MaxScale)) {
        const u128 r10 = r * 10;
        const u128 next = q * 10 + r10 / divisor;
        if (next >= Limit96) {
            // Integer places are still missing and the quotient is already full, so it cannot be
            // represented. With scale at 0 or above, the digits gathered so far are kept and r
            // decides the rounding.
            if (scale < 0) ThrowDecimalOverflow();
            break;
        }
        q = next;
        r = r10 % divisor;
        ++scale;
    }
    if (r != 0) {
        // Compares the remainder with half the divisor without dividing. 2 / 3 stops after 28
        // sixes with r = 2, and 4 > 3 turns the last digit into 7.
        const u128 twice = r * 2;
        if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
    }
    // Rounding up can bring q to exactly 2^96; Reduce then drops one more digit, or throws if
    // there are no decimals left.
    Decimal d = q < Limit96 ? FromParts(q, scale, negative && q != 0) : Reduce(Big(q), scale, negative);
    if (!unscale) return d;
    int s = d.Scale();
    const u128 m = StripTrailingZeros(d.Mantissa(), s);
    return FromParts(m, s, negative && m != 0);
}

Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroException();
    const int scale = std::max(a.Scale(), b.Scale());
    // On the common scale 5.5 % 2 is 55 mod 20 = 15, so 1.5. At least one operand is not scaled
    // up, and the remainder exceeds neither, so it already fits 96 bits and Reduce rounds nothing.
    return Reduce(Big::Mod(Aligned(a, scale), Aligned(b, scale)), scale, a.IsNegative());
}

Decimal Decimal::Negate(const Decimal& d) noexcept {
    Decimal r = d;
    // Flips the bit for zero too. Compare, Hash and the text output therefore test for zero before
    // they look at the sign.
    r.flags_ ^= SignMask;
    return r;
}

Decimal Decimal::Abs(const Decimal& d) noexcept {
    Decimal r = d;
    r.flags_ &= ~SignMask;
    return r;
}

int32_t Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    const bool az = a.IsZero();
    const bool bz = b.IsZero();
    // Zeros are settled first so that neither their sign nor their scale counts. After that
    // differing signs decide alone, and for two negatives the order of magnitudes is reversed.
    if (az && bz) return 0;
    const bool an = a.IsNegative() && !az;
    const bool bn = b.IsNegative() && !bz;
    if (an != bn) return an ? -1 : 1;
    const int scale = std::max(a.Scale(), b.Scale());
    const int c = Cmp(Aligned(a, scale), Aligned(b, scale));
    return an ? -c : c;
}

Decimal Decimal::Round(const Decimal& d, int32_t decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MaxScale) {
        throw ArgumentOutOfRangeException("decimals", "Decimal can only round to between 0 and 28 digits of precision.");
    }
    // The unsigned cast turns a negative mode into a large number, so one comparison rejects both
    // ends.
    if (static_cast<uint32_t>(mode) > static_cast<uint32_t>(MidpointRounding::ToPositiveInfinity)) {
        throw ArgumentException("The value '" + NumberText::ToString(static_cast<int32_t>(mode)) +
                                    "' is not valid for this usage of the type MidpointRounding.",
                                "mode");
    }
    if (d.Scale() <= decimals) return d;
    const u128 divisor = Pow10(d.Scale() - decimals);
    const u128 m = d.Mantissa();
    // q is the kept part and r the dropped part. 2.345 to two places gives divisor 10, q = 234 and
    // r = 5, an exact tie: ToEven keeps 2.34 and AwayFromZero gives 2.35.
    u128 q = m / divisor;
    const u128 r = m % divisor;
    const bool negative = d.IsNegative();
    bool up = false;
    switch (mode) {
        case MidpointRounding::ToEven: up = r * 2 > divisor || (r * 2 == divisor && (q & 1) != 0); break;
        case MidpointRounding::AwayFromZero: up = r * 2 >= divisor; break;
        case MidpointRounding::ToZero: break;
        // The directed modes act on magnitudes, so moving down means a larger q for negatives:
        // -2.341 to two places becomes -2.35.
        case MidpointRounding::ToNegativeInfinity: up = r != 0 && negative; break;
        case MidpointRounding::ToPositiveInfinity: up = r != 0 && !negative; break;
    }
    // Cannot leave 96 bits, because at least one digit was divided away.
    if (up) ++q;
    return FromParts(q, decimals, negative && q != 0);
}

// For -1.5, Truncate gives -1, Floor -2 and Ceiling -1.
Decimal Decimal::Truncate(const Decimal& d) { return Round(d, 0, MidpointRounding::ToZero); }
Decimal Decimal::Floor(const Decimal& d) { return Round(d, 0, MidpointRounding::ToNegativeInfinity); }
Decimal Decimal::Ceiling(const Decimal& d) { return Round(d, 0, MidpointRounding::ToPositiveInfinity); }

int64_t Decimal::ToInt64Checked(std::size_t bytes) const {
    const u128 m = Truncate(*this).Mantissa();
    const u128 limit = static_cast<u128>(1) << (bytes * 8 - 1);
    // The negative range reaches one further: with one byte the limit is 128, so -128 passes and
    // 128 throws.
    if (IsNegative() ? m > limit : m >= limit) ThrowIntegerOverflow(bytes, true);
    const auto magnitude = static_cast<uint64_t>(m);
    // Negates as unsigned, because the magnitude 2^63 has no positive int64_t to negate.
    return IsNegative() ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

uint64_t Decimal::ToUInt64Checked(std::size_t bytes) const {
    const u128 m = Truncate(*this).Mantissa();
    const u128 limit = static_cast<u128>(1) << (bytes * 8);
    // The sign is judged after truncation, so -0.9 converts to 0 while -1 throws.
    if ((IsNegative() && m != 0) || m >= limit) ThrowIntegerOverflow(bytes, false);
    return static_cast<uint64_t>(m);
}

// The byte count passed must match the return type; it is what makes these narrowing casts
// lossless.
int8_t Decimal::ToSByte(const Decimal& d) { return static_cast<int8_t>(d.ToInt64Checked(1)); }
uint8_t Decimal::ToByte(const Decimal& d) { return static_cast<uint8_t>(d.ToUInt64Checked(1)); }
int16_t Decimal::ToInt16(const Decimal& d) { return static_cast<int16_t>(d.ToInt64Checked(2)); }
uint16_t Decimal::ToUInt16(const Decimal& d) { return static_cast<uint16_t>(d.ToUInt64Checked(2)); }
int32_t Decimal::ToInt32(const Decimal& d) { return static_cast<int32_t>(d.ToInt64Checked(4)); }
uint32_t Decimal::ToUInt32(const Decimal& d) { return static_cast<uint32_t>(d.ToUInt64Checked(4)); }
int64_t Decimal::ToInt64(const Decimal& d) { return d.ToInt64Checked(8); }
uint64_t Decimal::ToUInt64(const Decimal& d) { return d.ToUInt64Checked(8); }

namespace {
template <typename F>
F ToBinary(const Decimal& d) {
    // Writes 1.50 as "150e-2" and lets from_chars round once, independent of locale. Dividing by a
    // power of ten in floating point could round twice. The magnitudes, from 1e-28 to below
    // 7.93e28, lie within the normal range of float as well.
    const std::string text = MantissaDigits(d.Mantissa()) + "e-" + std::to_string(d.Scale());
    F value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.IsNegative() ? -value : value;
}
}  // namespace

double Decimal::ToDouble(const Decimal& d) noexcept { return ToBinary<double>(d); }
float Decimal::ToSingle(const Decimal& d) noexcept { return ToBinary<float>(d); }

// The scale is kept, so 1.50 becomes 2.50. At MaxValue, Add throws before the assignment and the
// object is unchanged.
Decimal& Decimal::operator++() { return *this = Add(*this, One); }
Decimal& Decimal::operator--() { return *this = Subtract(*this, One); }

String Decimal::ToString() const {
    std::string digits = MantissaDigits(Mantissa());
    const auto scale = static_cast<std::size_t>(Scale());
    // Pads so that at least one digit stands before the point: 5 at scale 3 becomes "0005", and
    // the next step makes it "0.005". The sign goes in last so that it does not shift these
    // positions.
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
    if (IsNegative() && !IsZero()) digits.insert(0, 1, '-');
    return String(std::string_view(digits));
}

DecimalDigits Decimal::ToDigits() const {
    DecimalDigits out;
    if (IsZero()) {
        out.digits = "0";
        return out;
    }
    int scale = Scale();
    // The negative lower bound also strips zeros from integers: 1500 becomes "15" at scale -2, and
    // the exponent is 2 - 1 + 2 = 3, meaning 1.5 x 10^3.
    const u128 m = StripTrailingZeros(Mantissa(), scale, -MaxScale);
    out.digits = MantissaDigits(m);
    out.exponent = static_cast<int>(out.digits.size()) - 1 - scale;
    out.negative = IsNegative();
    return out;
}

String Decimal::ToString(const String& format) const { return ToString(format, CultureInfo::CurrentCulture()); }

String Decimal::ToString(const CultureInfo& culture) const { return ToString(String(), culture); }

String Decimal::ToString(const String& format, const CultureInfo& culture) const {
    // Scale() is passed separately because ToDigits has dropped the trailing zeros that tell how
    // many places were written.
    return NumberFormatter::FormatDigits(ToDigits(), NumberFormatter::NumberKind::Decimal, format.View(),
                                         culture.NumberFormat(), Scale());
}

std::size_t Decimal::Hash() const noexcept {
    // Covers zeros of any scale and sign, which Compare treats as equal.
    if (IsZero()) return 0;
    int scale = Scale();
    // Equal values must reach the same mantissa and scale: 1.50 and 1.5 both become 15 at scale 1,
    // and 100.00 stops at 100 with scale 0.
    const u128 m = StripTrailingZeros(Mantissa(), scale);
    const auto lo = static_cast<uint64_t>(m);
    const auto hi = static_cast<uint64_t>(m >> 64);
    std::size_t h = std::hash<uint64_t>{}(lo);
    // hi uses at most 32 bits, so the scale from bit 40 and the sign at bit 63 do not overlap it.
    h ^= std::hash<uint64_t>{}(hi + (static_cast<uint64_t>(scale) << 40) + (IsNegative() ? 1ull << 63 : 0)) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

namespace {

// The decimal a parsed number denotes: value = 0.digits x 10^scale, trailing zeros kept so the
// written places survive ("1.50"). Digits past what 96 bits hold round half to even.
bool FromNumber(const NumberParser::NumberBuffer& number, Decimal& out) {
    const std::string& digits = number.digits;
    auto kept = static_cast<int64_t>(digits.size());
    // Digits after the decimal point: "150" with scale 1 is 1.50, so 2. It is negative when
    // integer zeros have to be appended.
    int64_t fraction = kept - number.scale;
    if (digits.empty()) {
        out = Decimal::FromParts(0, static_cast<int32_t>(std::clamp<int64_t>(fraction, 0, Decimal::MaxScale)), false);
        return true;
    }
    constexpr int64_t MaxKept = 58;  // 58 digits fit the 256-bit intermediate
    bool sticky = false;
    if (kept > MaxKept) {
        // Digits beyond the limit matter only as a tie-breaker, so it is enough to know whether
        // one of them is non-zero.
        sticky = digits.find_first_not_of('0', MaxKept) != std::string::npos;
        fraction -= kept - MaxKept;
        kept = MaxKept;
    }
    // Below half the smallest step nothing survives rounding; from 10^29 up nothing fits.
    if (fraction > kept + Decimal::MaxScale) {
        out = Decimal::FromParts(0, Decimal::MaxScale, false);
        return true;
    }
    // Also bounds the ScaleUp below to 28 steps, which keeps it within 256 bits.
    if (kept - fraction > 29) return false;
    Big value;
    for (int64_t i = 0; i < kept; ++i) {
        value.MulSmall(10);
        value.AddSmall(static_cast<uint64_t>(digits[static_cast<std::size_t>(i)] - '0'));
    }
    if (fraction < 0) {
        value.ScaleUp(static_cast<int>(-fraction));
        if (!value.Fits96()) return false;
        fraction = 0;
    }
    // Turns overflow into a return value, so that TryParse can report failure without an
    // exception.
    try {
        out = Reduce(value, static_cast<int>(fraction), number.negative, sticky);
    } catch (const OverflowException&) {
        return false;
    }
    return true;
}

NumberParser::Result ParseDecimal(const String& s, NumberStyles styles, const CultureInfo& culture, Decimal& out) {
    NumberParser::NumberBuffer number;
    // Malformed text and a value out of range are kept apart, since Parse reports them
    // differently.
    if (!NumberParser::TryParseNumber(s.View(), styles, culture.NumberFormat(), number, true)) {
        return NumberParser::Result::Format;
    }
    return FromNumber(number, out) ? NumberParser::Result::Ok : NumberParser::Result::Overflow;
}

}  // namespace

Decimal Decimal::Parse(const String& s, NumberStyles styles, const CultureInfo& culture) {
    // Styles are checked before the null test, so invalid styles are reported even when the text
    // is null.
    NumberParser::ValidateStyles(styles, true);
    if (s.IsNull()) throw ArgumentNullException("s");
    Decimal result;
    const NumberParser::Result r = ParseDecimal(s, styles, culture, result);
    if (r != NumberParser::Result::Ok) NumberParser::Throw(r, "a Decimal");
    return result;
}

bool Decimal::TryParse(const String& s, NumberStyles styles, const CultureInfo& culture, Decimal& result) {
    NumberParser::ValidateStyles(styles, true);
    // A failed parse leaves zero in result, since the parsed value is copied over only on success.
    // The style check comes earlier and is not turned into a false return.
    result = Decimal();
    Decimal parsed;
    if (s.IsNull() || ParseDecimal(s, styles, culture, parsed) != NumberParser::Result::Ok) return false;
    result = parsed;
    return true;
}

Decimal Decimal::Parse(const String& s, int32_t styles, const CultureInfo& culture) {
    return Parse(s, static_cast<NumberStyles>(styles), culture);
}

bool Decimal::TryParse(const String& s, int32_t styles, const CultureInfo& culture, Decimal& result) {
    return TryParse(s, static_cast<NumberStyles>(styles), culture, result);
}

Decimal Decimal::Parse(const String& s) { return Parse(s, NumberStyles::Number, CultureInfo::CurrentCulture()); }

bool Decimal::TryParse(const String& s, Decimal& result) {
    return TryParse(s, NumberStyles::Number, CultureInfo::CurrentCulture(), result);
}

// Both writers use the plain ToString(), so the output does not depend on the current culture;
// PrintTo adds an "m", as in 1.50m.
std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.ToString().ToUtf8(); }
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.ToString().ToUtf8() << "m"; }

}  // namespace Engine
