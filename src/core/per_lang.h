#pragma once
// A table made per language the first time that language asks for it: a learner practises one or
// two of the four, and each table is built from a corpus that holds hundreds of kilobytes.

#include <array>
#include <mutex>
#include <optional>
#include <utility>

#include "core/lang.h"

namespace zv {

// One store per call site: `Make` is the site's own lambda type. Safe from any thread.
template <class Make>
const auto& perLang(Lang lang, Make make) {
    using Table = decltype(make(lang));
    static std::array<std::once_flag, ALL_LANGS.size()> made;
    static std::array<std::optional<Table>, ALL_LANGS.size()> tables;
    const std::size_t i = langIndex(lang);
    std::call_once(made[i], [&] { tables[i].emplace(make(lang)); });
    return *tables[i];
}

}  // namespace zv
