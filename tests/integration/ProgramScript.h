#pragma once

// Helpers for driving the real program and its state tool from the integration tests:
// input script lines, the save written and shown with the state tool, the summary line
// of a run, the analytics events it wrote and the warnings on its standard error.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

// An input script line pressing the control `name` at `at` seconds, ending its line.
std::string Press(double at, const std::string& name);
// An input script line opening the menu or popup `menu` at `at` seconds, as a link would.
std::string Open(double at, const std::string& menu);
// An input script line pressing the escape key at `at` seconds.
std::string Escape(double at);

// The state tool, built beside the game the integration tests run.
std::string StateTool();
// Writes the state record (JSON text) to `file` with the state tool, making its folder;
// a refused record fails the test.
void WriteState(const std::filesystem::path& file, const std::string& record);
// The state `file` holds, as the state tool shows it; an empty object (and a failed
// test) when it cannot be shown.
nlohmann::json ShowState(const std::filesystem::path& file);

// The summary a run prints as the first line of its standard output.
nlohmann::json SummaryLine(const TestSupport::ProgramResult& run);
// Every event of a file written with --events-out, one JSON object a line, in order.
std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file);
// Those of the file's events called `name`.
std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file, const std::string& name);
// Those of `events` called `name`.
std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& events,
                                  const std::string& name);
// The "[warning]" lines of the standard error `err` that mention `text`.
std::vector<std::string> Warnings(const std::string& err, const std::string& text);
// The whole content of the file at `path` (empty when there is none).
std::string ReadBytes(const std::filesystem::path& path);
