#include "app/main_screen.h"
#include "common/console.h"
#include "diagnostics_capture.h"
#include "mllp_test_server.h"
#include "page_test_scope.h"
#include "run_command.h"
#include "services/patient_document.h"
#include "services/settings_service.h"
#include "services/simulation_service.h"
#include "services/workspace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

// Five patients with one monitor each: every one sends once, its next message due in 600 s.
QString fivePatientsDocument()
{
    QString patients;
    for (int i = 1; i <= 5; ++i) {
        if (i > 1)
            patients += u',';
        patients += QStringLiteral(R"({"id":"P00%1","name":"Bed %1","age":60,"gender":"F",)"
                                   R"("service":"ICU","devices":[{"type":"Monitor",)"
                                   R"("interval":600}]})")
                        .arg(i);
    }
    return QStringLiteral(R"({"patients":[)") + patients + QStringLiteral("]}");
}

// A peer that answers the n-th message of a connection as its script says; "-": no answer.
void script(MllpTestServer &peer, const QStringList &replies)
{
    auto arrived = std::make_shared<int>(0);
    peer.setResponder([arrived, replies](const QByteArray &payload) -> QByteArray {
        const QString code = replies.value((*arrived)++);
        if (code.isEmpty() || code == u"-")
            return {};
        return MllpTestServer::reply(code.toLatin1(), MllpTestServer::headerField(payload, 10));
    });
}

} // namespace

// The desktop program and the command line, run against the same scripted peer with the same
// patients, show the same figures under the same names.
class TstFiguresAgree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameRunSameFigures();

private:
    PageTestScope _scope;
};

void TstFiguresAgree::sameRunSameFigures()
{
    DiagnosticsCapture lines;
    // The last one is never answered: it is in flight when the run stops.
    const QStringList replies {"AA", "AE", "AR", "AA", "-"};
    SettingsService(_scope.settingsFilePath()).savePatientsData(fivePatientsDocument());

    // The desktop program: START ALL, every message out and every reply in, STOP ALL.
    MllpTestServer desktopPeer;
    QVERIFY(desktopPeer.listen());
    script(desktopPeer, replies);
    QJsonObject home;
    {
        Workspace workspace;
        workspace.simulation().setStartStagger(5ms);
        ConnectionTarget target;
        target.host = QStringLiteral("127.0.0.1");
        target.port = desktopPeer.port();
        workspace.settings().saveTarget(target);
        MainScreen screen(workspace);
        screen.resize(1280, 800);
        screen.show();
        QTRY_VERIFY(screen.page(MainScreen::homeTab));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("startAllButton")),
                          Qt::LeftButton);
        QTRY_COMPARE(desktopPeer.received().size(), 5);
        QTRY_COMPARE(workspace.simulation().totals().inFlight(), 1);
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("stopAllButton")),
                          Qt::LeftButton);
        const auto value = [&screen](const char *name) {
            return screen.findChild<QLabel *>(QLatin1StringView(name))->text().toLongLong();
        };
        QTRY_COMPARE(value("statFailed"), workspace.simulation().totals().failed());
        home = QJsonObject {{QStringLiteral("sent"), value("statTotalSent")},
                            {QStringLiteral("acknowledged"), value("statAckReceived")},
                            {QStringLiteral("failed"), value("statFailed")}};
    }

    // The command line: the same patients from the same store, until Ctrl+C.
    MllpTestServer cliPeer;
    QVERIFY(cliPeer.listen());
    script(cliPeer, replies);
    std::FILE *output = std::tmpfile();
    QJsonObject cli;
    {
        Console console(output, output);
        CliOptions options;
        options.target.host = QStringLiteral("127.0.0.1");
        options.target.port = cliPeer.port();
        // Scaled like every other delay of the run: it still outlasts the run.
        options.delivery.responseTimeout = 1000s;
        RunCommand run(
            options, restorePatients(SettingsService(_scope.settingsFilePath()).getPatientsData()),
            TimeScale(0.01), console);
        QSignalSpy finished(&run, &RunCommand::finished);
        run.start();
        QTRY_COMPARE(cliPeer.received().size(), 5);
        QTRY_COMPARE(run.simulation().totals().inFlight(), 1);
        run.interrupt();
        QVERIFY(finished.wait(5000));
        cli = QJsonDocument::fromJson(run.report().toJson().toUtf8()).object();
    }
    std::fclose(output);

    for (const QString &name : home.keys())
        QVERIFY2(home.value(name).toInteger() == cli.value(name).toInteger(), qPrintable(name));
    QCOMPARE(home.value(QStringLiteral("sent")).toInteger(), 5);
    QCOMPARE(home.value(QStringLiteral("acknowledged")).toInteger(), 2);
    // Two rejected and the one whose reply never came.
    QCOMPARE(home.value(QStringLiteral("failed")).toInteger(), 3);
    QCOMPARE(cli.value(QStringLiteral("rejected")).toInteger(), 2);
    QCOMPARE(cli.value(QStringLiteral("unanswered")).toInteger(), 1);
}

QTEST_MAIN(TstFiguresAgree)
#include "tst_figures_agree.moc"
