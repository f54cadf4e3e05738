#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

// Appends received messages to a file, one message per line: the message's bytes with its
// segments still separated by CR, then one LF. A line feed inside a message (never sent by
// Tessaly) is written as CR, so that one line is always one message. Every message is flushed
// at once, so the file is complete even when the listener is killed.
class MessageLog final
{
public:
    MessageLog() = default;
    Q_DISABLE_COPY_MOVE(MessageLog)

    bool open(const QString &path);
    QString errorString() const { return _file.errorString(); }
    bool isOpen() const { return _file.isOpen(); }
    void append(QByteArrayView message);

private:
    QFile _file;
};
