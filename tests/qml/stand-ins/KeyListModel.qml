import QtQuick

// The keyboard bridge's list model as a plain list a test fills.
ListModel {}
