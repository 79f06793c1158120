import QtQuick

// The adaptive bridge's letter chips as a plain list a test fills.
ListModel {}
