#include "mllp_frame_reader.h"

#include <utility>

QList<QByteArray> MllpFrameReader::feed(QByteArrayView bytes)
{
    QList<QByteArray> frames;
    for (const char byte : bytes) {
        if (byte == startBlock) {
            _insideFrame = true;
            _payload.clear();
            continue;
        }
        if (!_insideFrame)
            continue;
        if (byte == carriageReturn && _payload.endsWith(endBlock)) {
            _payload.chop(1);
            frames.append(std::exchange(_payload, {}));
            _insideFrame = false;
            continue;
        }
        if (_payload.size() >= maxPayloadSize) {
            reset();
            continue;
        }
        _payload.append(byte);
    }
    return frames;
}

void MllpFrameReader::reset()
{
    _payload.clear();
    _insideFrame = false;
}
