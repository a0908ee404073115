// The game's number reading and writing against the C library's: parseLeadingInt against
// strtoll clamped to int, parseLeadingFloat/Double against strtof/strtod (decimal only, out
// of range clamped), formatGeneral against snprintf("%g").
#include "data/TextNumbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

[[noreturn]] void mismatch(const char* what, const std::string& input) {
    std::fprintf(stderr, "%s differs for \"%s\"\n", what, input.c_str());
    std::abort();
}

std::optional<int> referenceInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(start, &end, 10);
    if (end == start) return std::nullopt;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// What the game reads: after white space and one sign, a decimal number (or inf/nan); a hex
// prefix is a 0 followed by other text; out of range gives the largest finite value or 0.
template <class Real>
std::optional<Real> referenceReal(const std::string& text, Real (*parse)(const char*, char**)) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::string rest = text.substr(i);
    if (rest.empty() || rest[0] == '+' || rest[0] == '-' || isSpace(rest[0])) return std::nullopt;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return negative ? -Real(0) : Real(0);
    char* end = nullptr;
    errno = 0;
    Real value = parse(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nullopt;
    if (std::isinf(value) && errno == ERANGE) value = std::numeric_limits<Real>::max();
    return negative ? -value : value;
}

template <class Real>
bool sameReal(std::optional<Real> game, std::optional<Real> reference) {
    if (game.has_value() != reference.has_value()) return false;
    if (!game) return true;
    if (std::isnan(*game) || std::isnan(*reference)) return std::isnan(*game) && std::isnan(*reference);
    // Below the smallest normal value the game may read 0 where the C library keeps a
    // subnormal: both are "too small for the type".
    if (std::fabs(*reference) < std::numeric_limits<Real>::min() && *game == 0) return true;
    return *game == *reference;
}

std::string printfGeneral(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::strlen(text.c_str()));  // the C functions stop at a NUL; so does the comparison
    if (TextNumbers::parseLeadingInt(text) != referenceInt(text)) mismatch("parseLeadingInt", text);
    if (!sameReal(TextNumbers::parseLeadingFloat(text), referenceReal<float>(text, std::strtof)))
        mismatch("parseLeadingFloat", text);
    if (!sameReal(TextNumbers::parseLeadingDouble(text), referenceReal<double>(text, std::strtod)))
        mismatch("parseLeadingDouble", text);

    // The raw bytes as numbers, to reach every bit pattern, written as printf writes them.
    if (size >= sizeof(double)) {
        double number;
        std::memcpy(&number, data, sizeof number);
        if (TextNumbers::formatGeneral(number) != printfGeneral(number)) mismatch("formatGeneral(double)", text);
    }
    if (size >= sizeof(float)) {
        float number;
        std::memcpy(&number, data, sizeof number);
        if (TextNumbers::formatGeneral(number) != printfGeneral(number)) mismatch("formatGeneral(float)", text);
    }
    return 0;
}
