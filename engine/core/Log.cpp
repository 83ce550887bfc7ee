#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <typeinfo>

namespace engine {

void LogWarning(std::string_view message) { std::cerr << "snailbrain: warning: " << message << '\n'; }

void LogError(std::string_view message) { std::cerr << "snailbrain: error: " << message << '\n'; }

void ProgrammingError(std::string_view message, const char* file, int line) {
    std::cerr << "snailbrain: programming error at " << file << ':' << line << ": " << message << std::endl;
#ifndef NDEBUG
    std::abort();
#endif
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces: messages name the class as people know it.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
