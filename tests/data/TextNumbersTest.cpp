// Numbers are written exactly as printf("%g") writes them, and read as strtod reads them,
// whatever the value.
#include "data/TextNumbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// The reference for the writer: "%g" keeps six significant digits. Its longest results, such as
// -1.79769e+308 with 13 characters, fit the buffer easily.
std::string printfGeneral(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

TEST(TextNumbersTest, FloatsAndDoublesAreWrittenAsPrintfWritesThem) {
    // Many of these sit where "%g" changes form. It uses an exponent below 0.0001 and from 1000000
    // up, and 999999.5 crosses over by rounding, giving 1e+06.
    std::vector<float> floats = {0.0f, -0.0f, 0.5f, 12.0f, 1234567.0f, 0.00001f, 0.0001f, 100000.0f, 999999.0f,
                                 999999.5f, 1e6f, 0.1f, 1.0f / 3.0f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -2.5e-7f,
                                 INFINITY, -INFINITY, NAN, 4999.75f, 123456.0f, 1e-38f, 3.4e38f};
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns reach the whole range of floats, including denormals, infinities and
        // NaN. memcpy is the defined way to read the bits as a float.
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        floats.push_back(value);
        floats.push_back(static_cast<float>(random() % 2000000) / 4.0f);  // the game's usual values
    }
    for (float value : floats) ASSERT_EQ(TextNumbers::formatGeneral(value), printfGeneral(value)) << value;

    std::vector<double> doubles = {0.0, 2.5, 1e100, 1e-300, DBL_MAX, DBL_MIN, 5e-324, 0.1, 1e15, 123456.5};
    for (int i = 0; i < 200000; ++i) {
        // The generator yields 32 bits at a time, so a double needs two draws.
        std::uint64_t bits = (static_cast<std::uint64_t>(random()) << 32) | random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        doubles.push_back(value);
        doubles.push_back(static_cast<double>(random() % 100000) / 8.0);
    }
    for (double value : doubles) ASSERT_EQ(TextNumbers::formatGeneral(value), printfGeneral(value)) << value;
}

// Plain decimals take a short path of their own; it must round as the full reader does.
TEST(TextNumbersTest, DecimalsReadAsStrtodReadsThem) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, and 9007199254740993 is
    // 2^53 + 1, the same for a double. "1.5e" has no exponent digits and must read as 1.5.
    std::vector<std::string> texts = {"0", "-0", "0.5", "1234.75", ".25", "7.", "16777216", "16777217",
                                      "9007199254740993", "0.1", "3.4028235e38", "1.5e", "00012.5000"};
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        std::string digits = std::to_string(random() % 100000000000000000ull);
        // The point may land before the first digit or after the last. With up to 17 digits, some
        // numbers exceed what a double holds exactly.
        digits.insert(random() % (digits.size() + 1), ".");
        texts.push_back(digits);
    }
    for (const std::string& text : texts) {
        // Floats are compared with strtof, not with a narrowed strtod: rounding first to double
        // and then to float can differ from rounding once.
        ASSERT_EQ(TextNumbers::parseLeadingFloat(text), std::strtof(text.c_str(), nullptr)) << text;
        ASSERT_EQ(TextNumbers::parseLeadingDouble(text), std::strtod(text.c_str(), nullptr)) << text;
    }
}

}  // namespace
