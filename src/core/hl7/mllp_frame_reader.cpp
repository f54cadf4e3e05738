#include "mllp_frame_reader.h"

#include <cstring>
#include <utility>

QList<MllpFrameReader::Frame> MllpFrameReader::read(QByteArrayView bytes)
{
    // Runs of ordinary bytes are copied whole: only a start byte and a carriage return can
    // change the state, so the scan stops at nothing else. The payload keeps the 0x1C that may
    // end it until the CR after it shows that it did.
    QList<Frame> frames;
    const char *next = bytes.data();
    const char *const end = next + bytes.size();
    while (next < end) {
        if (!_insideFrame) {
            const auto *start
                = static_cast<const char *>(std::memchr(next, startBlock, end - next));
            if (!start)
                break;
            _insideFrame = true;
            _tooLarge = false;
            _payload.clear();
            next = start + 1;
            continue;
        }
        const char *special = next;
        while (special < end && *special != startBlock && *special != carriageReturn)
            ++special;
        const qsizetype run = special - next;
        if (!_tooLarge) {
            if (_payload.size() + run > maxPayloadSize + 1) {
                // Over the limit: the bytes are skipped, and only the last one is kept, which
                // tells whether the frame ends at the next CR.
                _tooLarge = true;
                _payload.clear();
                _payload.squeeze();
            } else {
                _payload.append(next, run);
            }
        }
        if (_tooLarge && run > 0)
            _payload = QByteArray(1, special[-1]);
        next = special;
        if (next == end)
            continue;
        if (*next == startBlock) {
            // A new frame begins; the unfinished one is dropped.
            _tooLarge = false;
            _payload.clear();
        } else if (_payload.endsWith(endBlock)) {
            if (_tooLarge) {
                frames.append({QByteArray(), true});
            } else {
                _payload.chop(1);
                frames.append({std::exchange(_payload, {}), false});
            }
            reset();
        } else if (_tooLarge) {
            _payload = QByteArray(1, carriageReturn);
        } else if (_payload.size() > maxPayloadSize) {
            _tooLarge = true;
            _payload = QByteArray(1, carriageReturn);
            _payload.squeeze();
        } else {
            _payload.append(carriageReturn);
        }
        ++next;
    }
    return frames;
}

QList<QByteArray> MllpFrameReader::feed(QByteArrayView bytes)
{
    QList<QByteArray> payloads;
    for (Frame &frame : read(bytes)) {
        if (!frame.tooLarge)
            payloads.append(std::move(frame.payload));
    }
    return payloads;
}

void MllpFrameReader::reset()
{
    _payload = QByteArray();
    _insideFrame = false;
    _tooLarge = false;
}
