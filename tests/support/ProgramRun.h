#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// The outcome of running a program to its end.
struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `args` (no shell), optionally feeding `input` on standard input,
// and collects its output and exit status.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "");

}  // namespace TestSupport
