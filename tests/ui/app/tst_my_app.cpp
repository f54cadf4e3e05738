#include "app/main_screen.h"
#include "app/my_app.h"
#include "l10n/app_localizations.h"
#include "pages/splash_screen.h"
#include "services/settings_service.h"
#include "widgets/notice_bar.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

class TestMyApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { SettingsService::setDefaultSettingsFilePath({}); }

    void startsOnTheSplashPage();
    void splashIsReplacedByTheMainScreenAfterItsDelay();
    void splashFadesInOnTheEaseInCurve();
    void splashThatIsNoLongerShownDoesNotNavigate();
    void unknownRouteChangesNothing();
    void installsTheEnglishStringTable();

private:
    QTemporaryDir _storeDir;
};

void TestMyApp::initTestCase()
{
    QVERIFY(_storeDir.isValid());
    SettingsService::setDefaultSettingsFilePath(_storeDir.filePath(QStringLiteral("settings.ini")));
}

void TestMyApp::startsOnTheSplashPage()
{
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
    QTest::qWait(200);
    QCOMPARE(routes.size(), 1);
}

void TestMyApp::splashFadesInOnTheEaseInCurve()
{
    SplashScreen splash(60000, 60);
    QCOMPARE(splash.contentOpacity(), 0.0);

    const auto *controller = splash.findChild<QPropertyAnimation *>();
    QVERIFY(controller);
    QCOMPARE(controller->duration(), 60);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(controller->targetObject()));
    // The cubic Bezier (0.42, 0), (1, 1): slow start, value 0.5 only late in the run.
    const QEasingCurve curve = controller->easingCurve();
    QCOMPARE(curve.type(), QEasingCurve::BezierSpline);
    QCOMPARE(curve.valueForProgress(0.0), 0.0);
    QCOMPARE(curve.valueForProgress(1.0), 1.0);
    QVERIFY(qAbs(curve.valueForProgress(0.5) - 0.3153) < 0.01);
    QVERIFY(curve.valueForProgress(0.25) < 0.1);

    splash.show();
    QTRY_COMPARE_WITH_TIMEOUT(splash.contentOpacity(), 1.0, 2000);
}

void TestMyApp::splashThatIsNoLongerShownDoesNotNavigate()
{
    auto splash = std::make_unique<SplashScreen>(50, 10);
    QSignalSpy requests(splash.get(), &SplashScreen::replaceRoute);
    splash->show();
    splash->hide();
    QTest::qWait(150);
    QCOMPARE(requests.size(), 0);

    // Destroyed before its delay: the pending timer must not reach it.
    auto gone = std::make_unique<SplashScreen>(30, 10);
    gone->show();
    gone.reset();
    QTest::qWait(100);

    // Closing the window before the delay keeps the program on the splash route.
    MyApp app(MyApp::Timings {50, 10});
    app.show();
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
    QCOMPARE(app.currentPage(), before);
}

void TestMyApp::installsTheEnglishStringTable()
{
    MyApp app(MyApp::Timings {60000, 10});
    const AppLocalizations &l10n = AppLocalizations::of(&app);
    QCOMPARE(l10n.languageCode(), QStringLiteral("en"));
    QCOMPARE(l10n.translate(QStringLiteral("appTitle")), QStringLiteral("Tessaly"));
}

QTEST_MAIN(TestMyApp)
#include "tst_my_app.moc"
