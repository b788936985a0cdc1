#pragma once

#include <filesystem>
#include <string>

// The state tool, built beside the game the integration tests run.
inline std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}
