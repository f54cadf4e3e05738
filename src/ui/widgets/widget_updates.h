#pragma once

class QLabel;
class QString;
class QWidget;

// The home page refreshes every second; touching a widget only when its value changed keeps
// the refresh from repainting, and from resetting what the user is doing with it.
namespace widgetUpdates {

void setTextIfChanged(QLabel *label, const QString &text);
void setEnabledIfChanged(QWidget *widget, bool enabled);

} // namespace widgetUpdates
