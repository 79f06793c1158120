import QtQuick

// The own-texts bridge's list model as a plain list a test fills.
ListModel {}
