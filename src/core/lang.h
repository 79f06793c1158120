#pragma once
// The four practice and interface languages.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

enum class Lang : std::uint8_t { ug, ar, tr, en };

inline constexpr std::array<Lang, 4> ALL_LANGS{Lang::ug, Lang::ar, Lang::tr, Lang::en};

constexpr std::string_view langCode(Lang lang) {
    constexpr std::array<std::string_view, 4> codes{"ug", "ar", "tr", "en"};
    return codes[static_cast<std::size_t>(lang)];
}

constexpr std::optional<Lang> parseLang(std::string_view code) {
    for (Lang lang : ALL_LANGS) {
        if (langCode(lang) == code) return lang;
    }
    return std::nullopt;
}

constexpr std::size_t langIndex(Lang lang) {
    return static_cast<std::size_t>(lang);
}

// Uyghur and Arabic are written right to left.
constexpr bool isRtl(Lang lang) {
    return lang == Lang::ug || lang == Lang::ar;
}

}  // namespace zv
