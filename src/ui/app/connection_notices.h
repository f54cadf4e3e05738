#pragma once

#include <QObject>
#include <QString>

class QWidget;
class Workspace;

// The transient notices about the connection of the run: the outcome of START ALL's connect
// step, a lost connection while running, a retry that got through. They belong to the run, not
// to a page, so they keep coming while the pages are rebuilt.
class ConnectionNotices final : public QObject
{
    Q_OBJECT

public:
    static constexpr int connectNoticeMs = 4000;
    static constexpr int connectionChangeNoticeMs = 2000;

    // Shows the notices in the notice bar of the anchor's window.
    ConnectionNotices(Workspace &workspace, QWidget *anchor);

private:
    QString _lostText() const;

    Workspace &_workspace;
    QWidget *_anchor;
};
