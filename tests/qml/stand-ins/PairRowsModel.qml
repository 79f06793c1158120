import QtQuick

// The heat-map bridge's slowest pairs as a plain list a test fills.
ListModel {}
