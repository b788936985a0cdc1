#pragma once

#include <filesystem>
#include <string>

// An input script line pressing the control `name` at `at` seconds, ending its line.
inline std::string Press(double at, const std::string& name) {
    return std::to_string(at) + " press " + name + "\n";
}

// The state tool, built beside the game the integration tests run.
inline std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}
