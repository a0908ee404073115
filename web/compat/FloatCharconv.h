#pragma once
// The floating-point std::to_chars and std::from_chars that the libc++ of Debian's emscripten
// (3.1.6) lacks, for the three forms the game uses: general with a precision, shortest
// scientific, and general parsing. The browser build includes this header in front of every
// file; with a complete library (the desktop's) it adds nothing to std, and its functions
// are checked there against the library's own.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <system_error>

namespace gillcrest_compat {

template <class Real>
Real parse(const char* text) {
    if constexpr (sizeof(Real) == sizeof(float)) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number (or inf/nan) at the start of [first, last), as from_chars
// reads it: no leading space or '+', no hexadecimal.
inline std::size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    for (const char* word : {"infinity", "inf", "nan"}) {
        std::size_t n = std::strlen(word);
        if (std::size_t(last - p) >= n && strncasecmp(p, word, n) == 0) return std::size_t(p + n - first);
    }
    const char* digits = p;
    while (p < last && isDigit(*p)) ++p;
    bool whole = p > digits;
    if (p < last && *p == '.') ++p;
    const char* fraction = p;
    while (p < last && isDigit(*p)) ++p;
    if (!whole && p == fraction) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < last && (*e == '+' || *e == '-')) ++e;
        if (e < last && isDigit(*e)) {
            while (e < last && isDigit(*e)) ++e;
            p = e;
        }
    }
    return std::size_t(p - first);
}

template <class Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value) {
    std::size_t length = numberLength(first, last);
    char text[401];
    if (length == 0 || length >= sizeof text) return {first, std::errc::invalid_argument};
    std::memcpy(text, first, length);
    text[length] = '\0';
    errno = 0;
    Real parsed = parse<Real>(text);
    if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc()};
}

inline std::to_chars_result copyOut(char* first, char* last, const char* text, int count) {
    if (count < 0 || count > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, std::size_t(count));
    return {first + count, std::errc()};
}

// printf's "%.*g" (or %e, %f) of the value.
inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
    const char* layout = format == std::chars_format::scientific ? "%.*e"
                         : format == std::chars_format::fixed    ? "%.*f"
                                                                 : "%.*g";
    char text[400];
    int count = std::snprintf(text, sizeof text, layout, precision, value);
    return copyOut(first, last, text, count);
}

// The shortest scientific form that reads back as the same value of its type.
template <class Real>
std::to_chars_result toShortestScientific(char* first, char* last, Real value) {
    char text[64];
    int count = 0;
    for (int digits = 0; digits <= 17; ++digits) {
        count = std::snprintf(text, sizeof text, "%.*e", digits, double(value));
        if (parse<Real>(text) == value || value != value) break;
    }
    return copyOut(first, last, text, count);
}

}  // namespace gillcrest_compat

#if !defined(__cpp_lib_to_chars)
namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return gillcrest_compat::toChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return gillcrest_compat::toChars(first, last, double(value), format, precision);
}
// The shortest form, in the scientific layout: the one the game asks for.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    return gillcrest_compat::toShortestScientific(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    return gillcrest_compat::toShortestScientific(first, last, value);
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
