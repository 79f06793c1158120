#pragma once
// UTF-8 / UTF-32 conversions. Text is UTF-8 at the edges (JSON, the shell) and
// UTF-32 inside the engine, where one character is one code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace zv::text {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

// Decodes UTF-8; every malformed sequence becomes U+FFFD.
std::u32string toU32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);
std::string toUtf8(char32_t c);

bool isValidUtf8(std::string_view utf8);

// Number of code points in well-formed UTF-8 (continuation bytes are not counted).
std::size_t codePointCount(std::string_view utf8);

// Decodes at most `max` leading code points into `out` without allocating; returns how many
// were written, or max + 1 when the text holds more than `max`.
std::size_t decodeShort(std::string_view utf8, char32_t* out, std::size_t max);

}  // namespace zv::text
