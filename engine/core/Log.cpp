/*
 * Builds each log line as one string, with the application name in front, and sends it to standard
 * error flushed. The name sits in a function-local string that SetApplicationName replaces and the
 * writers read without a lock, so it has to be set before other threads log. The remaining helpers
 * turn raw text and type information into readable parts of a message.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

std::string& Name() {
    static std::string name = "engine";
    return name;
}

// One write per message: lines written at once from two threads stay whole.
void Write(std::string_view kind, std::string_view message) {
    std::cerr << Concat(Name(), ": ", kind, message, '\n') << std::flush;
}

}  // namespace

void SetApplicationName(std::string name) { Name() = std::move(name); }

const std::string& ApplicationName() { return Name(); }

void LogMessage(std::string_view message) { Write("", message); }

void LogWarning(std::string_view message) { Write("warning: ", message); }

void LogError(std::string_view message) { Write("error: ", message); }

void ProgrammingError(std::string_view message, const char* file, int line) {
    Write(Concat("programming error at ", file, ':', line, ": "), message);
#ifndef NDEBUG
    std::abort();
#endif
}

std::string Printable(std::string_view text, std::size_t shown) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        // Going through unsigned char keeps bytes from 0x80 up from turning negative: 0xff is
        // shown as \xff, four characters that fit the buffer with their terminator.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    out += "\"";
    if (text.size() > shown) out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle hands back malloc memory, hence std::free as the deleter. When it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces: messages name the class as people know it.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
