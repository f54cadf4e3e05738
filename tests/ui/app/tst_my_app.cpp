/*
 * Runs the whole MyApp shell, from the splash page over the change of route to the main screen,
 * and checks how a language choice rebuilds that screen while the workspace and its run go on.
 * Most cases start through startOnHome, choose a language with the keyboard, wait for a translated
 * text and then look their widgets up again. The settings file is the shared state: it is set
 * before the program is built, and it carries the language from one start to the next. Expected
 * texts come from string tables made apart from the installed one.
 */
#include "app/main_screen.h"
#include "app/my_app.h"
#include "diagnostics_capture.h"
#include "l10n/app_localizations.h"
#include "mllp_test_server.h"
#include "pages/splash_screen.h"
#include "services/settings_service.h"
#include "services/simulation_service.h"
#include "services/workspace.h"
#include "widgets/notice_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Searches all levels below the root and ends the program when nothing is found, so callers may
// chain on the result. After a language change the pages are rebuilt and a pointer obtained before
// it must not be used; the name has to be looked up again.
template<typename T> T *find(const QWidget &root, const char *name)
{
    T *widget = root.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget named %s", name);
    return widget;
}

// The program past its splash page, in a window that passes the size guard; nullptr when the
// main screen never came.
std::unique_ptr<MyApp> startOnHome()
{
    auto app = std::make_unique<MyApp>(MyApp::Timings {20, 10});
    app->resize(1280, 800);
    app->show();
    // Two waits in turn: the route can be /home before the first layout has created the home page.
    // Each gives up after three seconds. The null result is for the caller to check, since the
    // check macros cannot return a value from here.
    if (!QTest::qWaitFor([&app] { return app->currentRouteName() == QLatin1String("/home"); }, 3000)
        || !QTest::qWaitFor(
            [&app] { return app->findChild<QWidget *>(QStringLiteral("homePage")) != nullptr; },
            3000))
        return nullptr;
    return app;
}

// Opens the Settings tab and types the start of the language's own name into its combo, as a
// person picks from a closed list with the keyboard.
void chooseLanguage(const MyApp &app, const QString &name)
{
    QTest::mouseClick(find<QToolButton>(app, "tabSettings"), Qt::LeftButton);
    auto *combo = find<QComboBox>(app, "settingsLanguageCombo");
    combo->setFocus();
    // Three letters have to be enough to single out the entry: "Deutsch" becomes "Deu" and "Suomi"
    // becomes "Suo". The callers wait for a translated text afterwards and do not expect the new
    // pages as soon as this returns.
    QTest::keyClicks(combo, name.left(3));
}

// A page built without the shell finds the table installed, as the shell would install it.
class EnglishTable
{
public:
    // The address of the member is installed, so the object must outlive every page that reads the
    // table. Tests declare it first, which makes it the last to be destroyed.
    EnglishTable() { AppLocalizations::setCurrent(&_english); }
    // Clears the current table and does not bring back an earlier one, so two of these objects
    // must not be nested.
    ~EnglishTable() { AppLocalizations::setCurrent(nullptr); }
    // A copy would hold a table of its own, and its destructor would uninstall the original's
    // table while that is still in use.
    Q_DISABLE_COPY_MOVE(EnglishTable)

private:
    const AppLocalizations _english {QStringLiteral("en")};
};

// Builds a table for the given language on each call, whatever language the program has installed.
// It shows that a widget uses the right key, not that the translation is right; for that some
// tests compare with written-out texts.
QString localized(const QString &code, const char *key)
{
    return AppLocalizations(code).translate(QLatin1String(key));
}

} // namespace

class TestMyApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Runs once after the last case. The path would otherwise still point into a temporary
    // directory that is deleted with this object.
    void cleanupTestCase() { SettingsService::setDefaultSettingsFilePath({}); }

    void startsOnTheSplashPage();
    void splashIsReplacedByTheMainScreenAfterItsDelay();
    void splashFadesInOnTheEaseInCurve();
    void splashThatIsNoLongerShownDoesNotNavigate();
    void unknownRouteChangesNothing();
    void installsTheEnglishStringTable();
    void languageChoiceRetranslatesTheScreen_data();
    void languageChoiceRetranslatesTheScreen();
    void unsavedSettingsSurviveALanguageChange();
    void chosenLanguageIsRestoredOnTheNextStart();
    void unknownStoredLanguageStartsInEnglish();
    void aRunGoesOnThroughALanguageChange();

