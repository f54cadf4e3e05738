#include "message_log.h"

#include "hl7/mllp.h"

Result<> MessageLog::open(const QString &path)
{
    _file.setFileName(path);
    // Unbuffered: a write that the system refuses (a full disk) fails here, not later.
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Result<>::failure(_file.errorString());
    return Result<>::success();
}

Result<> MessageLog::append(QByteArrayView message)
{
    QByteArray entry = mllp::wrap(message);
    entry += '\n';
    if (_file.write(entry) != entry.size())
        return Result<>::failure(_file.errorString());
    return Result<>::success();
}
