// The browser build's stand-ins for floating-point charconv, checked against the desktop
// library's own: the snapshot's numbers must read and write alike in both builds.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "compat/FloatCharconv.h"

namespace {

// With no precision given, to_chars writes the fewest digits that read back as the same value. It
// adds no terminating zero, so the string is cut at result.ptr.
template <class Real>
std::string libraryShortest(Real value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return std::string(text, result.ptr);
}

template <class Real>
std::string standInShortest(Real value) {
    char text[64];
    auto result = gillcrest_compat::toShortestScientific(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Six significant digits in the manner of printf's %g: 123456 stays as it is, while 1234567
// becomes 1.23457e+06.
std::string libraryGeneral6(double value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

std::string standInGeneral6(double value) {
    char text[64];
    auto result = gillcrest_compat::toChars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

const double kInfinity = std::numeric_limits<double>::infinity();

TEST(FloatCharconv, WritesWhatTheLibraryWrites) {
    for (double value : {0.0, -0.0, 1.0, -2.5, 0.1, 1e5, 123456.0, 1234567.0, 1e-5, 3.14159265358979, 1e300,
                         5e-324, 2.2250738585072014e-308, 0.30000000000000004, kInfinity, -kInfinity,
                         std::nan("")}) {
        // Comparing text rather than numbers also tells -0.0 from 0.0 and lets NaN be checked.
        EXPECT_EQ(standInShortest(value), libraryShortest(value)) << value;
        EXPECT_EQ(standInGeneral6(value), libraryGeneral6(value)) << value;
        // A float has its own shortest form: 0.1 as a float is 1e-01, though widened to double it
        // would need many more digits.
        EXPECT_EQ(standInShortest(float(value)), libraryShortest(float(value))) << value;
    }
}

TEST(FloatCharconv, ReadsWhatTheLibraryReadsAndStopsWhereItStops) {
    for (std::string text : {"1.5", "-2e3", "0.1", "5.", ".5", ".", "1e", "1e+", "1e-3x", "0x10", "+1", " 1", "-",
                             "abc", "inf", "-Infinity", "nan", "1e400", "1e-400", "123456789012345678901234567890",
                             "3.4028235e38", "3.5e38"}) {
        const char* first = text.data();
        const char* last = first + text.size();
        double libraryValue = -7, standInValue = -7;
        auto library = std::from_chars(first, last, libraryValue);
        auto standIn = gillcrest_compat::fromChars(first, last, standInValue);
        EXPECT_EQ(standIn.ec, library.ec) << text;
        // The stopping point counts as well: "1e+" is read as 1 and stops at offset 1, "1e-3x"
        // stops at 4, and "+1" fails at 0.
        EXPECT_EQ(standIn.ptr - first, library.ptr - first) << text;
        // Values are compared only after a successful read, and NaN is left out because it never
        // equals itself.
        if (library.ec == std::errc() && !std::isnan(libraryValue)) {
            EXPECT_EQ(standInValue, libraryValue) << text;
        }

        float libraryFloat = -7, standInFloat = -7;
        // Read again as float because the limits differ: "3.5e38" fits a double but is out of
        // range for a float.
        auto libraryF = std::from_chars(first, last, libraryFloat);
        auto standInF = gillcrest_compat::fromChars(first, last, standInFloat);
        EXPECT_EQ(standInF.ec, libraryF.ec) << text << " as float";
        if (libraryF.ec == std::errc() && !std::isnan(libraryFloat)) {
            EXPECT_EQ(standInFloat, libraryFloat) << text;
        }
    }
}

}  // namespace
