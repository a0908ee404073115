#include "data/TextNumbers.h"

#include <charconv>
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

void appendGeneral(std::string& out, double value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec == std::errc()) out.append(buffer, ptr);
}

std::string formatGeneral(double value) {
    std::string out;
    appendGeneral(out, value);
    return out;
}

}  // namespace TextNumbers
