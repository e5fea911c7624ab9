#pragma once
// The 80-bit real of the stored files. In memory it is long double; on disk it is always the
// ten bytes of the x87 extended format (64-bit mantissa with explicit integer bit, 15-bit
// exponent, sign), little-endian, whatever long double is on the machine that runs us.
#include <array>
#include <cstdint>

using Extended = long double;
using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes ExtendedToBytes(Extended value);
Extended ExtendedFromBytes(const ExtendedBytes& bytes);
Extended ExtendedFromBytes(const std::uint8_t* bytes);

// The layout-independent conversion, used where long double is not the x87 format.
ExtendedBytes ExtendedToBytesPortable(Extended value);
Extended ExtendedFromBytesPortable(const std::uint8_t* bytes);
