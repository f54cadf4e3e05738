// The desktop program under a steady load, for bench/log.sh: the main screen of a workspace that
// sends to a loopback listener, with the Home or the Log tab shown, at a given message rate. It
// prints one line of figures: the messages sent, the share of one core the program used while
// measuring, and its resident memory.
//   log_load --port P --patients N --second-ms MS --seconds S --tab home|log
//            [--messages M] [--in-flight W] [--warmup S] [--no-log]
// Every device sends once per interval second (one second lasts MS ms), so N patients of four
// devices send 4 * N * 1000 / MS messages a second. With --messages the run ends once that many
// were sent, and the memory is read then.

#include "app/main_screen.h"
#include "app/theme.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "models/device.h"
#include "models/patient.h"
#include "services/sender_service.h"
#include "services/settings_service.h"
#include "services/simulation_service.h"
#include "services/traffic_log.h"
#include "services/workspace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>

namespace {

// User and system time of the whole process, all threads together. 2 s and 500000 µs of user time
// with 0 s and 250000 µs of system time give 2.75.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// VmRSS and VmHWM in MB.
std::pair<double, double> memoryMb()
{
    // This file is there on Linux; where it cannot be opened, both figures stay 0.
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = 0;
    double peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // A line such as "VmRSS:    51200 kB" is padded with blanks; simplified() reduces each
            // run to one space, so the number is parts[1]. It is in kB: 51200 / 1024 gives 50.
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:")
                rss = parts[1].toDouble() / 1024;
            if (parts.size() >= 2 && parts[0] == "VmHWM:")
                peak = parts[1].toDouble() / 1024;
        }
    }
    return {rss, peak};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("port"), QString(), QStringLiteral("port")},
                       {QStringLiteral("patients"), QString(), QStringLiteral("n")},
                       {QStringLiteral("second-ms"), QString(), QStringLiteral("ms")},
                       {QStringLiteral("seconds"), QString(), QStringLiteral("s")},
                       {QStringLiteral("warmup"), QString(), QStringLiteral("s")},
                       {QStringLiteral("tab"), QString(), QStringLiteral("home|log")},
                       {QStringLiteral("messages"), QString(), QStringLiteral("m")},
                       {QStringLiteral("in-flight"), QString(), QStringLiteral("w")},
                       {QStringLiteral("no-log"), QString()}});
    parser.process(app);
    // A missing option or a text that is no number becomes 0 here, which the check below turns
    // away for the port, the patients and the interval second.
    const int port = parser.value(QStringLiteral("port")).toInt();
    const int patients = parser.value(QStringLiteral("patients")).toInt();
    const int secondMs = parser.value(QStringLiteral("second-ms")).toInt();
    const double seconds = parser.value(QStringLiteral("seconds")).toDouble();
    const double warmup = parser.isSet(QStringLiteral("warmup"))
        ? parser.value(QStringLiteral("warmup")).toDouble()
        : 3.0;
    const bool logTab = parser.value(QStringLiteral("tab")) == u"log";
    // 0, also when the option is absent, means that the run ends by time.
    const qint64 messages = parser.value(QStringLiteral("messages")).toLongLong();
    const int inFlight = parser.isSet(QStringLiteral("in-flight"))
        ? parser.value(QStringLiteral("in-flight")).toInt()
        : 1;
    // One of --seconds and --messages is enough to end the run; with both, the message count
    // decides.
    if (port <= 0 || patients <= 0 || secondMs <= 0 || (seconds <= 0 && messages <= 0)) {
        std::fprintf(stderr, "log_load: bad arguments\n");
        return 2;
    }

    theme::apply(app);
    const auto localizations = AppLocalizationsDelegate().load(QStringLiteral("en"));
    // Hands over a bare pointer, so the localizations must outlive all that reads them. It is
    // cleared again at the end of main.
    AppLocalizations::setCurrent(localizations.get());
    QTemporaryDir store;
    // Set before the Workspace is made, so that its settings go to a fresh file in the temporary
    // directory, which is removed when main ends.
    SettingsService::setDefaultSettingsFilePath(store.filePath(QStringLiteral("settings.ini")));

    // The block below ends the timer, the screen and the workspace before the localizations are
    // withdrawn.
    int exitCode = 0;
    {
        Workspace workspace;
        DeliverySettings delivery;
        delivery.messagesInFlight = inFlight;
        workspace.settings().saveDelivery(delivery);
        PatientList list;
        for (int i = 1; i <= patients; ++i) {
            auto patient = createDefaultPatient();
            // Gives the default patients distinct ids: P1, P2 and so on.
            patient->id = u'P' + QString::number(i);
            for (auto &device : patient->devices) {
                device->interval = 1;
                device->isEnabled = true;
            }
            list.push_back(std::move(patient));
        }
        workspace.simulation().setPatients(std::move(list));
        // Shortens the second that the device intervals count in. 50 patients of four devices at
        // 100 ms make 50 * 4 * 1000 / 100 = 2000 messages a second.
        workspace.simulation().setIntervalSecond(std::chrono::milliseconds(secondMs));
        // With no stagger the full rate is there from the start instead of building up during the
        // measurement.
        workspace.simulation().setStartStagger(std::chrono::milliseconds(0));
        // The reference: the same run with nothing recorded.
        if (parser.isSet(QStringLiteral("no-log")))
            workspace.simulation().setTrafficRecorder(nullptr);

        MainScreen screen(workspace);
        screen.resize(1280, 800);
        screen.show();
        // Lets the window handle its first events before the tab is clicked and the load begins.
        QApplication::processEvents();
        // The button is looked up by its object name, so renaming it in the screen breaks this
        // run.
        if (logTab)
            screen.findChild<QToolButton *>(QStringLiteral("tabLog"))->click();

        ConnectionTarget target;
        target.host = QStringLiteral("127.0.0.1");
        target.port = quint16(port);
        workspace.startAll(target);

        QElapsedTimer clock;
        clock.start();
        double cpuAtStart = 0;
        qint64 sentAtStart = 0;
        // 0 also stands for a warm-up that is not over yet.
        qint64 wallAtStart = 0;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            const qint64 sent = workspace.simulation().totals().sent;
            // Once the warm-up is over, the time, processor use and sent count are noted together,
            // so that the figures cover the same stretch.
            if (!wallAtStart && clock.elapsed() >= qint64(warmup * 1000)) {
                wallAtStart = clock.elapsed();
                cpuAtStart = cpuSeconds();
                sentAtStart = sent;
            }
            // A message count can be reached during the warm-up. The start values are then still 0
            // and the figures cover the time since the clock started.
            const bool done = messages > 0
                ? sent >= messages
                : wallAtStart && clock.elapsed() - wallAtStart >= qint64(seconds * 1000);
            if (!done)
                return;
            // Stopped first, so that the line is printed once.
            poll.stop();
            const double wall = double(clock.elapsed() - wallAtStart) / 1000;
            const double cpu = cpuSeconds() - cpuAtStart;
            // Read before stopAll, while the workspace still holds what the load has built up.
            const auto [rss, peak] = memoryMb();
            const SenderService &sender = workspace.simulation().sender();
            // The sent count is the whole total, the rate only the measured part: 26000 sent, 6000
            // of them before a measurement of 10 s, give 2000.0. The processor share is a
            // percentage of one core, so 1.5 s used in 10 s give 15.00, and several busy threads
            // can pass 100. The lower bound on the time avoids a division by zero.
            std::printf(
                "sent %lld rate %.1f cpu %.2f rss %.1f peak %.1f logged %d awaiting %lld "
                "queued %lld\n",
                static_cast<long long>(sent), double(sent - sentAtStart) / std::max(wall, 0.001),
                100.0 * cpu / std::max(wall, 0.001), rss, peak, workspace.trafficLog().rowCount(),
                static_cast<long long>(sender.pendingAcks()),
                static_cast<long long>(sender.queuedMessages()));
            // Output to a pipe is buffered, so the line is pushed out before the shutdown begins.
            std::fflush(stdout);
            workspace.stopAll();
            QApplication::quit();
        });
        poll.start();
        exitCode = QApplication::exec();
    }
    // The localizations are destroyed when main returns, so the global pointer is dropped first.
    AppLocalizations::setCurrent(nullptr);
    return exitCode;
}
