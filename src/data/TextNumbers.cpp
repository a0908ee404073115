#include "data/TextNumbers.h"

#include <cstdio>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace TextNumbers {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return text.substr(i);
}

// Whether an out-of-range decimal number (fixed or exponent notation, sign already taken
// off) is too large rather than too small: the position of its first significant digit
// plus its exponent decides.
bool magnitudeIsLarge(std::string_view number) {
    std::size_t i = 0;
    long long position = 0;  // power of ten of the first significant digit
    bool significant = false;
    while (i < number.size() && isDigit(number[i])) {
        if (significant) ++position;
        else if (number[i] != '0') significant = true;
        ++i;
    }
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && isDigit(number[i])) {
            if (!significant) {
                --position;
                if (number[i] != '0') significant = true;
            }
            ++i;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        std::optional<int> exponent = parseLeadingInt(number.substr(i + 1));
        position += exponent.value_or(0);
    }
    return position >= 0;
}

// The exactness limits of the short-decimal path: the whole mantissa and the power of ten
// are exact in the type, so one correctly rounded division gives the nearest value.
template <class Real>
struct ShortDecimal;
template <>
struct ShortDecimal<float> {
    static constexpr std::uint64_t kMaxMantissa = 1u << 24;
    static constexpr int kMaxDecimals = 10;
};
template <>
struct ShortDecimal<double> {
    static constexpr std::uint64_t kMaxMantissa = 1ull << 53;
    static constexpr int kMaxDecimals = 22;
};

// Most numbers in a snapshot are short plain decimals ("1234.75"); they are read without
// from_chars. Nothing when the text holds anything else (an exponent, too many digits).
template <class Real>
std::optional<Real> parseShortDecimal(std::string_view text) {
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    std::size_t i = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits, ++decimals) {
            mantissa = mantissa * 10 + std::uint64_t(text[i] - '0');
        }
    }
    if (digits == 0 || digits > 19 || mantissa > ShortDecimal<Real>::kMaxMantissa ||
        decimals > ShortDecimal<Real>::kMaxDecimals) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return std::nullopt;
    // Looked up, not multiplied out: every power up to the type's kMaxDecimals is exact in it.
    static constexpr Real kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return static_cast<Real>(mantissa) / kPowers[decimals];
}

template <class Real>
std::optional<Real> parseLeadingReal(std::string_view text) {
    text = skipSpace(text);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // from_chars takes no sign of its own but '-', so the sign is applied here.
    if (!text.empty() && text.front() == '-') return std::nullopt;
    if (std::optional<Real> value = parseShortDecimal<Real>(text)) return negative ? -*value : *value;
    Real value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        std::string_view number = text.substr(0, static_cast<std::size_t>(ptr - text.data()));
        value = magnitudeIsLarge(number) ? std::numeric_limits<Real>::max() : Real(0);
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<int> parseLeadingInt(std::string_view text) {
    text = skipSpace(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size() || !isDigit(text[i])) return std::nullopt;
    // Accumulate towards the sign's limit, and stay there once it is passed.
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (value < limit) value = value * 10 + (text[i] - '0');
        if (value > limit) value = limit;
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<float> parseLeadingFloat(std::string_view text) { return parseLeadingReal<float>(text); }

std::optional<double> parseLeadingDouble(std::string_view text) { return parseLeadingReal<double>(text); }

namespace {

// "%g" layout of a number given by its significant digits (no trailing zeros, at most six)
// and the power of ten of the first: exponent form below 1e-4 and from 1e6 on. The text is
// built on the stack and appended once.
void appendGeneralLayout(std::string& out, bool negative, std::string_view digits, int exponent) {
    char text[32];
    char* p = text;
    if (negative) *p++ = '-';
    if (exponent < -4 || exponent >= 6) {
        *p++ = digits.front();
        if (digits.size() > 1) {
            *p++ = '.';
            p = std::copy(digits.begin() + 1, digits.end(), p);
        }
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *p++ = '0';
        p = std::to_chars(p, text + sizeof text, magnitude).ptr;
    } else if (exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exponent - 1, '0');
        p = std::copy(digits.begin(), digits.end(), p);
    } else {
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        std::size_t lead = std::min(whole, digits.size());
        p = std::copy(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(lead), p);
        p = std::fill_n(p, whole - lead, '0');
        if (digits.size() > whole) {
            *p++ = '.';
            p = std::copy(digits.begin() + static_cast<std::ptrdiff_t>(whole), digits.end(), p);
        }
    }
    out.append(text, static_cast<std::size_t>(p - text));
}

// Six-digit rounding with to_chars' precision form is slow; the shortest form is fast. When
// the shortest form of a normal number has at most six digits, rounding to six gives those
// very digits (the type's half-unit is far below half a unit of the sixth digit), so only
// the layout remains to be done.
template <class Real>
bool appendShortGeneral(std::string& out, Real value) {
    if (!std::isnormal(value)) return false;
    char scientific[48];  // "-d.ddddddddde-308" at the most
    auto [end, ec] = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    if (ec != std::errc()) return false;
    const char* p = scientific;
    bool negative = *p == '-';
    if (negative) ++p;
    char digits[6];
    std::size_t count = 0;
    for (; *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (count == sizeof digits) return false;
        digits[count++] = *p;
    }
    bool negativePower = p[1] == '-';  // "e+05", "e-300"
    int exponent = 0;
    for (p += 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    appendGeneralLayout(out, negative, std::string_view(digits, count), negativePower ? -exponent : exponent);
    return true;
}

// Most of the game's numbers (scores, metres, quarters) have a short decimal form: when a
// power of ten from 1 to 1e5 scales the value to a whole number below 1e6, that number holds
// its six-digit rounding (the scaling's error is far below half a unit of the sixth digit).
bool appendDecimalGeneral(std::string& out, double value) {
    double magnitude = std::fabs(value);
    double scale = 1;
    for (int decimals = 0; decimals <= 5; ++decimals, scale *= 10) {
        double scaled = magnitude * scale;
        if (!(scaled < 1e6)) return false;
        // Below 1e6 the value fits a long, whose round trip drops any fraction.
        if (scaled < 1 || scaled != static_cast<double>(static_cast<long>(scaled))) continue;
        char digits[8];
        std::size_t count = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, static_cast<long>(scaled)).ptr - digits);
        int exponent = static_cast<int>(count) - 1 - decimals;
        while (digits[count - 1] == '0') --count;
        appendGeneralLayout(out, value < 0, std::string_view(digits, count), exponent);
        return true;
    }
    return false;
}

void appendPreciseGeneral(std::string& out, double value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec == std::errc()) out.append(buffer, ptr);
}

}  // namespace

void appendGeneral(std::string& out, float value) {
    if (!appendDecimalGeneral(out, value) && !appendShortGeneral(out, value)) appendPreciseGeneral(out, value);
}

void appendGeneral(std::string& out, double value) {
    if (!appendDecimalGeneral(out, value) && !appendShortGeneral(out, value)) appendPreciseGeneral(out, value);
}

std::string formatGeneral(float value) {
    std::string out;
    appendGeneral(out, value);
    return out;
}

std::string formatGeneral(double value) {
    std::string out;
    appendGeneral(out, value);
    return out;
}

std::string formatTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace TextNumbers
