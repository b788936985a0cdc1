/*
 * Passes the arguments after the program name to Application::Main and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return App::Application::Main(args, std::cout, std::cerr);
}