private:
    // Usable only once init() has made the directory.
    QString storePath() const { return _storeDir->filePath(QStringLiteral("settings.ini")); }

    // Replacing the pointer destroys the previous QTemporaryDir, which by default removes its
    // directory along with the settings file in it.
    std::unique_ptr<QTemporaryDir> _storeDir;
};

void TestMyApp::init()
{
    // A store of its own for every case: a language chosen in one must not start the next.
    _storeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(_storeDir->isValid());
    // Has to be set before a MyApp or a SettingsService is made in the case, so that they work on
    // this file and not on the user's own settings.
    SettingsService::setDefaultSettingsFilePath(storePath());
}

void TestMyApp::startsOnTheSplashPage()
{
    // A delay of 60000 ms keeps the splash page up for the whole case, so its content can be
    // examined without a race against the change of route.
    MyApp app(MyApp::Timings {60000, 50});
    app.resize(1280, 800);
    app.show();

    QCOMPARE(app.windowTitle(), QStringLiteral("Tessaly"));
    QVERIFY(!app.windowIcon().isNull());
    QCOMPARE(app.currentRouteName(), QStringLiteral("/"));
    QVERIFY(qobject_cast<SplashScreen *>(app.currentPage()));
    QVERIFY(app.noticeBar());

    // The six items: logo, brand word, product name, subtitle, busy indicator, version.
    const auto labels = app.currentPage()->findChildren<QLabel *>();
    QStringList texts;
    // The logo is a label too, but it carries a pixmap and no text. Skipping empty labels leaves
    // four texts, and the logo and the busy indicator, looked up by name, make up the six.
    for (const QLabel *label : labels)
        if (!label->text().isEmpty())
            texts << label->text();
    QCOMPARE(texts,
             QStringList({QStringLiteral("QUIVRAN"), QStringLiteral("Tessaly"),
                          QStringLiteral("Patient Device Simulator"), QStringLiteral("v1.0.0")}));
    const auto *logo = app.currentPage()->findChild<QLabel *>(QStringLiteral("splashLogo"));
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(150, 150));
    QVERIFY(!logo->pixmap().isNull());
    QVERIFY(app.currentPage()->findChild<QWidget *>(QStringLiteral("splashBusyIndicator")));
}

void TestMyApp::splashIsReplacedByTheMainScreenAfterItsDelay()
{
    MyApp app(MyApp::Timings {80, 40});
    // Made after the constructor, so it counts only the changes that follow the first route.
    QSignalSpy routes(&app, &MyApp::routeChanged);
    app.resize(1280, 800);
    app.show();
    QPointer<QWidget> splash = app.currentPage();

    QTRY_COMPARE_WITH_TIMEOUT(app.currentRouteName(), QStringLiteral("/home"), 3000);
    QCOMPARE(routes.size(), 1);
    QCOMPARE(routes.first().first().toString(), QStringLiteral("/home"));
    QVERIFY(qobject_cast<MainScreen *>(app.currentPage()));
    // Replaced, not pushed: the splash page is gone for good.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 1000);
    // Waits well beyond the 80 ms delay, so a second firing of the timer would show up as another
    // route change.
    QTest::qWait(200);
    QCOMPARE(routes.size(), 1);
}

void TestMyApp::splashFadesInOnTheEaseInCurve()
{
    // Declared before the splash page and so destroyed after it, because the page takes its texts
    // from this table.
    const EnglishTable table;
    SplashScreen splash(60000, 60);
    QCOMPARE(splash.contentOpacity(), 0.0);

    // Found as a child object of the page, so the animation is owned by the page and ends with it.
    const auto *controller = splash.findChild<QPropertyAnimation *>();
    QVERIFY(controller);
    QCOMPARE(controller->duration(), 60);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(controller->targetObject()));
    // The cubic Bezier (0.42, 0), (1, 1): slow start, value 0.5 only late in the run.
    const QEasingCurve curve = controller->easingCurve();
    QCOMPARE(curve.type(), QEasingCurve::BezierSpline);
    QCOMPARE(curve.valueForProgress(0.0), 0.0);
    QCOMPARE(curve.valueForProgress(1.0), 1.0);
    // The figure follows from the control points. At curve parameter t = 0.374 the time
    // 3(1-t)²t·0.42 + 3(1-t)t² + t³ comes to about 0.5, and the value 3t² - 2t³ to about 0.315. A
    // straight line would give 0.5, so the tolerance of 0.01 tells the two apart.
    QVERIFY(qAbs(curve.valueForProgress(0.5) - 0.3153) < 0.01);
    QVERIFY(curve.valueForProgress(0.25) < 0.1);

    splash.show();
    // The timed part checks only that the fade reaches full opacity. The values in between depend
    // on the machine's speed and are covered by the curve itself.
    QTRY_COMPARE_WITH_TIMEOUT(splash.contentOpacity(), 1.0, 2000);
}

