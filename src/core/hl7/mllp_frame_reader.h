#pragma once

#include "mllp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts a byte stream into MLLP frames: 0x0B, the payload, 0x1C 0x0D. A frame may arrive over any
// number of reads and one read may hold several frames. Bytes outside frames are dropped, and so
// is a frame that a new start byte interrupts or that grows beyond maxPayloadSize.
class MllpFrameReader final
{
public:
    static constexpr char startBlock = mllp::startBlock;
    static constexpr char endBlock = mllp::endBlock;
    static constexpr char carriageReturn = mllp::carriageReturn;
    static constexpr qsizetype maxPayloadSize = qsizetype(1) << 20;

    // Takes the next bytes of the stream; returns the payloads of the frames they complete.
    QList<QByteArray> feed(QByteArrayView bytes);
    // Forgets a partly read frame, for a new stream.
    void reset();

private:
    QByteArray _payload;
    bool _insideFrame = false;
};
