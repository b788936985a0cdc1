/*
 * Passes the arguments after the program name and the standard streams to StateTool, whose result
 * is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "state/StateTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Zelkor::State::StateTool::Main(args, std::cin, std::cout, std::cerr);
}