void TestMyApp::splashThatIsNoLongerShownDoesNotNavigate()
{
    const EnglishTable table;
    auto splash = std::make_unique<SplashScreen>(50, 10);
    QSignalSpy requests(splash.get(), &SplashScreen::replaceRoute);
    splash->show();
    // Hidden before its 50 ms are over. The wait of 150 ms lets the delay pass, so the count of 0
    // means that the request was withheld and not merely late.
    splash->hide();
    QTest::qWait(150);
    QCOMPARE(requests.size(), 0);

    // Destroyed before its delay: the pending timer must not reach it.
    auto gone = std::make_unique<SplashScreen>(30, 10);
    gone->show();
    // Nothing is compared after this: the case passes if the event loop runs past the 30 ms
    // without calling into the destroyed page.
    gone.reset();
    QTest::qWait(100);

    // Closing the window before the delay keeps the program on the splash route.
    MyApp app(MyApp::Timings {50, 10});
    app.show();
    // Closing only hides the window, and the object and its page live on, so the route can still
    // be asked for afterwards.
    app.close();
    QTest::qWait(150);
    QCOMPARE(app.currentRouteName(), QStringLiteral("/"));
}

void TestMyApp::unknownRouteChangesNothing()
{
    MyApp app(MyApp::Timings {60000, 10});
    QWidget *before = app.currentPage();
    app.pushReplacementNamed(QStringLiteral("/nowhere"));
    QCOMPARE(app.currentRouteName(), QStringLiteral("/"));
    // The same pointer shows that the page was kept, not replaced by another splash page under the
    // same route name.
    QCOMPARE(app.currentPage(), before);
}

void TestMyApp::installsTheEnglishStringTable()
{
    MyApp app(MyApp::Timings {60000, 10});
    // Read without showing the window, so the table must be in place as soon as the constructor is
    // done.
    const AppLocalizations &l10n = AppLocalizations::of();
    QCOMPARE(l10n.languageCode(), QStringLiteral("en"));
    QCOMPARE(l10n.translate(QStringLiteral("appTitle")), QStringLiteral("Tessaly"));
}

void TestMyApp::languageChoiceRetranslatesTheScreen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("startAll");

    // The last column is written out and not looked up, so a wrong entry in the string table is
    // noticed for this caption at least.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Deutsch")
                            << QStringLiteral("ALLE STARTEN");
    QTest::newRow("Finnish") << QStringLiteral("fi") << QStringLiteral("Suomi")
                             << QStringLiteral("KÄYNNISTÄ KAIKKI");
}

