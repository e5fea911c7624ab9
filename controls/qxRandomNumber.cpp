/*
 * Draws numbers in [Min, Max) from a replaceable uniform source: lazily on first access, then kept
 * or redrawn after each access.
 */
#include "qxRandomNumber.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

Extended programGenerator()
{
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // 64 random bits over 2^64: exact in the 64-bit mantissa and always below 1.
    return std::ldexp(static_cast<Extended>(generator()), -64);
}

} // namespace

std::function<Extended()> TqxRandomNumber::Source = programGenerator;

Extended TqxRandomNumber::GetRandomNumber()
{
    if (m_first) {
        Generate();
        m_first = false;
    }
    const Extended number = m_current;
    if (GenerateWhen == gwAfterAccess)
        Generate();
    return number;
}

void TqxRandomNumber::Generate()
{
    if (Max < Min)
        Max = Min;
    // Scales the unit value: Min 2, Max 10 and a source value of 0.3 give 4.4, or 4 as an integer.
    // Truncation takes -4.5 to -4.
    Extended x = (Source ? Source() : programGenerator()) * (Max - Min) + Min;
    if (NumberType == tntInteger)
        x = std::trunc(x);
    m_current = x;
}
