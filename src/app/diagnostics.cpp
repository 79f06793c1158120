/*
 * Turns one line of JSON into a call on the running App and one line of JSON back.
 * handleDiagRequest parses the line, picks a branch by its "cmd" and calls the same modules the
 * interface uses; diagState gathers a snapshot of those modules through a const App. The helpers
 * above them convert request fields into typed values and throw BadRequest on the first that does
 * not fit. Each branch reads and checks its arguments before it touches the App, so a malformed
 * request changes nothing. The throw ends in handleDiagRequest, which makes it an answer with "ok"
 * false.
 */
#include "app/diagnostics.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "app/app.h"
#include "core/figures.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

// A request that cannot be carried out; its message is the answer's error.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fetches a required field and checks its type. The two number types are matched loosely: the
// parser stores 5 as unsigned, so comparing type() with number_integer would refuse it, and a
// float field must accept 60 as well as 60.5. Other types must match exactly, so null is refused.
// The reference points into the request, which has to outlive it.
const Json& member(const Json& request, const char* name, Json::value_t type) {
    auto it = request.find(name);
    if (it == request.end()) throw BadRequest(std::string("missing ") + name);
    const bool fits = type == Json::value_t::number_integer ? it->is_number_integer()
                      : type == Json::value_t::number_float ? it->is_number()
                                                            : it->type() == type;
    if (!fits) throw BadRequest(std::string("wrong type for ") + name);
    return *it;
}

// Missing, null and "" all come back as an empty string, so callers cannot tell them apart; a
// value of another type still throws.
std::string optionalText(const Json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return {};
    if (!it->is_string()) throw BadRequest(std::string("wrong type for ") + name);
    return it->get<std::string>();
}

// Only "text" is required. "mode", "lang" and "lessonId" are passed on unchecked, empty when
// absent. "durationSec" is stricter than those: once present it must be an integer, so null is
// refused there.
PracticeOptions optionsFrom(const Json& opts) {
    PracticeOptions o;
    o.text = member(opts, "text", Json::value_t::string).get<std::string>();
    if (!text::isValidUtf8(o.text)) throw BadRequest("text is not UTF-8");
    o.mode = optionalText(opts, "mode");
    o.lang = optionalText(opts, "lang");
    o.lessonId = optionalText(opts, "lessonId");
    if (opts.contains("durationSec")) {
        const auto seconds =
            member(opts, "durationSec", Json::value_t::number_integer).get<std::int64_t>();
        // The range is tested on 64 bits, before the cast to int could cut the value down. An
        // unsigned number too large for int64 turns negative in the conversion above and is
        // refused here too: 18446744073709551615 arrives as -1.
        if (seconds < 0 || seconds > 24 * 3600) throw BadRequest("durationSec out of range");
        o.durationSec = static_cast<int>(seconds);
    }
    return o;
}

// A figure of a result: a finite number, not below zero and not above `most`; the stored figures
// are held to what a double counts exactly.
double figure(const Json& record, const char* name, double most = static_cast<double>(MAX_COUNT)) {
    const double value = member(record, name, Json::value_t::number_float).get<double>();
    // NaN compares false with everything, so the two range tests alone would let it through;
    // isfinite has to be asked separately.
    if (!std::isfinite(value) || value < 0 || value > most) {
        throw BadRequest(std::string(name) + " out of range");
    }
    return value;
}

// A count of a result: a whole number from 0 to MAX_COUNT.
std::int64_t tally(const Json& record, const char* name) {
    const Json& value = member(record, name, Json::value_t::number_integer);
    // Unsigned values are compared before the conversion to int64, where one above the signed
    // range would wrap to a negative number. After this test the conversion below keeps the value,
    // and the second test mainly serves signed input such as -1.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(MAX_COUNT)) {
        throw BadRequest(std::string(name) + " out of range");
    }
    const auto n = value.get<std::int64_t>();
    if (n < 0 || n > MAX_COUNT) throw BadRequest(std::string(name) + " out of range");
    return n;
}

