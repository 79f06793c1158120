// The string tables against the sources that use them: the four tables hold the same keys, each
// with a text; every key the views and the core name stands in the tables (a missing key shows
// on screen as the key itself); every key of the tables is used somewhere, by name or built
// from one of the code's own lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "content/lessons.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "keyboard/keyboard_words.h"
#include "look/themes.h"
#include "progress/achievements.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string_view areaOf(std::string_view key) {
    return key.substr(0, key.find('.'));
}

// The dotted literals of the sources ("stats.wpm", "lang.", "ach.%1.name"), split into names
// used as they stand and the stems keys are built from: a literal that ends in a dot, holds a
// placeholder, or has something added to it ("lessons.stage" + n).
struct Literals {
    std::map<std::string, std::set<std::string>> keys;  // literal -> files naming it
    std::set<std::string> stems;
};

Literals literalsIn(const fs::path& src, const std::set<std::string>& extensions) {
    static const std::regex literal(
        R"re("([a-z][A-Za-z0-9_]*(?:\.[A-Za-z0-9_%]*)+)"(\s*\)?\s*\+)?)re");
    const fs::path tables = src / "i18n" / "strings.cpp";
    Literals found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!extensions.contains(entry.path().extension().string())) continue;
        if (fs::equivalent(entry.path(), tables)) continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            const std::string value = (*it)[1].str();
            if (value.ends_with('.') || value.find('%') != std::string::npos || (*it)[2].matched) {
                found.stems.insert(value);
            } else {
                found.keys[value].insert(entry.path().filename().string());
            }
        }
    }
    return found;
}

fs::path sourceDir() {
    return fs::path(ZV_SOURCE_DIR) / "src";
}

const Literals& cppLiterals() {
    static const Literals found = literalsIn(sourceDir(), {".cpp", ".h"});
    return found;
}
const Literals& qmlLiterals() {
    static const Literals found = literalsIn(sourceDir() / "qml", {".qml", ".js"});
    return found;
}

std::set<std::string> tableKeys() {
    std::set<std::string> keys;
    for (Lang lang : ALL_LANGS) {
        for (const StringEntry& e : stringTable(lang)) keys.emplace(e.key);
    }
    return keys;
}

std::set<std::string> tableAreas() {
    std::set<std::string> areas;
    for (const std::string& key : tableKeys()) areas.emplace(areaOf(key));
    return areas;
}

// Keys the code builds from its own lists, family by family, with the stems a source must
// hold for the family to be built at all.
struct Family {
    std::string name;
    std::set<std::string> stems;  // any one of them
    std::vector<std::string> keys;
};

// The practice modes the engine runs; a mode's label is "modes." + its name.
const std::vector<std::string_view> PRACTICE_MODES{"free",  "lesson", "test",    "weak",
                                                   "pairs", "custom", "adaptive"};

std::vector<Family> composedFamilies() {
    std::vector<Family> families;
    Family langs{"language names", {"lang."}, {}};
    for (Lang lang : ALL_LANGS) langs.keys.push_back("lang." + std::string(langCode(lang)));
    families.push_back(langs);

    Family modes{"practice modes", {"modes."}, {}};
    for (std::string_view mode : PRACTICE_MODES) modes.keys.push_back("modes." + std::string(mode));
    families.push_back(modes);

    Family awards{"achievements", {"ach.", "ach.%1.name", "ach.%1.desc"}, {}};
    for (const Achievement& a : ACH) {
        awards.keys.push_back("ach." + std::string(a.id) + ".name");
        awards.keys.push_back("ach." + std::string(a.id) + ".desc");
    }
    families.push_back(awards);

    Family stages{"lesson stages", {"lessons.stage"}, {}};
    std::set<int> seen;
    for (Lang lang : ALL_LANGS) {
        for (const Lesson& l : LESSONS(lang)) {
            if (seen.insert(l.stage).second)
                stages.keys.push_back("lessons.stage" + std::to_string(l.stage));
        }
    }
    families.push_back(stages);

    Family themes{"themes", {"theme."}, {}};
    for (std::string_view theme : THEMES) themes.keys.push_back("theme." + std::string(theme));
    families.push_back(themes);

    Family fingers{"finger names", {"a11y.finger."}, {}};
    for (std::string_view id : FINGER_IDS) fingers.keys.push_back("a11y.finger." + std::string(id));
    families.push_back(fingers);

    return families;
}

// The plural categories the interface languages give for counts a view shows.
std::set<std::string> pluralCategories() {
    std::set<std::string> categories;
    for (Lang lang : ALL_LANGS) {
        for (int tenths = 0; tenths <= 2000; ++tenths)
            categories.insert(pluralCategory(lang, tenths / 10.0));
    }
    return categories;
}

