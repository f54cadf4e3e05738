#include "message_log.h"

bool MessageLog::open(const QString &path)
{
    _file.setFileName(path);
    return _file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void MessageLog::append(QByteArrayView message)
{
    QByteArray line = message.toByteArray();
    line.replace('\n', '\r');
    line += '\n';
    _file.write(line);
    _file.flush();
}