// The keystrokes of a scripted run, in order: {"expected", "typed", "ms"}, folded by the rules a
// real run's keystrokes go by. `typed` is empty for a key that gives nothing, at most the two
// characters of a lam-alef key; `ms` is null or missing for the first keystroke.
RunKeyTimes keyTimesFrom(const Json& keys) {
    // Builds the timings by feeding strokes to RunKeyTimes one at a time in array order. A bad
    // entry throws and the partly filled object is dropped, so a list is taken whole or not at
    // all. An empty array is accepted.
    if (!keys.is_array()) throw BadRequest("wrong type for keys");
    RunKeyTimes times;
    for (const Json& key : keys) {
        if (!key.is_object()) throw BadRequest("bad keys entry");
        const std::string expected =
            member(key, "expected", Json::value_t::string).get<std::string>();
        const std::string typed = member(key, "typed", Json::value_t::string).get<std::string>();
        if (!text::isValidUtf8(expected) || !text::isValidUtf8(typed))
            throw BadRequest("keys entry is not UTF-8");
        KeyStroke stroke;
        // Length is counted in code points, not bytes or visible characters: "é" as a single code
        // point passes with size 1, while e followed by a combining accent has size 2 and is
        // refused.
        const std::u32string due = text::toU32(expected);
        if (due.size() != 1) throw BadRequest("expected is not one character");
        stroke.expected = due[0];
        stroke.typed = text::toU32(typed);
        if (stroke.typed.size() > 2) throw BadRequest("typed is more than a key gives");
        // Both strings are valid UTF-8, so equal bytes mean equal characters. Since expected holds
        // exactly one character, an empty typed or a two-character one is counted as wrong.
        stroke.correct = typed == expected;
        // A missing or null "ms" leaves the stroke's time as KeyStroke sets it, which keeps "no
        // time known" apart from a time of 0. This is accepted for any stroke, not just the first.
        if (auto ms = key.find("ms"); ms != key.end() && !ms->is_null()) {
            stroke.ms = figure(key, "ms");
        }
        times.add(stroke);
    }
    return times;
}

// What is recorded must be something a run could have produced: the document keeps it for ever.
SessionResult resultFrom(const Json& r) {
    // Fields are filled in order and the first bad one throws, so no half-read result reaches
    // recordSession. The language must be a known one, but "mode" may be any string. The figures
    // are not checked against each other: wpm need not agree with chars and seconds.
    SessionResult s;
    s.lang = member(r, "lang", Json::value_t::string).get<std::string>();
    if (!parseLang(s.lang)) throw BadRequest("unknown language " + s.lang);
    s.mode = member(r, "mode", Json::value_t::string).get<std::string>();
    s.wpm = figure(r, "wpm");
    s.acc = figure(r, "acc", 100);
    s.errors = tally(r, "errors");
    s.chars = tally(r, "chars");
    s.seconds = figure(r, "seconds");
    if (auto it = r.find("errorMap"); it != r.end()) {
        if (!it->is_object()) throw BadRequest("wrong type for errorMap");
        for (auto slot = it->begin(); slot != it->end(); ++slot) {
            // Each key of the map must be exactly one code point, because the slots are indexed by
            // a single char32_t.
            const std::u32string ch = text::toU32(slot.key());
            if (ch.size() != 1 || !slot->is_object()) throw BadRequest("bad errorMap entry");
            ErrorSlot& counts = s.errorMap[ch[0]];
            // A count left out means 0: {"a": {"miss": 2}} gives hit 0 and miss 2. A count that is
            // present but null is refused by tally.
            counts.hit = slot->contains("hit") ? tally(*slot, "hit") : 0;
            counts.miss = slot->contains("miss") ? tally(*slot, "miss") : 0;
        }
    }
    if (auto it = r.find("keys"); it != r.end()) s.keyTimes = keyTimesFrom(*it);
    // An empty id is treated as no id, so the field is left untouched instead of being set to "".
    if (const std::string id = optionalText(r, "lessonId"); !id.empty()) s.lessonId = id;
    return s;
}

// The answer's keys are merged beside "ok" at the top level, giving for example {"ok": true,
// "started": false}. An answer with its own "ok" key would overwrite the true set here, so that
// name must stay free.
Json ok(Json answer = Json::object()) {
    Json out{{"ok", true}};
    out.update(answer);
    return out;
}

// The voice: what it said last and how much speech the output made and played.
Json voiceState(const App& app) {
    // The counts are taken once, so "produced" and "played" come from the same reading. "lastLang"
    // is null until something has been said, because a language reported before then would
    // describe no utterance.
    const SpeechOutput::Counts counts = app.voice.speech().counts();
    return {{"on", app.settings.voice()},
            {"words", app.settings.voiceWords()},
            {"rate", app.settings.voiceRate()},
            {"utterances", app.voice.utterances()},
            {"last", app.voice.lastText()},
            {"lastLang",
             app.voice.utterances() ? Json(std::string(langCode(app.voice.lastLang()))) : Json()},
            {"produced", counts.produced},
            {"played", counts.played}};
}

}  // namespace

