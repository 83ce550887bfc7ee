#include "catalogue/Level.h"

#include <charconv>
#include <cstdint>

namespace {

// The white space a decimal number may carry around it: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> ParseLevelNumber(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; the digits must follow the one sign directly.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;

    // Read the magnitude wide enough to hold -2147483648 before the sign is applied.
    std::uint64_t magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    if (error != std::errc{} || stop != end) return std::nullopt;

    constexpr std::uint64_t largestPositive = 2147483647u;
    if (magnitude > largestPositive + (negative ? 1u : 0u)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<int>(negative ? -value : value);
}
