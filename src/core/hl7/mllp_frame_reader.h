#pragma once

#include "mllp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts a byte stream into MLLP frames: 0x0B, the payload, 0x1C 0x0D. A frame may arrive over any
// number of reads and one read may hold several frames. Bytes outside frames are dropped, and so
// is a frame that a new start byte interrupts. A payload larger than maxPayloadSize is not kept:
// its bytes are skipped up to its end, where it is reported as too large.
class MllpFrameReader final
{
public:
    static constexpr char startBlock = mllp::startBlock;
    static constexpr char endBlock = mllp::endBlock;
    static constexpr char carriageReturn = mllp::carriageReturn;
    static constexpr qsizetype maxPayloadSize = qsizetype(1) << 20;

    struct Frame
    {
        QByteArray payload; // empty for a frame that was too large
        bool tooLarge = false;
    };

    // Takes the next bytes of the stream; returns the frames they complete, in order.
    QList<Frame> read(QByteArrayView bytes);
    // As read, for a reader that only wants the payloads: frames too large are left out.
    QList<QByteArray> feed(QByteArrayView bytes);
    // Forgets a partly read frame, for a new stream.
    void reset();
    // Bytes held for a frame that has not ended yet.
    qsizetype bufferedBytes() const { return _payload.size(); }

private:
    QByteArray _payload;
    bool _insideFrame = false;
    bool _tooLarge = false;
};
