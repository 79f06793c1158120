// The run's voice over a booted App and a recording speech port: what it says at a run's start,
// after a wrong key, when a word begins and at the end, in which voice and at which rate; and
// that it says nothing while off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_rig.h"

namespace zv {
namespace {

// Stands in for the speech port and keeps each utterance in order with its language and rate. No
// sound or timing is involved, so a test can compare exact words as soon as the key is handled.
class RecordingSpeech final : public SpeechOutput {
public:
    struct Said {
        std::string text;
        Lang lang;
        int rate;
    };
    void say(std::string text, Lang lang, int rate) override {
        said.push_back({std::move(text), lang, rate});
    }
    void stop() override { ++stops; }
    Counts counts() const override { return {}; }

    // Drops language and rate, for the tests that compare wording and order alone.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Said& s : said) out.push_back(s.text);
        return out;
    }

    std::vector<Said> said;
    int stops = 0;
};

struct VoiceRig : testing::AppRigBase {
    RecordingSpeech speech;

    // `settings` is the text of a JSON object and is spliced in as it stands: {"lang":"en"} boots
    // from {"settings":{"lang":"en"}}. The port has to be in `views` before boot, and the list is
    // emptied afterwards so a test starts from silence.
    explicit VoiceRig(std::string settings) {
        ViewPorts views;
        views.speech = &speech;
        boot(R"({"settings":)" + settings + "}", views);
        speech.said.clear();  // the boot's free run
    }

    void start(std::string text, std::string lang) {
        app->engine.startPractice(PracticeOptions{std::move(text), "free", std::move(lang)});
    }

    // Types `count` characters of the run by their keys.
    void type(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) typeNext();
    }
    // No text in these tests contains a backtick, so this key is wrong wherever the run stands.
    void miss() { app->handleKeyPress(KeyPress{"Backquote", "`"}); }
};

// The words switch is on while the voice itself is off, so it must not speak by itself.
TEST(RunVoice, SaysNothingWhileOff) {
    VoiceRig rig(R"({"lang":"en","voiceWords":true})");
    rig.start("bad cab", "en");
    rig.miss();
    rig.type(7);
    // Without a finished run, the silence below would say nothing about the spoken result.
    ASSERT_TRUE(rig.app->engine.run()->finished);
    EXPECT_TRUE(rig.speech.said.empty());
    EXPECT_EQ(rig.app->voice.utterances(), 0u);
}

TEST(RunVoice, TheLetterAtTheStartAndAfterEachWrongKey) {
    VoiceRig rig(R"({"lang":"en","voice":true})");
    rig.start("Bad cab", "en");
    rig.type(1);
    rig.miss();
    rig.type(3);  // "ad " : a word begins, but the words are off
    rig.miss();
    // "capital bee" comes from the start, "ay" from the miss after B, and "see" from the miss once
    // "ad " has moved the run on to c.
    EXPECT_EQ(rig.speech.texts(), (std::vector<std::string>{"capital bee", "ay", "see"}));
    EXPECT_EQ(rig.app->voice.lastText(), "see");
}

TEST(RunVoice, EachWordAsItBeginsWhenTheWordsAreOn) {
    VoiceRig rig(R"({"lang":"en","voice":true,"voiceWords":true})");
    rig.start("bad cab fed", "en");
    EXPECT_EQ(rig.speech.texts(), (std::vector<std::string>{"bee, bad"}));
    rig.type(3);
    EXPECT_EQ(rig.speech.said.size(), 1u) << "inside a word and on its space: nothing";
    // Types the space and "cab". The word is spoken when the space brings the run to its c; the
    // next call types the second space and so brings "fed".
    rig.type(4);
    rig.type(1);
    EXPECT_EQ(rig.speech.texts(), (std::vector<std::string>{"bee, bad", "cab", "fed"}));
}

TEST(RunVoice, TheHamzaCarrierBeforeAVowelIsNamedAsTheVowel) {
    VoiceRig rig(R"({"lang":"ug","voice":true,"voiceWords":true})");
    rig.start("ئالما", "ug");
    ASSERT_EQ(rig.speech.said.size(), 1u);
    // The carrier and its vowel are named as one letter, followed by an Arabic comma and the whole
    // word.
    EXPECT_EQ(rig.speech.said[0].text, "ئا، ئالما");
    EXPECT_EQ(rig.speech.said[0].lang, Lang::ug);
}

TEST(RunVoice, TheResultInTheInterfaceLanguageAtTheStoredRate) {
    struct Case {
        const char* settings;
        std::string_view prefix;
        Lang lang;
        int rate;
    };
    const Case cases[] = {
        {R"({"lang":"tr","voice":true,"voiceRate":200})", "Hız dakikada ", Lang::tr, 200},
        {R"({"lang":"en","voice":true,"voiceRate":999})", "", Lang::en, 260},
        {R"({"lang":"ar","voice":true})", "السرعة ", Lang::ar, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        VoiceRig rig(c.settings);
        rig.start("bad", "en");  // an English text under another interface
        rig.miss();
        rig.type(1);
        // Three characters are 0.6 of a five-character word; over 3 s that gives 12 words per
        // minute. One miss among four key presses gives 75 percent.
        rig.scheduler.advance(3000);
        rig.type(2);
        ASSERT_TRUE(rig.app->engine.run()->finished);
        const RecordingSpeech::Said& last = rig.speech.said.back();
        EXPECT_EQ(last.lang, c.lang);
        EXPECT_EQ(last.rate, c.rate);
        // rfind from position 0 tests for a prefix. The empty English prefix matches anything, so
        // that case compares the full sentence below.
        EXPECT_EQ(last.text.rfind(c.prefix, 0), 0u) << last.text;
        EXPECT_EQ(rig.speech.said.front().lang, Lang::en) << "letters in the run's voice";
        if (c.lang == Lang::en) EXPECT_EQ(last.text, "12 words per minute, 75 percent accuracy");
    }
}

TEST(RunVoice, TurningItOffCutsTheSpeechAndTheRestIsSilent) {
    VoiceRig rig(R"({"lang":"en","voice":true})");
    rig.start("bad", "en");
    rig.app->settings.setVoiceRate(120);
    rig.miss();
    EXPECT_EQ(rig.speech.said.back().rate, 120) << "a new rate from the next utterance";
    EXPECT_EQ(rig.speech.stops, 0);
    rig.app->settings.setVoice(false);
    EXPECT_EQ(rig.speech.stops, 1);
    // The count is taken after the switch, so the miss and the finished run that follow must add
    // neither a letter nor a result.
    const std::size_t said = rig.speech.said.size();
    rig.miss();
    rig.type(3);
    EXPECT_EQ(rig.speech.said.size(), said);
}

}  // namespace
}  // namespace zv
