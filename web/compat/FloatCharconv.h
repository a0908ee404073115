#pragma once
// The floating-point std::to_chars and std::from_chars that the libc++ of Debian's emscripten
// (3.1.6) lacks, for the three forms the game uses: general with a precision, shortest
// scientific, and general parsing. The browser build includes this header in front of every
// file; with a complete library it does nothing.
#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace gillcrest_compat {

template <class Real>
Real parse(const char* text, char** end) {
    if constexpr (sizeof(Real) == sizeof(float)) return std::strtof(text, end);
    else return std::strtod(text, end);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number (or inf/nan) at the start of [first, last), as from_chars
// reads it: no leading space or '+', no hexadecimal.
inline size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    for (const char* word : {"infinity", "inf", "nan"}) {
        size_t n = std::strlen(word);
        if (size_t(last - p) >= n && strncasecmp(p, word, n) == 0) return size_t(p + n - first);
    }
    const char* digitsStart = p;
    while (p < last && isDigit(*p)) ++p;
    if (p < last && *p == '.') ++p;
    while (p < last && isDigit(*p)) ++p;
    if (p == digitsStart || (p == digitsStart + 1 && *digitsStart == '.')) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < last && (*e == '+' || *e == '-')) ++e;
        if (e < last && isDigit(*e)) {
            while (e < last && isDigit(*e)) ++e;
            p = e;
        }
    }
    return size_t(p - first);
}

template <class Real>
from_chars_result fromChars(const char* first, const char* last, Real& value) {
    size_t length = numberLength(first, last);
    if (length == 0 || length > 400) return {first, errc::invalid_argument};
    char text[401];
    std::memcpy(text, first, length);
    text[length] = '\0';
    errno = 0;
    Real parsed = parse<Real>(text, nullptr);
    if (errno == ERANGE) return {first + length, errc::result_out_of_range};
    value = parsed;
    return {first + length, errc()};
}

inline to_chars_result written(char* first, char* last, int count) {
    if (count < 0 || count >= last - first) return {last, errc::value_too_large};
    return {first + count, errc()};
}

// The shortest scientific form that reads back as the same value.
template <class Real>
to_chars_result shortestScientific(char* first, char* last, Real value) {
    char text[64];
    int count = 0;
    for (int digits = 0; digits <= 17; ++digits) {
        count = std::snprintf(text, sizeof text, "%.*e", digits, double(value));
        if (parse<Real>(text, nullptr) == value) break;
    }
    if (count >= last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, size_t(count));
    return {first + count, errc()};
}

}  // namespace gillcrest_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    const char* layout = format == chars_format::scientific ? "%.*e" : format == chars_format::fixed ? "%.*f" : "%.*g";
    int count = std::snprintf(first, size_t(last - first), layout, precision, value);
    return gillcrest_compat::written(first, last, count);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return to_chars(first, last, double(value), format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    return gillcrest_compat::shortestScientific(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    return gillcrest_compat::shortestScientific(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return gillcrest_compat::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return gillcrest_compat::fromChars(first, last, value);
}

}  // namespace std
#endif
