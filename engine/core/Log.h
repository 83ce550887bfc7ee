#pragma once
// Three kinds of failure: a programming error asserts with a message (ENGINE_ASSERT), misuse is
// logged and answered with a safe value (LogWarning), a broken file is an error value for the caller.
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Every message begins with the application's name ("name: warning: ..."), which the runtime sets
// from its options before anything else runs; "engine" until then.
void SetApplicationName(std::string name);
const std::string& ApplicationName();

// A message for the person running the program, as it stands: "name: message".
void LogMessage(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
// Prints the message and aborts in debug builds; logs it in release builds.
void ProgrammingError(std::string_view message, const char* file, int line);

// Text as it can be shown on a terminal: printable ASCII kept, everything else escaped, quoted, and
// cut after `shown` characters.
std::string Printable(std::string_view text, std::size_t shown = 80);

// The demangled name of a type, for messages ("LevelsController").
std::string TypeName(const std::type_info& type);

template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace engine

#define ENGINE_ASSERT(cond, ...)                                                                    \
    do {                                                                                            \
        if (!(cond)) ::engine::ProgrammingError(::engine::Concat(__VA_ARGS__), __FILE__, __LINE__); \
    } while (0)
