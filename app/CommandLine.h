// The snailbrain command line: GNU-style options read into what the program should do, without
// printing or exiting, so that main decides how to answer and the tests can read every case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace command_line {

// The options as --help shows them.
extern const char* const kUsage;

struct Options {
    engine::RuntimeOptions runtime;
    std::optional<float> screenshotSeconds;
    std::string screenshotFile;
    std::optional<std::string> script;  // "-": standard input
};

struct Parsed {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    std::string error;  // with Action::Error: what is wrong, naming the option and what it needs
};

// args without the program name; what they leave alone keeps its value in defaults. "--opt=value"
// and "--opt value" are the same; "--" ends the options.
Parsed Parse(const std::vector<std::string>& args, const engine::RuntimeOptions& defaults = {});

}  // namespace command_line