void TestMyApp::languageChoiceRetranslatesTheScreen()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, startAll);

    const std::unique_ptr<MyApp> app = startOnHome();
    QVERIFY(app);
    QCOMPARE(find<QPushButton>(*app, "startAllButton")->text(), QStringLiteral("START ALL"));

    chooseLanguage(*app, name);
    // The program's own pages change some time after the keys, so this text serves as the sign
    // that the rebuild is done. The lookups below come after it and thus find the new widgets.
    QTRY_COMPARE(find<QToolButton>(*app, "tabHome")->text(), localized(code, "home"));
    // The user stays where the choice was made, and the rebuilt page shows the choice.
    auto *screen = qobject_cast<MainScreen *>(app->currentPage());
    QVERIFY(screen);
    QCOMPARE(screen->selectedTab(), int(MainScreen::settingsTab));
    QVERIFY(find<QComboBox>(*app, "settingsLanguageCombo")->isVisible());
    QCOMPARE(find<QComboBox>(*app, "settingsLanguageCombo")->currentText(), name);
    QCOMPARE(find<QPushButton>(*app, "settingsSaveButton")->text(), localized(code, "save"));

    QTest::mouseClick(find<QToolButton>(*app, "tabHome"), Qt::LeftButton);
    QCOMPARE(screen->selectedTab(), int(MainScreen::homeTab));
    QCOMPARE(find<QPushButton>(*app, "startAllButton")->text(), startAll);
    const std::pair<const char *, const char *> shown[] = {
        {"stopAllButton", "stopAll"},
        {"resetAllButton", "resetAll"},
        {"statisticsHeading", "statistics"},
        {"connectionIndicatorText", "disconnected"},
        {"tabHome", "home"},
        {"tabLog", "log"},
        {"tabSettings", "settings"},
        {"tabAbout", "about"},
    };
    for (const auto &[objectName, key] : shown) {
        const QWidget *widget = find<QWidget>(*app, objectName);
        // Labels and buttons share no base class with a text() method, but both have a Qt property
        // of that name, so one loop serves both.
        const QString text = widget->property("text").toString();
        QVERIFY2(text == localized(code, key), objectName);
        // Guards against a key that is missing in the language and comes out in English: both
        // sides of the check above would then be equal.
        QVERIFY2(text != localized(QStringLiteral("en"), key), objectName);
    }
    // The colon is added by the page and is not part of the table's string. These four are
    // compared with the table only, without the test that they differ from English.
    QCOMPARE(find<QLabel>(*app, "ipLabel")->text(), localized(code, "targetIp") + u':');
    QCOMPARE(find<QLabel>(*app, "portLabel")->text(), localized(code, "port") + u':');
    QCOMPARE(find<QCheckBox>(*app, "waitAckCheck")->text(), localized(code, "waitForAck"));
    QCOMPARE(find<QLabel>(*app, "statTotalSentLabel")->text(), localized(code, "totalSent") + u':');
    QCOMPARE(AppLocalizations::of().languageCode(), code);

    // In the smallest window the pages are laid out for, every caption still fits its button.
    app->resize(1024, 600);
    for (const char *name : {"startAllButton", "stopAllButton", "resetAllButton"}) {
        auto *button = find<QPushButton>(*app, name);
        // The width falls below 260 only once the resize has reached the buttons, so the
        // measurement is not made on the wide layout.
        QTRY_VERIFY(button->width() < 260);
        // Applies a pending style first; until then font() could return a font other than the one
        // the button is drawn with.
        button->ensurePolished();
        // Caption, icon and 24 pixels for the space around them. A caption 150 wide with an icon
        // 18 wide needs 150 + 18 + 24 = 192 and would not fit a button of 190.
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text())
            + button->iconSize().width() + 24;
        QVERIFY2(needed <= button->width(), name);
    }
}

void TestMyApp::unsavedSettingsSurviveALanguageChange()
{
    const std::unique_ptr<MyApp> app = startOnHome();
    QVERIFY(app);
    QTest::mouseClick(find<QToolButton>(*app, "tabSettings"), Qt::LeftButton);
    auto *ip = find<QLineEdit>(*app, "settingsIpField");
    ip->selectAll();
    QTest::keyClicks(ip, QStringLiteral("10.0.0.9"));
    auto *seed = find<QLineEdit>(*app, "settingsSeedField");
    // Typed without selecting first, so the later comparison with exactly 42 also shows that the
    // seed field began empty.
    QTest::keyClicks(seed, QStringLiteral("42"));

    chooseLanguage(*app, QStringLiteral("Nederlands"));
    QTRY_COMPARE(find<QToolButton>(*app, "tabSettings")->text(), QStringLiteral("Instellingen"));
    // The old pointer is only compared and not followed, as its field may be gone. A different
    // address shows that the form was built anew, so the edits were carried over. The size guard
    // behaves otherwise: there the unsaved edits are lost.
    QVERIFY(find<QLineEdit>(*app, "settingsIpField") != ip);
    QCOMPARE(find<QLineEdit>(*app, "settingsIpField")->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(find<QLineEdit>(*app, "settingsSeedField")->text(), QStringLiteral("42"));
    // Choosing the language stored the language alone.
    QSettings store(storePath(), QSettings::IniFormat);
    // An exact list of keys: had the rebuild saved the form to carry the edits over, the address
    // and the seed would appear here too.
    QCOMPARE(store.allKeys(), QStringList {QStringLiteral("language")});

    // The edits are still the user's to save, now in the new language's form.
    QTest::mouseClick(find<QPushButton>(*app, "settingsSaveButton"), Qt::LeftButton);
    // Asks the program's own settings, not the field, so the click must have stored the value that
    // was carried over.
    QCOMPARE(app->workspace().settings().getIp(), QStringLiteral("10.0.0.9"));
    QCOMPARE(app->workspace().settings().messages().seed, std::optional<quint64>(42));
}

void TestMyApp::chosenLanguageIsRestoredOnTheNextStart()
{
    {
        // The inner block destroys the first program before the file is read and the second one
        // starts, as when a user quits and comes back.
        const std::unique_ptr<MyApp> app = startOnHome();
        QVERIFY(app);
        chooseLanguage(*app, QStringLiteral("Suomi"));
        QTRY_COMPARE(AppLocalizations::of().languageCode(), QStringLiteral("fi"));
    }
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Looks at the raw text of the file, so the language is known to be on disk and not only in
    // the memory of a settings object.
    QVERIFY(file.readAll().contains("language=fi"));

    const std::unique_ptr<MyApp> app = startOnHome();
    QVERIFY(app);
    QCOMPARE(AppLocalizations::of().languageCode(), QStringLiteral("fi"));
    QCOMPARE(find<QPushButton>(*app, "startAllButton")->text(), QStringLiteral("KÄYNNISTÄ KAIKKI"));
    QCOMPARE(find<QToolButton>(*app, "tabAbout")->text(), localized(QStringLiteral("fi"), "about"));
}

void TestMyApp::unknownStoredLanguageStartsInEnglish()
{
    // Stored before the program starts, since the language is read on the way up. The capture
    // begins right after it and so takes in the startup messages.
    SettingsService().saveLanguage(QStringLiteral("xx"));
    DiagnosticsCapture lines;
    const std::unique_ptr<MyApp> app = startOnHome();
    QVERIFY(app);
    QCOMPARE(AppLocalizations::of().languageCode(), QStringLiteral("en"));
    QCOMPARE(find<QPushButton>(*app, "startAllButton")->text(), QStringLiteral("START ALL"));
    QCOMPARE(find<QComboBox>(*app, "settingsLanguageCombo")->currentText(),
             QStringLiteral("English"));
    const QStringList said = lines.lines().filter(QStringLiteral("language"));
    // Exactly one message: the fallback is reported, and not again for each page that is built
    // with it.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral(R"(Stored language "xx" is not)")),
             qPrintable(said.first()));
    QVERIFY(said.first().endsWith(QStringLiteral("; using en")));
}

