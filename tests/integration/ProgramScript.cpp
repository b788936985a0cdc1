/*
 * Turns test steps into script lines, and the program's files and output back into values a test
 * can check. Saves are written and read by running the state tool as a process of its own, so the
 * tests need no knowledge of the save's format. Events and warnings are both read line by line and
 * then filtered, by exact name for events and by contained text for warnings.
 */
#include "ProgramScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

std::string Press(double at, const std::string& name) {
    // to_string writes six decimals: 1.5 and "PlayButton" give "1.500000 press PlayButton".
    return std::to_string(at) + " press " + name + "\n";
}

std::string Open(double at, const std::string& menu) {
    return std::to_string(at) + " open " + menu + "\n";
}

std::string Escape(double at) {
    return std::to_string(at) + " key escape\n";
}

std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}

void WriteState(const std::filesystem::path& file, const std::string& record) {
    std::filesystem::create_directories(file.parent_path());
    ProgramResult written = RunProgram(StateTool(), {"write", file.string()}, record);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_EQ(written.exitCode, 0) << written.err;
}

nlohmann::json ShowState(const std::filesystem::path& file) {
    ProgramResult shown = RunProgram(StateTool(), {"show", file.string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // The output is parsed only after a success, so a failed tool run gives one failed check and
    // an empty object, not an exception.
    return shown.exitCode == 0 ? nlohmann::json::parse(shown.out) : nlohmann::json::object();
}

nlohmann::json SummaryLine(const ProgramResult& run) {
    // Without a newline, find returns npos and the whole output is parsed; empty output makes the
    // parse throw.
    return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
}

std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    // A missing file yields no lines and so no events, while a line that is not valid JSON, even a
    // blank one, throws.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file, const std::string& name) {
    return Named(ReadEvents(file), name);
}

std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& events,
                                  const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& event : events) {
        if (event.value("event", "") == name) found.push_back(event);
    }
    return found;
}

std::vector<std::string> Warnings(const std::string& err, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        // The tag must open the line; an empty `text` matches every warning.
        if (line.starts_with("[warning]") && line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
