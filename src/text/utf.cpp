/*
 * Converts between UTF-8 and UTF-32 and checks or counts UTF-8. Decoding, validation and the
 * bounded decode share decodeOne, so they agree on what is malformed; both toUtf8 overloads go
 * through appendUtf8. Bad input never stops a conversion: it becomes REPLACEMENT, and only
 * isValidUtf8 reports it.
 */
#include "text/utf.h"

namespace zv::text {
namespace {

// Decodes one code point starting at utf8[pos]; advances pos. Returns REPLACEMENT for a
// malformed, overlong or surrogate sequence and skips just its first byte.
char32_t decodeOne(std::string_view utf8, std::size_t& pos, bool& ok) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char lead = byte(pos);
    ok = true;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        // A stray continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above.
        ok = false;
        ++pos;
        return REPLACEMENT;
    }
    // The last byte needed is at pos + extra. Text ending in E2 82 lacks one, so E2 gives one
    // REPLACEMENT and 82, read next as a lead, gives another.
    if (pos + extra >= utf8.size()) {
        ok = false;
        ++pos;
        return REPLACEMENT;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char c = byte(pos + k);
        if ((c & 0xC0) != 0x80) {
            ok = false;
            ++pos;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // `min` catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 a two-byte sequence must
    // reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ok = false;
        ++pos;
        return REPLACEMENT;
    }
    pos += extra + 1;
    return cp;
}

}  // namespace

std::u32string toU32(std::string_view utf8) {
    std::u32string out;
    // Each code point uses up at least one byte, so this is enough for any input.
    out.reserve(utf8.size());
    bool ok = true;
    for (std::size_t pos = 0; pos < utf8.size();) out.push_back(decodeOne(utf8, pos, ok));
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Keeps the output well formed whatever the caller passes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::string toUtf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

bool isValidUtf8(std::string_view utf8) {
    bool ok = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        decodeOne(utf8, pos, ok);
        // The flag decides, not the returned character, because a correctly encoded U+FFFD is
        // valid text. decodeOne resets it on every call, so it is tested each time.
        if (!ok) return false;
    }
    return true;
}

std::size_t codePointCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::size_t decodeShort(std::string_view utf8, char32_t* out, std::size_t max) {
    std::size_t n = 0;
    bool ok = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = decodeOne(utf8, pos, ok);
        // Tested only once a further code point exists, so text of exactly `max` returns `max`; on
        // overflow the first `max` are already in `out`.
        if (n == max) return max + 1;
        out[n++] = c;
    }
    return n;
}

}  // namespace zv::text