bool usedByName(const std::string& key) {
    return cppLiterals().keys.contains(key) || qmlLiterals().keys.contains(key);
}

bool hasStem(const std::string& stem) {
    return cppLiterals().stems.contains(stem) || qmlLiterals().stems.contains(stem);
}

// Kept in the tables although no view shows them yet. Remove a key from here once a view uses
// it, or drop it from the tables.
const std::set<std::string> NOT_SHOWN_YET{"progress.minutes", "ach.unlocked", "time.sec"};

// --- The tables among themselves --------------------------------------------------------------

// The bridge walks one table and finds the others' texts by position.
TEST(StringTables, HoldTheSameKeysInTheSameOrderEachWithAText) {
    const auto en = stringTable(Lang::en);
    std::set<std::string_view> unique;
    for (const StringEntry& e : en) EXPECT_TRUE(unique.insert(e.key).second) << "twice: " << e.key;
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const auto table = stringTable(lang);
        ASSERT_EQ(table.size(), en.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].key, en[i].key) << "position " << i;
            EXPECT_FALSE(table[i].text.empty()) << table[i].key;
            EXPECT_EQ(strings().find(lang, en[i].key), table[i].text) << en[i].key;
        }
    }
}

TEST(StringTables, EachAreaStandsTogether) {
    std::vector<std::string_view> order;
    for (const StringEntry& e : stringTable(Lang::en)) {
        if (order.empty() || order.back() != areaOf(e.key)) order.push_back(areaOf(e.key));
    }
    std::set<std::string_view> areas(order.begin(), order.end());
    EXPECT_EQ(areas.size(), order.size()) << "an area's keys are split by another area's";
}

// --- The sources against the tables -----------------------------------------------------------

void expectInEveryTable(const std::string& key, const std::string& where) {
    for (Lang lang : ALL_LANGS) {
        EXPECT_TRUE(strings().find(lang, key).has_value())
            << key << " (" << where << ") is missing from the " << langCode(lang) << " table";
    }
}

TEST(StringKeysUsed, EveryKeyInTheViewsAndTheCoreIsInTheTables) {
    ASSERT_GT(qmlLiterals().keys.size(), 20u) << "the scan found the views";
    // In QML every dotted lower-case literal is a string key.
    for (const auto& [key, files] : qmlLiterals().keys)
        expectInEveryTable(key, "used in " + *files.begin());
    // In C++ dotted literals also name files and the application id; those in a table's area
    // are keys ("toast.saveFailed", "time.min").
    const auto areas = tableAreas();
    std::size_t inAreas = 0;
    for (const auto& [key, files] : cppLiterals().keys) {
        if (!areas.contains(std::string(areaOf(key)))) continue;
        ++inAreas;
        expectInEveryTable(key, "used in " + *files.begin());
    }
    EXPECT_GT(inAreas, 5u) << "the scan found the core's keys";
}

TEST(StringKeysUsed, KeysBuiltFromTheCodesListsAreInTheTables) {
    for (const Family& family : composedFamilies()) {
        SCOPED_TRACE(family.name);
        ASSERT_FALSE(family.keys.empty());
        EXPECT_TRUE(std::any_of(family.stems.begin(), family.stems.end(), hasStem))
            << "no source builds these keys any more";
        for (const std::string& key : family.keys) expectInEveryTable(key, family.name);
    }
    // Each listed mode is one the core names.
    std::string core;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir())) {
        if (entry.path().extension() == ".cpp") core += readFile(entry.path());
    }
    for (std::string_view mode : PRACTICE_MODES) {
        EXPECT_NE(core.find('"' + std::string(mode) + '"'), std::string::npos) << mode;
    }
}

TEST(StringKeysUsed, EveryKeyOfTheTablesIsUsed) {
    std::set<std::string> composed;
    for (const Family& family : composedFamilies())
        composed.insert(family.keys.begin(), family.keys.end());
    const auto categories = pluralCategories();
    const auto keys = tableKeys();
    for (const std::string& key : keys) {
        bool used = usedByName(key) || composed.contains(key);
        // A plural form "time.min.few" is used wherever its unit "time.min" is, when a language
        // gives that category.
        const std::size_t dot = key.rfind('.');
        const std::string unit = key.substr(0, dot), category = key.substr(dot + 1);
        if (!used && keys.contains(unit) && categories.contains(category)) used = usedByName(unit);
        if (NOT_SHOWN_YET.contains(key)) {
            EXPECT_FALSE(used) << key << " is used now: take it off NOT_SHOWN_YET";
        } else {
            EXPECT_TRUE(used) << key << " stands in the tables, but no source uses it";
        }
    }
    for (const std::string& key : NOT_SHOWN_YET) EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
}  // namespace zv
