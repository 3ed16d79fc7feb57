import QtQuick
import Pulvano

// The OK that closes a sheet keeping its changes: filled, at least 200 × 44.
AppButton {
    width: Math.max(200, implicitWidth)
    height: 44
    filled: true
    text: qsTranslate("QPlatformTheme", "OK")
}
