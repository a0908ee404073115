#include "data/TextNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <climits>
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

template <class Real>
std::optional<Real> parseLeadingReal(std::string_view text) {
    text = skipSpace(text);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // from_chars takes no sign of its own but '-', so the sign is applied here.
    if (!text.empty() && text.front() == '-') return std::nullopt;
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
// and the power of ten of the first: exponent form below 1e-4 and from 1e6 on.
void appendGeneralLayout(std::string& out, bool negative, std::string_view digits, int exponent) {
    if (negative) out += '-';
    if (exponent < -4 || exponent >= 6) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        char text[8];
        int magnitude = exponent < 0 ? -exponent : exponent;
        int length = std::snprintf(text, sizeof text, "e%c%02d", exponent < 0 ? '-' : '+', magnitude);
        out.append(text, static_cast<std::size_t>(length));
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        out.append(digits.substr(0, whole));
        if (digits.size() < whole) out.append(whole - digits.size(), '0');
        if (digits.size() > whole) {
            out += '.';
            out.append(digits.substr(whole));
        }
    }
}

// Six-digit rounding with to_chars' precision form is slow; the shortest form is fast. When
// the shortest form of a normal number has at most six digits, rounding to six gives those
// very digits (the type's half-unit is far below half a unit of the sixth digit), so only
// the layout remains to be done.
template <class Real>
bool appendShortGeneral(std::string& out, Real value) {
    if (!std::isnormal(value)) return false;
    char text[48];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (ec != std::errc()) return false;
    std::string_view scientific(text, static_cast<std::size_t>(end - text));
    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    if (digits.size() > 6) return false;
    int exponent = 0;
    std::string_view power = scientific.substr(e + 1);  // "+05", "-300"
    std::from_chars(power.data() + 1, power.data() + power.size(), exponent);
    appendGeneralLayout(out, negative, digits, power.front() == '-' ? -exponent : exponent);
    return true;
}

void appendPreciseGeneral(std::string& out, double value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec == std::errc()) out.append(buffer, ptr);
}

}  // namespace

void appendGeneral(std::string& out, float value) {
    if (!appendShortGeneral(out, value)) appendPreciseGeneral(out, value);
}

void appendGeneral(std::string& out, double value) {
    if (!appendShortGeneral(out, value)) appendPreciseGeneral(out, value);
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

}  // namespace TextNumbers