void TestMyApp::aRunGoesOnThroughALanguageChange()
{
    MllpTestServer server;
    server.setResponder(MllpTestServer::replyWith("AA"));
    QVERIFY(server.listen());
    {
        // Confined to a block so that this service is gone, with the target stored, before the
        // program reads the settings.
        SettingsService store;
        store.saveIp(QStringLiteral("127.0.0.1"));
        store.savePort(server.port());
    }
    const std::unique_ptr<MyApp> app = startOnHome();
    QVERIFY(app);
    Workspace &workspace = app->workspace();
    // The workspace belongs to the program, so the short intervals can be set only after the
    // start, but still before the run begins.
    workspace.simulation().setIntervalSecond(10ms);
    workspace.simulation().setStartStagger(5ms);
    QTest::mouseClick(find<QPushButton>(*app, "startAllButton"), Qt::LeftButton);
    QTRY_VERIFY(workspace.isRunning());
    QTRY_VERIFY(workspace.simulation().totals().acknowledged >= 4);

    // Chosen while the run goes on: the language is not locked with the target.
    chooseLanguage(*app, QStringLiteral("Deutsch"));
    QTRY_COMPARE(find<QToolButton>(*app, "tabHome")->text(), QStringLiteral("Startseite"));
    const qint64 before = workspace.simulation().totals().sent;
    QVERIFY(workspace.isRunning());
    // Acknowledgements cannot outnumber the messages sent. With 30 sent at the change, the check
    // needs at least 35 acknowledged, so five or more were sent and answered afterwards.
    QTRY_VERIFY(workspace.simulation().totals().acknowledged > before + 4);
    QCOMPARE(server.connectionCount(), 1);
    // Together with the single connection this shows that the rebuild neither broke off an
    // exchange nor made the sender connect again.
    QCOMPARE(workspace.simulation().totals().failed(), 0);

    // The rebuilt home page shows the same run, still counting.
    QTest::mouseClick(find<QToolButton>(*app, "tabHome"), Qt::LeftButton);
    // Looked up after the change of language, so the label is the new page's. Its number passes
    // the earlier total only if the page is fed by the run that was already going.
    auto *sent = find<QLabel>(*app, "statTotalSent");
    QTRY_VERIFY(sent->text().toLongLong() > before);
    QCOMPARE(find<QPushButton>(*app, "stopAllButton")->text(), QStringLiteral("ALLE STOPPEN"));
    QVERIFY(find<QPushButton>(*app, "stopAllButton")->isEnabled());
    QTest::mouseClick(find<QPushButton>(*app, "stopAllButton"), Qt::LeftButton);
    // Ends the run before the program and the server are destroyed, and shows that the rebuilt
    // button acts on the run started from the old page.
    QTRY_VERIFY(!workspace.isRunning());
}

QTEST_MAIN(TestMyApp)
#include "tst_my_app.moc"
