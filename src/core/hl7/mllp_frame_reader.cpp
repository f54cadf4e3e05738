#include "mllp_frame_reader.h"

#include <cstring>
#include <utility>

QList<QByteArray> MllpFrameReader::feed(QByteArrayView bytes)
{
    // Runs of ordinary bytes are copied whole: only a start byte and a carriage return can
    // change the state, so the scan stops at nothing else.
    QList<QByteArray> frames;
    const char *next = bytes.data();
    const char *const end = next + bytes.size();
    while (next < end) {
        if (!_insideFrame) {
            const auto *start
                = static_cast<const char *>(std::memchr(next, startBlock, end - next));
            if (!start)
                break;
            _insideFrame = true;
            _payload.clear();
            next = start + 1;
            continue;
        }
        const char *special = next;
        while (special < end && *special != startBlock && *special != carriageReturn)
            ++special;
        const qsizetype run = special - next;
        if (_payload.size() + run > maxPayloadSize)
            reset(); // the rest of this frame is skipped up to the next start byte
        else
            _payload.append(next, run);
        next = special;
        if (next == end || !_insideFrame)
            continue;
        if (*next == startBlock) {
            _payload.clear();
        } else if (_payload.endsWith(endBlock)) {
            _payload.chop(1);
            frames.append(std::exchange(_payload, {}));
            _insideFrame = false;
        } else if (_payload.size() >= maxPayloadSize) {
            reset();
        } else {
            _payload.append(carriageReturn);
        }
        ++next;
    }
    return frames;
}

void MllpFrameReader::reset()
{
    _payload.clear();
    _insideFrame = false;
}
