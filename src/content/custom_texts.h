#pragma once
// The learner's own texts: saved with the white-space clean-up and the language detected once,
// listed, practised in their stored language and deleted. At save time letters in Arabic
// presentation forms are folded to their base letters and invisible format characters (bidi
// controls, zero-width characters, tatweel) are removed, since no key types them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/observers.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"

namespace zv {

// Every run of Unicode white space becomes one space; both ends trimmed.
std::string collapseWhiteSpace(std::string_view text);
// Presentation forms to base letters (NFKC on those alone), format characters and tatweel out.
std::string foldForTyping(std::string_view text);
// Length in UTF-16 code units.
std::size_t utf16Length(std::string_view text);

class CustomTexts {
public:
    static constexpr std::size_t MAX_TEXTS = 10;
    static constexpr std::size_t MIN_CHARS = 40;

    enum class Saved { ok, tooShort, full };

    struct Entry {
        std::string name;
        std::string lang;
        std::string text;
        std::size_t length = 0;     // UTF-16 code units
        std::size_t untypable = 0;  // characters no key of its layout types, even by equivalent
    };

    CustomTexts(Store& store, Shell& shell, Bus& bus, Engine& engine)
        : store_(store), shell_(shell), bus_(bus), engine_(engine) {}

    // The list is drawn again on a language change (its chips and empty line are in the
    // interface language).
    void init();

    // Validates and stores a text with the toasts of each outcome; nothing is stored or cleared
    // on a refusal.
    Saved save(std::string_view name, std::string_view raw);
    void remove(std::size_t index);
    // Closes the panel, shows home and starts a custom run in the entry's language.
    void practise(std::size_t index);

    std::vector<Entry> entries() const;

    Observers<> changed;

private:
    Json& list();

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
};

}  // namespace zv
