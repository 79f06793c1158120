#pragma once
// The learner's own texts: saved with the white-space clean-up and the language detected once,
// listed, practised in their stored language and deleted. At save time letters in Arabic
// presentation forms are folded to their base letters, and control characters other than white
// space and invisible format characters (bidi controls, zero-width characters, tatweel) are
// removed, since no key types them. A save that does not reach storage is never reported as done.

#include <cstddef>
#include <optional>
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
// Control characters out, except white space (line breaks and tabs).
std::string withoutControls(std::string_view text);
// Presentation forms to base letters (NFKC on those alone), format characters and tatweel out.
std::string foldForTyping(std::string_view text);
// Length in UTF-16 code units.
std::size_t utf16Length(std::string_view text);

class CustomTexts {
public:
    static constexpr std::size_t MAX_TEXTS = 10;
    static constexpr std::size_t MIN_CHARS = 40;

    // notStored: accepted and kept in memory, but the document could not be written; a later
    // save carries it, and saving the same text again stores that entry rather than a copy.
    enum class Saved { ok, tooShort, full, notStored };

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
    // on a refusal, and "saved" is said only once the document holding it is written.
    Saved save(std::string_view name, std::string_view raw);
    void remove(std::size_t index);
    // Closes the panel, shows home and starts a custom run in the entry's language.
    void practise(std::size_t index);

    std::vector<Entry> entries() const;

    Observers<> changed;

private:
    Json& list();
    // The entry a failed save left in memory, when it still holds `text`.
    Json* unsavedEntry(Json& texts, std::string_view text);

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    std::optional<Json> unsaved_;
};

}  // namespace zv
