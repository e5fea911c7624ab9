#pragma once
// A random number of a given kind and range, drawn once on its first use and then kept, or
// drawn anew at every use.
#include "Extended.h"

#include <cstdint>
#include <functional>

enum TNumberType : std::uint8_t { tntInteger, tntReal };
enum TGenerateWhen : std::uint8_t { gwAfterCreate, gwAfterAccess };

class TqxRandomNumber {
public:
    TNumberType NumberType = tntReal;
    Extended Min = 0;
    Extended Max = 1;
    TGenerateWhen GenerateWhen = gwAfterCreate;

    // The number handed out: on the first use a number is drawn; after creation it stays the
    // same, after access the next one is drawn once this one is handed out.
    virtual Extended GetRandomNumber();
    // Draws a new current number in [Min, Max) (an integer truncated towards zero); a Max
    // below Min becomes Min first.
    void Generate();

    virtual ~TqxRandomNumber() = default;

    // Uniform in [0, 1). The program's generator, seeded from the clock on its first use;
    // tests put their own sequence here.
    static std::function<Extended()> Source;

private:
    Extended m_current = 0;
    bool m_first = true;
};