// Collects the state module by module into local JSON values, then assembles them at the end. It
// takes the App as const and reports what the modules already hold; the work done here is mostly
// converting characters to UTF-8, counting parts and turning absent values into null.
Json diagState(const App& app, const DiagViews& views) {
    Json toasts = Json::array();
    for (const Toast& t : app.shell.toasts()) toasts.push_back({{"icon", t.icon}, {"msg", t.msg}});
    // Stays null when the engine has no run, so a reader must test for that before looking inside.
    // A finished run is still reported for as long as the engine returns it. "len" counts
    // characters, whereas "text" is their UTF-8 form and may be longer in bytes.
    Json run = nullptr;
    if (const Run* r = app.engine.run()) {
        run = {{"running", r->running},
               {"finished", r->finished},
               {"i", r->i},
               {"hits", r->hits},
               {"misses", r->misses},
               {"mode", r->mode},
               {"lang", langCode(r->lang)},
               {"len", r->chars.size()},
               {"text", text::toUtf8(r->chars)},
               {"lessonId", r->lessonId}};
    }
    // The on-screen keyboard's marks and the lit finger.
    Json next = Json::array(), nextShift = Json::array(), pressed = Json::array(),
         flash = Json::array();
    // The marks are independent flags, so one key may appear in several lists, for instance as
    // both next and pressed. Keys are listed by code, in the keyboard's own order.
    for (const KeyView& key : app.keyboard.keys()) {
        if (key.has(KEY_NEXT)) next.push_back(key.code);
        if (key.has(KEY_NEXT_SHIFT)) nextShift.push_back(key.code);
        if (key.has(KEY_PRESSED)) pressed.push_back(key.code);
        if (key.has(KEY_FLASH_ERR)) flash.push_back(key.code);
    }
    const auto kbLang = app.keyboard.currentLang();
    Json keyboard{{"lang", kbLang ? Json(langCode(*kbLang)) : Json(nullptr)},
                  {"next", std::move(next)},
                  {"nextShift", std::move(nextShift)},
                  {"pressed", std::move(pressed)},
                  {"flashErr", std::move(flash)},
                  {"finger", app.fingers.lit().empty() ? Json(nullptr) : Json(app.fingers.lit())}};
    Json tags = Json::object(), dimmed = Json::array(), weak = Json::array();
    // These are the heatmap's own keys, not the on-screen keyboard's from the loop above. Keys
    // without a tag are left out, so a missing code means no tag and not zero.
    for (const KeyView& key : app.heatmap.board()) {
        if (!key.heatTag.empty()) tags[key.code] = key.heatTag;
        if (key.has(KEY_HEAT_NA)) dimmed.push_back(key.code);
    }
    for (char32_t c : app.heatmap.weak()) weak.push_back(text::toUtf8(c));
    Json speedTags = Json::object(), mixups = Json::array(), slowPairs = Json::array();
    for (const auto& [code, wpm] : app.heatmap.speedTags()) speedTags[std::string(code)] = wpm;
    // Mixups and slow pairs go out as plain arrays whose positions carry the meaning: expected,
    // typed, count for the first, and pair, milliseconds for the second. Reordering the values
    // would break readers without any error.
    for (const MixupRow& row : app.heatmap.mixups())
        mixups.push_back({row.mixup.expected, row.mixup.typed, row.mixup.count});
    for (const PairRow& row : app.heatmap.pairs()) slowPairs.push_back({row.pair.pair, row.ms});
    Json heatmap{
        {"empty", app.heatmap.empty()},      {"view", heatViewId(app.heatmap.view())},
        {"weak", std::move(weak)},           {"tags", std::move(tags)},
        {"dimmed", std::move(dimmed)},       {"buttonEnabled", app.heatmap.buttonEnabled()},
        {"speedTags", std::move(speedTags)}, {"mixups", std::move(mixups)},
        {"slowPairs", std::move(slowPairs)}, {"pairsEnabled", app.heatmap.pairsEnabled()}};
    const GoalBox goal = app.achievements.goal();
    Json awards{{"unlocked", app.achievements.unlockedIds()},
                {"goal",
                 {{"minutes", goal.figure},
                  {"goal", goal.goal},
                  {"ratio", goal.ratio},
                  {"done", goal.done}}},
                {"streak", {{"shown", goal.streakShown}, {"best", goal.streakBest}}}};
    // The progress screen as last rendered: the totals as shown, the chart's parts counted.
    const ProgressView& shown = app.stats.view();
    // Totals are copied as the cards display them, while the chart is reduced to the sizes of its
    // parts, enough to see what was drawn without sending coordinates.
    Json totals = Json::array();
    for (const TotalCard& card : shown.totals) totals.push_back(card.value);
    Json progress{{"filter", app.stats.filter()},
                  {"tab", tabId(app.stats.tab())},
                  {"totals", std::move(totals)},
                  {"chartEmpty", shown.chart.empty},
                  {"speedRuns", shown.chart.speedRuns.size()},
                  {"accRuns", shown.chart.accRuns.size()},
                  {"dots", shown.chart.speedDots.size()},
                  {"rings", shown.chart.rings.size()},
                  {"historyRows", shown.history.size()}};
    // Adaptive practice in the interface language: the letters, their confidence now, the focus.
    const AdaptivePractice practice = app.adaptive.practice();
    Json order = Json::array(), included = Json::array(), confidence = Json::object();
    for (char32_t c : practice.order()) order.push_back(text::toUtf8(c));
    for (const LetterStanding& standing : practice.standings()) {
        included.push_back(text::toUtf8(standing.letter));
        // Rounded to three decimals so that answers stay short and comparable: 0.87654 becomes
        // 876.54, then 877, then 0.877.
        confidence[text::toUtf8(standing.letter)] = std::round(standing.confidence * 1000) / 1000;
    }
    // No pinned letter is reported as an empty string, not as null, unlike the absent values of
    // the run and the keyboard.
    const auto pinned = practice.pinned();
    Json adaptive{{"lang", langCode(practice.lang())},
                  {"order", std::move(order)},
                  {"included", std::move(included)},
                  {"focus", text::toUtf8(practice.focus())},
                  {"pinned", pinned ? text::toUtf8(*pinned) : std::string()},
                  {"confidence", std::move(confidence)},
                  {"targetWpm", practice.targetWpm()},
                  {"realWords", practice.realWords()}};
    Json custom = Json::array();
    for (const CustomTexts::Entry& entry : app.customTexts.entries()) {
        custom.push_back({{"name", entry.name},
                          {"lang", entry.lang},
                          {"length", entry.length},
                          {"untypable", entry.untypable}});
    }
    // The moves empty the local values gathered above, so anything that still needs them has to
    // come before this point. "dialogOpen" comes from the shell and "dialog" from the result
    // dialog's own state, so the two are reported separately.
    return {{"screen", screenId(app.shell.screen())},
            {"dialogOpen", app.shell.resultOpen()},
            {"panelOpen", app.shell.panelOpen()},
            {"toasts", std::move(toasts)},
            {"unsaved", app.store.dirty()},
            {"streak", app.recorder.streakNumber()},
            {"run", std::move(run)},
            {"dialog", app.resultDialog.result() ? Json{{"title", app.resultDialog.titleKey()},
                                                        {"stars", app.resultDialog.starsLit()},
                                                        {"next", app.resultDialog.nextShown()}}
                                                 : Json(nullptr)},
            {"testMenu", app.testMode.menuShown()},
            {"shortcuts", app.shell.shortcutsShown()},
            {"focus", views.focus},
            {"keyboard", std::move(keyboard)},
            {"progress", std::move(progress)},
            {"heatmap", std::move(heatmap)},
            {"awards", std::move(awards)},
            {"interfaceScale", app.shell.appearance().interfaceScale},
            {"settingsPanel",
             {{"open", app.shell.panelOpen()},
              {"resetArmed", app.settings.resetArmed()},
              {"previews", app.settings.previews()}}},
            {"custom", std::move(custom)},
            {"adaptive", std::move(adaptive)},
            {"voice", voiceState(app)}};
}

