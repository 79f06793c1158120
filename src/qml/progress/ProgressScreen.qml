import QtQuick
import Zentavo

// The progress screen: its header; the totals, chart and tabs hang below it.
ScreenPage {
    titleKey: "progress.title"
}
