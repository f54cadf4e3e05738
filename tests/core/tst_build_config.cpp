#include "version.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

// What the build promises about itself: assertions that really run, and one version.
class TstBuildConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assertionsStop();
    void version();
};

void TstBuildConfig::assertionsStop()
{
    // The same program, asked to fail an assertion, must end abnormally.
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fail-an-assertion")});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    QVERIFY(probe.readAllStandardError().contains("ASSERT"));
}

void TstBuildConfig::version()
{
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(QLatin1StringView(tessaly::version))
                .hasMatch());
}

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--fail-an-assertion") == 0) {
        const bool kept = argc == 2;
        Q_ASSERT(!kept);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TstBuildConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_build_config.moc"
