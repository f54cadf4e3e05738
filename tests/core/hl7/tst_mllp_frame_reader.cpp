#include "hl7/mllp_frame_reader.h"

#include <QtTest>

// The reader copies runs of bytes at once; these cases pin what it must make of a stream,
// however the stream is cut into reads.
class TestMllpFrameReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frames_data();
    void frames();
    void payloadLimit();
};

namespace {

QByteArray frame(const QByteArray &payload)
{
    return '\x0B' + payload + "\x1C\r";
}

QList<QByteArray> feedInPieces(const QByteArray &stream, qsizetype pieceSize)
{
    MllpFrameReader reader;
    QList<QByteArray> frames;
    for (qsizetype at = 0; at < stream.size(); at += pieceSize)
        frames += reader.feed(
            QByteArrayView(stream).sliced(at, std::min(pieceSize, stream.size() - at)));
    return frames;
}

} // namespace

void TestMllpFrameReader::frames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("one") << frame("MSH|A") << QList<QByteArray> {"MSH|A"};
    QTest::newRow("empty payload") << frame({}) << QList<QByteArray> {QByteArray()};
    QTest::newRow("three back to back")
        << frame("a") + frame("b") + frame("c") << QList<QByteArray> {"a", "b", "c"};
    QTest::newRow("segments keep their CRs")
        << frame("MSH|1\rMSA|AA|1") << QList<QByteArray> {"MSH|1\rMSA|AA|1"};
    QTest::newRow("noise around frames")
        << "xx\r\n" + frame("a") + "\x1C\r zz" + frame("b") + "\r" << QList<QByteArray> {"a", "b"};
    QTest::newRow("end byte without CR stays in the payload")
        << frame("a\x1Cz") << QList<QByteArray> {"a\x1Cz"};
    QTest::newRow("CR before the end byte") << frame("a\r\x1C") << QList<QByteArray> {"a\r\x1C"};
    QTest::newRow("a new start drops the unfinished frame") << "\x0B"
                                                               "cut off"
            + frame("whole") << QList<QByteArray> {"whole"};
    QTest::newRow("unfinished at the end") << frame("a")
            + "\x0B"
              "b\x1C" << QList<QByteArray> {"a"};
}

void TestMllpFrameReader::frames()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, expected);

    for (qsizetype piece :
         {stream.size() + 1, qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7)}) {
        QCOMPARE(feedInPieces(stream, piece), expected);
    }
}

void TestMllpFrameReader::payloadLimit()
{
    const qsizetype limit = MllpFrameReader::maxPayloadSize;
    // The payload with its end byte may fill the limit exactly.
    const QByteArray largest(limit - 1, 'x');
    QCOMPARE(feedInPieces(frame(largest), limit + 2), QList<QByteArray> {largest});
    QCOMPARE(feedInPieces(frame(largest), 4096), QList<QByteArray> {largest});

    // One byte more and the frame is dropped, its tail skipped, and the next frame read.
    const QByteArray tooLarge(limit, 'x');
    const QByteArray stream = frame(tooLarge) + "tail\r" + frame("next");
    QCOMPARE(feedInPieces(stream, stream.size()), QList<QByteArray> {"next"});
    QCOMPARE(feedInPieces(stream, 4093), QList<QByteArray> {"next"});

    // A CR arriving at the limit counts like any other byte.
    const QByteArray withCr = '\x0B' + QByteArray(limit, 'x') + "\r" + frame("after");
    QCOMPARE(feedInPieces(withCr, withCr.size()), QList<QByteArray> {"after"});
}

QTEST_GUILESS_MAIN(TestMllpFrameReader)
#include "tst_mllp_frame_reader.moc"
