#pragma once

#include <string>

namespace Zelkor::Utils {

// Number texts in the general decimal form, independent of the device's culture: the
// shortest digits that read back to the same value, written in fixed notation unless the
// decimal exponent is too large or too small, then as d.dddE+XX. This is the text every
// number gets when it is turned into text (values of JSON documents, log lines, labels).
class NumberText {
public:
    // 2.0 gives "2", 2.5 gives "2.5", 1e-5 gives "1E-05", 1e20 gives "1E+20"; NaN gives
    // "NaN", infinities give "Infinity" and "-Infinity"; negative zero gives "-0".
    static std::string General(double value);
    // The same with single precision: only as many digits as a float needs (0.1f gives "0.1").
    static std::string General(float value);
};

}  // namespace Zelkor::Utils
