import QtQuick

// The shell bridge's list model as a plain list a test fills.
ListModel {}
