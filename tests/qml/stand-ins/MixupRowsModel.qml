import QtQuick

// The heat-map bridge's mix-ups as a plain list a test fills.
ListModel {}
