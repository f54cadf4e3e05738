#include "message_log.h"

#include "hl7/mllp.h"

bool MessageLog::open(const QString &path)
{
    _file.setFileName(path);
    // Unbuffered: a write that the system refuses (a full disk) fails here, not later.
    return _file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

Result<> MessageLog::append(QByteArrayView message)
{
    QByteArray entry = mllp::wrap(message);
    entry += '\n';
    if (_file.write(entry) != entry.size())
        return Result<>::failure(_file.errorString());
    return Result<>::success();
}
