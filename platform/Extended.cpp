/*
 * Converts between long double and the ten stored bytes of the x87 extended format. On a
 * little-endian machine whose long double already has that layout, the bytes are copied straight
 * to or from memory. Elsewhere, encodePortable and decodePortable assemble and take apart the
 * 64-bit mantissa and the sign-exponent word by hand.
 */
#include "Extended.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr bool kNativeX87 = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

bool nativeLittleEndian()
{
    const std::uint16_t probe = 1;
    std::uint8_t first;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

ExtendedBytes encodePortable(Extended value)
{
    ExtendedBytes out{};
    // The sign comes from signbit so that negative zero keeps its sign bit.
    std::uint16_t signExp = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t mantissa = 0;
    if (std::isnan(value)) {
        signExp |= 0x7FFF;
        // A NaN is stored with the integer bit and the quiet bit set; any payload is dropped.
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signExp |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0) {
        int exp = 0;
        // For 1.0, frexp gives 0.5 with exp 1, so biased is 16383 and the mantissa is 2^63, the
        // explicit integer bit.
        Extended frac = std::frexp(std::fabs(value), &exp); // frac in [0.5, 1)
        int biased = exp - 1 + 16383;
        if (biased <= 0) { // denormal in the 80-bit format
            // The extra halving matches the decoder's fixed exponent of -16382 for a stored
            // exponent of 0.
            frac = std::ldexp(frac, biased - 1);
            biased = 0;
        }
        mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 64));
        signExp |= static_cast<std::uint16_t>(biased);
    }
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    out[8] = static_cast<std::uint8_t>(signExp);
    out[9] = static_cast<std::uint8_t>(signExp >> 8);
    return out;
}

Extended decodePortable(const std::uint8_t* b)
{
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    const std::uint16_t signExp = static_cast<std::uint16_t>(b[8] | (b[9] << 8));
    const bool negative = signExp & 0x8000;
    const int biased = signExp & 0x7FFF;
    Extended v;
    if (biased == 0x7FFF) {
        // Shifting out the integer bit leaves only the fraction bits: zero means infinity,
        // anything else NaN.
        v = (mantissa << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                 : std::numeric_limits<Extended>::quiet_NaN();
    } else {
        const int exp = biased == 0 ? -16382 : biased - 16383;
        // The integer bit is bit 63, so the mantissa is scaled by 2^(exp-63).
        v = std::ldexp(static_cast<Extended>(mantissa), exp - 63);
    }
    return negative ? -v : v;
}

} // namespace

ExtendedBytes ExtendedToBytes(Extended value)
{
    if constexpr (kNativeX87) {
        if (nativeLittleEndian()) {
            ExtendedBytes out{};
            std::memcpy(out.data(), &value, 10);
            return out;
        }
    }
    return encodePortable(value);
}

Extended ExtendedFromBytes(const std::uint8_t* bytes)
{
    if constexpr (kNativeX87) {
        if (nativeLittleEndian()) {
            Extended v = 0;
            std::memcpy(&v, bytes, 10);
            return v;
        }
    }
    return decodePortable(bytes);
}

Extended ExtendedFromBytes(const ExtendedBytes& bytes) { return ExtendedFromBytes(bytes.data()); }

// Exposed for the tests, which check that the portable path agrees with the native one.
ExtendedBytes ExtendedToBytesPortable(Extended value) { return encodePortable(value); }
Extended ExtendedFromBytesPortable(const std::uint8_t* bytes) { return decodePortable(bytes); }
