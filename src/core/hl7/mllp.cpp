#include "mllp.h"

namespace mllp {

QByteArray wrap(QByteArrayView payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 3);
    frame += startBlock;
    frame += payload;
    frame += endBlock;
    frame += carriageReturn;
    return frame;
}

} // namespace mllp
