// Every string key the views and the core use must stand in the tables: a key that is missing
// shows on screen as the key itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "i18n/strings.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys in the source files under `folder` with the given extension, found by `pattern`'s first
// group, with the file they stand in.
std::set<std::pair<std::string, std::string>> keysIn(const fs::path& folder, const std::string& ext,
                                                     const std::regex& pattern) {
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ext) continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            found.emplace((*it)[1].str(), entry.path().filename().string());
        }
    }
    return found;
}

TEST(StringKeysUsed, EveryKeyInTheViewsAndTheCoreIsInTheTables) {
    const fs::path src = fs::path(ZV_SOURCE_DIR) / "src";
    // In QML every dotted lower-case literal is a string key ("stats.wpm", "nav.back").
    const auto qml = keysIn(src / "qml", ".qml", std::regex(R"re("([a-z][A-Za-z0-9]*(?:\.[A-Za-z0-9_]+)+)")re"));
    // In C++, the keys handed to t().
    const auto cpp = keysIn(src, ".cpp", std::regex(R"re(\bt\([^,()]+,\s*"([a-z][A-Za-z0-9_.]+)")re"));
    ASSERT_GT(qml.size(), 20u) << "the scan found the views";
    ASSERT_FALSE(cpp.empty());

    for (const auto* used : {&qml, &cpp}) {
        for (const auto& [key, file] : *used) {
            for (Lang lang : ALL_LANGS) {
                EXPECT_TRUE(strings().find(lang, key).has_value())
                    << key << " (used in " << file << ") is missing from the " << langCode(lang)
                    << " table";
            }
        }
    }
}

}  // namespace
}  // namespace zv
