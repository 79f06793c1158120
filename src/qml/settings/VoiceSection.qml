import QtQuick
import Zentavo
import Zentavo.Host

// The voice: reading aloud on or off, its speaking rate, and whether each word is said as it
// begins. What is said and when is the core's; the section only stores the learner's choices.
SettingsSection {
    id: section
    objectName: "set-voice"
    titleKey: "settings.voice"
    spacing: Theme.px(6)

    SwitchRow {
        width: parent.width
        textKey: "settings.voiceOn"
        switchName: "set-voice-on"
        checked: Settings.voice
        onToggled: function (on) { Settings.setVoice(on) }
    }
    RangeRow {
        width: parent.width
        textKey: "settings.voiceRate"
        sliderName: "set-voice-rate"
        from: Settings.voiceRateMin
        to: Settings.voiceRateMax
        stepSize: Settings.voiceRateStep
        value: Settings.voiceRate
        onMoved: function (value) { Settings.setVoiceRate(value) }
    }
    SwitchRow {
        width: parent.width
        textKey: "settings.voiceWords"
        switchName: "set-voice-words"
        checked: Settings.voiceWords
        onToggled: function (on) { Settings.setVoiceWords(on) }
    }
}
