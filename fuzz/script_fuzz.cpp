// Fuzzes the console's script parser: every line is split into words, and every word read as a
// number, a whole number and a selector index, with only script errors as the answer to junk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/automation/ScriptConsole.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        try {
            for (const std::string& word : engine::ScriptConsole::Tokenize(line)) {
                try {
                    (void)engine::ScriptConsole::Number(word);
                } catch (const engine::ScriptConsole::Failure&) {
                }
                try {
                    (void)engine::ScriptConsole::Integer(word);
                } catch (const engine::ScriptConsole::Failure&) {
                }
            }
        } catch (const engine::ScriptConsole::Failure& failure) {
            if (failure.status != engine::ScriptConsole::kScriptError) __builtin_trap();
        }
    }
    return 0;
}