// Carries out one request and returns its answer without a trailing newline. Bad requests and JSON
// errors become answers; any other exception thrown by a module passes through to the caller.
std::string handleDiagRequest(App& app, std::string_view line, const DiagViews& views) {
    Json answer;
    try {
        // Throws on an empty line, broken JSON or text after the first value; the second catch
        // below turns that into a "malformed request" answer.
        const Json request = Json::parse(line);
        if (!request.is_object()) throw BadRequest("a request is a JSON object");
        const std::string cmd = member(request, "cmd", Json::value_t::string).get<std::string>();
        if (cmd == "state") {
            answer = ok(diagState(app, views));
        } else if (cmd == "store") {
            answer = ok({{"store", app.store.data}});
        } else if (cmd == "showScreen") {
            const std::string id = member(request, "id", Json::value_t::string).get<std::string>();
            if (!parseScreen(id)) throw BadRequest("unknown screen " + id);
            app.shell.showScreen(id);
            answer = ok();
        } else if (cmd == "startPractice") {
            PracticeOptions opts = optionsFrom(member(request, "opts", Json::value_t::object));
            app.engine.startPractice(std::move(opts));
            answer = ok();
        } else if (cmd == "startLesson") {
            // A locked or unknown lesson changes nothing, as a pressed card would.
            const std::string lang =
                member(request, "lang", Json::value_t::string).get<std::string>();
            const std::string id = member(request, "id", Json::value_t::string).get<std::string>();
            if (!parseLang(lang)) throw BadRequest("unknown language " + lang);
            // "ok" says the request was understood, and "started" whether the lesson began. An
            // unknown language is an error, but a locked lesson answers ok true with started
            // false.
            answer = ok({{"started", app.lessons.startLesson(lang, id)}});
        } else if (cmd == "startTest") {
            const auto minutes =
                member(request, "minutes", Json::value_t::number_integer).get<std::int64_t>();
            // Checked while still 64 bits wide, so a huge number cannot shrink into the accepted
            // range through the cast below.
            if (minutes < 1 || minutes > 60) throw BadRequest("minutes out of range");
            app.testMode.startTest(static_cast<int>(minutes));
            answer = ok();
        } else if (cmd == "startFreePractice") {
            app.startFreePractice();
            answer = ok();
        } else if (cmd == "restart") {
            app.engine.restart();
            answer = ok();
        } else if (cmd == "stopPractice") {
            app.engine.stopPractice();
            answer = ok();
        } else if (cmd == "recordSession") {
            SessionResult result = resultFrom(member(request, "result", Json::value_t::object));
            // Answers with the result as the recording pipeline returns it, not with the figures
            // that were sent.
            answer = ok({{"result", app.recordSession(std::move(result)).toJson()}});
        } else if (cmd == "reset") {
            // Erases the stored document; the host then boots afresh in the same window.
            app.store.reset();
            answer = ok();
        } else if (cmd == "exportHistory" || cmd == "backup" || cmd == "restore") {
            // As the settings panel's buttons do once the learner chose the file (and, for a
            // restore, confirmed): the same outcome and toasts. A restore boots afresh after
            // this answer.
            const std::string path =
                member(request, "path", Json::value_t::string).get<std::string>();
            if (path.empty() || !text::isValidUtf8(path)) throw BadRequest("bad path");
            const DataResult done = cmd == "exportHistory" ? app.dataFiles.exportHistory(path)
                                    : cmd == "backup"      ? app.dataFiles.backup(path)
                                                           : app.dataFiles.restore(path);
            // A failed file action answers with DataResult's fixed id, such as "writeFailed",
            // where a bad request gives a sentence.
            answer = done.ok ? ok() : Json{{"ok", false}, {"error", done.error}};
        } else if (cmd == "keyFor") {
            // Which physical key types a character in a practice layout: lets scripted tests
            // press real keys for any text.
            const std::string lang =
                member(request, "lang", Json::value_t::string).get<std::string>();
            const std::string ch =
                member(request, "text", Json::value_t::string).get<std::string>();
            // A character that no key types, as the lookup reports with null, is a normal answer:
            // ok true and "key" null.
            const KeyLookup* key = keyFor(lang, std::string_view(ch));
            answer =
                ok({{"key",
                     key ? Json{{"code", key->code}, {"shift", key->shift}, {"finger", key->finger}}
                         : Json(nullptr)}});
        } else {
            throw BadRequest("unknown command " + cmd);
        }
    } catch (const BadRequest& bad) {
        answer = {{"ok", false}, {"error", bad.what()}};
    } catch (const Json::exception& bad) {
        answer = {{"ok", false}, {"error", std::string("malformed request: ") + bad.what()}};
    }
    // Compact output keeps the answer on one line, since line breaks inside strings are escaped.
    // This call stands outside the try, and the replace handler makes invalid UTF-8 come out as
    // replacement characters instead of an exception nobody here would catch.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zv
