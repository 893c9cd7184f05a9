import QtQuick

// An action row that leaves the application: the arrow up and forward at
// its end.
ActionRow {
    trailingSymbol: "arrow.up.forward"
}
