#include "common/console.h"
#include "common/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

QByteArray contentOf(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file))
        bytes.append(buffer, qsizetype(count));
    return bytes;
}

struct Files
{
    Files() : out(std::tmpfile()), err(std::tmpfile()) { }
    ~Files()
    {
        std::fclose(out);
        std::fclose(err);
    }
    Q_DISABLE_COPY_MOVE(Files)
    std::FILE *out;
    std::FILE *err;
};

} // namespace

// The programs' output on and off a terminal, and Ctrl+C turned into a Qt signal.
class TstConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainLinesOffTerminal();
    void progressRewritesItselfOnTerminal();
    void progressToStandardError();
    void signalsArriveOnTheLoop();
};

void TstConsole::plainLinesOffTerminal()
{
    Files files;
    Console console(files.out, files.err);
    QVERIFY(!console.isTerminal());
    console.progress(u"1 s: sent 4"_qs);
    console.progress(u"2 s: sent 8"_qs);
    console.error(u"Socket closed by remote"_qs);
    console.endProgress();
    console.line(u"Sent 8"_qs);
    QCOMPARE(contentOf(files.out), QByteArrayLiteral("1 s: sent 4\n2 s: sent 8\nSent 8\n"));
    QCOMPARE(contentOf(files.err), QByteArrayLiteral("Socket closed by remote\n"));
}

void TstConsole::progressRewritesItselfOnTerminal()
{
    Files files;
    Console console(files.out, files.err);
    console.setTerminal(true);
    console.progress(u"sent 100"_qs);
    console.progress(u"sent 2"_qs);
    console.line(u"note"_qs);
    console.endProgress();
    console.line(u"done"_qs);
    QCOMPARE(contentOf(files.out),
             QByteArrayLiteral("\rsent 100"
                               "\rsent 2  "
                               "\r      \r" // cleared for the line
                               "note\n"
                               "\rsent 2" // and drawn again
                               "\n"
                               "done\n"));
}

void TstConsole::progressToStandardError()
{
    Files files;
    Console console(files.out, files.err);
    console.setProgressToError(true);
    console.progress(u"sent 1/2"_qs);
    console.line(u"{}"_qs);
    QCOMPARE(contentOf(files.out), QByteArrayLiteral("{}\n"));
    QCOMPARE(contentOf(files.err), QByteArrayLiteral("sent 1/2\n"));
}

void TstConsole::signalsArriveOnTheLoop()
{
    struct sigaction before = {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        TerminationSignals termination;
        QVERIFY(termination.isActive());
        QSignalSpy received(&termination, &TerminationSignals::received);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        QVERIFY(received.isEmpty()); // not from inside the handler
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 5000);
        QCOMPARE(received.at(0).first().toInt(), SIGTERM);
        QCOMPARE(received.at(1).first().toInt(), SIGINT);
    }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    QCOMPARE(reinterpret_cast<void *>(after.sa_handler),
             reinterpret_cast<void *>(before.sa_handler));
}

QTEST_GUILESS_MAIN(TstConsole)
#include "tst_console.moc"
