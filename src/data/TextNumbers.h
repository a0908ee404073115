#pragma once
// Numbers in the game's texts (the store's snapshot, settings keys, saved meal lists): one
// reader and one writer for all of them, so every text spells a number the same way.
#include <optional>
#include <string>
#include <string_view>

namespace TextNumbers {

// Leading white space, an optional sign and the decimal digits that follow; reading stops at
// the first other character. A value beyond the int range is clamped. Nothing without digits.
std::optional<int> parseLeadingInt(std::string_view text);

// Leading white space, an optional sign, then a decimal number in fixed or exponent notation
// (or inf/nan). A value beyond the type's range is clamped to its largest finite value,
// one too small for it becomes 0. Nothing when no number starts the text.
std::optional<float> parseLeadingFloat(std::string_view text);
std::optional<double> parseLeadingDouble(std::string_view text);

// Six significant digits in the printf "%g" style: 0.5 -> "0.5", 12 -> "12",
// 1234567 -> "1.23457e+06", 0.00001 -> "1e-05". A float is written as the double it
// converts to, exactly as printf("%g") writes a float argument.
std::string formatGeneral(float value);
std::string formatGeneral(double value);
void appendGeneral(std::string& out, float value);
void appendGeneral(std::string& out, double value);

// Fixed notation with two decimals, as printf("%.2f"): 140.25 -> "140.25", 0 -> "0.00".
std::string formatTwoDecimals(double value);

}  // namespace TextNumbers
