#include "event_dispatcher.h"

#include <QByteArray>
#include <QtGlobal>

void preferQtEventDispatcher()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
