#pragma once

#include <string>

namespace Report {

// Amounts in tables: "12,345" from 1,000 on (whole), "12.5" or "0.25" below (at most two
// decimals), "1.23e+18" from 10^15 on; "NaN", "Infinity" and "-Infinity" as the economy writes
// them.
std::string AmountText(double value);

// "93.4 s".
std::string SecondsText(double seconds);

// How an axis writes its labels: values divided by divisor, followed by suffix; a divisor of 0
// writes them in exponent form.
struct TickScale {
    double divisor = 1.0;
    const char* suffix = "";
};

// Thousands (K) once the axis reaches 10,000, millions (M) from a million, billions (B) and
// trillions (T) likewise, exponent form from 10^15: labels stay short.
TickScale ScaleFor(double top);

// A tick label with as many decimals as the step needs: "2.5K", "1,500", "0.2".
std::string TickText(double value, double step, const TickScale& scale);

}  // namespace Report
