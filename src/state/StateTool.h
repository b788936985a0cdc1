#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Zelkor::State {

// The `mirkzal-state` command: looks at and writes state files.
//
//   show FILE    prints the record in FILE as JSON (see GameStateJson)
//   write FILE   reads a JSON object from `in` and replaces FILE with its record, in one
//                atomic step; fields left out keep the defaults of a new record
//
// Returns the exit status: 0 done; 2 bad arguments or bad input (the message names
// it, and FILE is left as it was); 1 a file that cannot be read, decoded or written
// (the message carries the failure's text).
class StateTool {
public:
    static int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);
};

}  // namespace Zelkor::State
