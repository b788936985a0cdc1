#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

// The program: reads the command line and settings, prepares the data directory and the
// random source, builds the runtime with the game's content, runs it in a front end and
// reports. Returns the exit status: 0 done, 1 fatal failure, 2 bad arguments.
class Application {
public:
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace App
