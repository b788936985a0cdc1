#include "utils/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Zelkor::Utils {

namespace {

// Lays out the shortest digits of a finite value. `scientific` holds the value written by
// std::to_chars in shortest scientific form ("-1.25e+03"); `roundTripDigits` is the digit
// count beyond which fixed notation is no longer used (17 for double, 9 for float).
std::string Layout(std::string_view scientific, int roundTripDigits) {
    std::string out;
    std::size_t pos = 0;
    if (scientific[pos] == '-') {
        out.push_back('-');
        ++pos;
    }
    std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    }
    int exponent = 0;
    std::string_view expText = scientific.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") {
        out.push_back('0');
        return out;
    }

    const int count = static_cast<int>(digits.size());
    // The decimal point sits `scale` digits from the left: value = 0.digits x 10^scale.
    const int scale = exponent + 1;
    if (scale > std::max(count, roundTripDigits) || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        const int e = scale - 1;
        out.push_back('E');
        out.push_back(e < 0 ? '-' : '+');
        std::string expDigits = std::to_string(std::abs(e));
        if (expDigits.size() < 2) expDigits.insert(0, "0");
        out += expDigits;
        return out;
    }
    if (scale > 0) {
        if (count <= scale) {
            out += digits;
            out.append(static_cast<std::size_t>(scale - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(scale));
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    }
    return out;
}

template <class T>
std::string Format(T value, int roundTripDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Layout(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                  roundTripDigits);
}

}  // namespace

std::string NumberText::General(double value) {
    return Format(value, 17);
}

std::string NumberText::General(float value) {
    return Format(value, 9);
}

}  // namespace Zelkor::Utils
