#pragma once

// Qt's own event dispatcher wakes up faster than the glib one, and nothing in the command-line
// programs needs glib. Call before the application object is made; QT_NO_GLIB set by the user
// is left alone.
void preferQtEventDispatcher();
