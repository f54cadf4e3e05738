#include "app/main_screen.h"
#include "app/maker_links.h"
#include "app/url_launcher.h"
#include "page_test_scope.h"
#include "pages/about_page.h"
#include "pages/settings_page.h"
#include "services/settings_service.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

// Resizes the screen so that the area below its top bar has the given size; a hidden screen
// gets it at its first layout, when shown.
void setBodyArea(MainScreen &screen, const QSize &area)
{
    const QWidget *bar = screen.findChild<QWidget *>(QStringLiteral("topBar"));
    QVERIFY(bar);
    screen.resize(area.width(), area.height() + bar->height());
    if (screen.isVisible())
        QTRY_COMPARE(screen.findChild<QWidget *>(QStringLiteral("body"))->size(), area);
}

QToolButton *tabButton(const MainScreen &screen, const char *name)
{
    auto *button = screen.findChild<QToolButton *>(QLatin1String(name));
    if (!button)
        qFatal("no tab button %s", name);
    return button;
}

QLineEdit *ipField(const QWidget *settingsPage)
{
    return settingsPage->findChild<QLineEdit *>(QStringLiteral("settingsIpField"));
}

} // namespace

class TestMainScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { _scope.freshStore(); }
    void cleanup() { urlLauncher::setOpener({}); }

    void topBarShowsTitleBrandAndTabs();
    void createsTheThreePagesAtTheFirstLayout();
    void tabSwitchingKeepsEveryPageAlive();
    void clickingTheSelectedTabChangesNothing();
    void sizeGuard_data();
    void sizeGuard();
    void pagesAreCreatedAfreshAfterTheGuard();
    void startingInTheGuardCreatesNoPagesUntilTheAreaPasses();
    void brandWordOpensTheMakersSite();
    void brandWordWithoutAHandlerDoesNothing();

private:
    PageTestScope _scope;
};

void TestMainScreen::topBarShowsTitleBrandAndTabs()
{
    MainScreen screen;
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("topBarTitle"))->text(),
             QStringLiteral("Tessaly"));
    auto *brand = screen.findChild<QLabel *>(QStringLiteral("brandLink"));
    QCOMPARE(brand->text(), QStringLiteral("QUIVRAN"));
    QCOMPARE(brand->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(tabButton(screen, "tabHome")->text(), QStringLiteral("Home"));
    QCOMPARE(tabButton(screen, "tabSettings")->text(), QStringLiteral("Settings"));
    QCOMPARE(tabButton(screen, "tabAbout")->text(), QStringLiteral("About"));
    QCOMPARE(tabButton(screen, "tabHome")->iconSize(), QSize(18, 18));
    QCOMPARE(screen.selectedTab(), int(MainScreen::homeTab));
}

void TestMainScreen::createsTheThreePagesAtTheFirstLayout()
{
    MainScreen screen;
    QVERIFY(!screen.page(MainScreen::homeTab));
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTRY_VERIFY(screen.page(MainScreen::homeTab));
    QVERIFY(qobject_cast<SettingsPage *>(screen.page(MainScreen::settingsTab)));
    QVERIFY(qobject_cast<AboutPage *>(screen.page(MainScreen::aboutTab)));
    QVERIFY(screen.page(MainScreen::homeTab)->isVisible());
    QVERIFY(!screen.page(MainScreen::settingsTab)->isVisible());
    QVERIFY(!screen.page(MainScreen::aboutTab)->isVisible());
}

void TestMainScreen::tabSwitchingKeepsEveryPageAlive()
{
    MainScreen screen;
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTRY_VERIFY(screen.page(MainScreen::homeTab));
    QSignalSpy discarded(&screen, &MainScreen::pagesDiscarded);
    const std::array<QPointer<QWidget>, 3> pages = {screen.page(0), screen.page(1), screen.page(2)};

    QTest::mouseClick(tabButton(screen, "tabSettings"), Qt::LeftButton);
    QCOMPARE(screen.selectedTab(), int(MainScreen::settingsTab));
    QVERIFY(pages[1]->isVisible());
    QVERIFY(!pages[0]->isVisible());
    QLineEdit *ip = ipField(pages[1]);
    ip->selectAll();
    QTest::keyClicks(ip, QStringLiteral("10.0.0.9"));

    QTest::mouseClick(tabButton(screen, "tabAbout"), Qt::LeftButton);
    QCOMPARE(screen.selectedTab(), int(MainScreen::aboutTab));
    QVERIFY(pages[2]->isVisible());
    QVERIFY(!pages[1]->isVisible());
    QTest::mouseClick(tabButton(screen, "tabHome"), Qt::LeftButton);
    QVERIFY(pages[0]->isVisible());
    QTest::mouseClick(tabButton(screen, "tabSettings"), Qt::LeftButton);

    for (int tab = 0; tab < MainScreen::tabCount; ++tab) {
        QVERIFY(pages[tab]);
        QCOMPARE(screen.page(tab), pages[tab].data());
    }
    QCOMPARE(discarded.size(), 0);
    // The unsaved edit is still in the field, and was never stored.
    QCOMPARE(ipField(pages[1])->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(SettingsService().getIp(), QStringLiteral("192.168.1.100"));
}

void TestMainScreen::clickingTheSelectedTabChangesNothing()
{
    MainScreen screen;
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTRY_VERIFY(screen.page(MainScreen::homeTab));
    QSignalSpy changes(&screen, &MainScreen::selectedTabChanged);
    QTest::mouseClick(tabButton(screen, "tabHome"), Qt::LeftButton);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(screen.selectedTab(), int(MainScreen::homeTab));
    QVERIFY(screen.page(MainScreen::homeTab)->isVisible());
}

void TestMainScreen::sizeGuard_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("guard");

    QTest::newRow("1000 x 700: pages") << QSize(1000, 700) << false;
    QTest::newRow("800 x 900: guard") << QSize(800, 900) << true;
    QTest::newRow("1024 x 2000: pages") << QSize(1024, 2000) << false;
    QTest::newRow("1023 x 1024: guard") << QSize(1023, 1024) << true;
    QTest::newRow("square below 1024: pages") << QSize(900, 900) << false;
    QTest::newRow("narrow and low: pages") << QSize(600, 400) << false;
    QTest::newRow("height under 600 not compared") << QSize(1280, 300) << false;
}

void TestMainScreen::sizeGuard()
{
    QFETCH(QSize, area);
    QFETCH(bool, guard);

    QCOMPARE(MainScreen::passesSizeGuard(area), !guard);

    MainScreen screen;
    setBodyArea(screen, area);
    screen.show();
    QTRY_COMPARE(screen.isShowingSizeGuard(), guard);
    auto *sizeGuard = screen.findChild<QWidget *>(QStringLiteral("sizeGuard"));
    QCOMPARE(sizeGuard->isVisible(), guard);
    for (int tab = 0; tab < MainScreen::tabCount; ++tab)
        QCOMPARE(screen.page(tab) == nullptr, guard);
    if (guard) {
        QCOMPARE(sizeGuard->findChild<QLabel *>(QStringLiteral("sizeGuardMessage"))->text(),
                 QStringLiteral("Please use landscape mode with minimum 1024x600 resolution"));
        QCOMPARE(sizeGuard->findChild<QLabel *>(QStringLiteral("sizeGuardMinimum"))->text(),
                 QStringLiteral("Minimum: 1024x600"));
    }
}

void TestMainScreen::pagesAreCreatedAfreshAfterTheGuard()
{
    MainScreen screen;
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTRY_VERIFY(screen.page(MainScreen::homeTab));
    QTest::mouseClick(tabButton(screen, "tabSettings"), Qt::LeftButton);
    const std::array<QPointer<QWidget>, 3> old = {screen.page(0), screen.page(1), screen.page(2)};
    QLineEdit *ip = ipField(old[1]);
    ip->selectAll();
    QTest::keyClicks(ip, QStringLiteral("10.0.0.9"));
    // Written elsewhere (as the home page does) while the settings page shows its own edit.
    SettingsService().saveIp(QStringLiteral("127.0.0.1"));

    QSignalSpy discarded(&screen, &MainScreen::pagesDiscarded);
    QSignalSpy created(&screen, &MainScreen::pagesCreated);
    setBodyArea(screen, QSize(800, 900));
    QTRY_VERIFY(screen.isShowingSizeGuard());
    QCOMPARE(discarded.size(), 1);
    for (const QPointer<QWidget> &page : old)
        QVERIFY(page.isNull());

    setBodyArea(screen, QSize(1280, 744));
    QTRY_VERIFY(!screen.isShowingSizeGuard());
    QCOMPARE(created.size(), 1);
    QCOMPARE(screen.selectedTab(), int(MainScreen::settingsTab));
    QWidget *settings = screen.page(MainScreen::settingsTab);
    QVERIFY(qobject_cast<SettingsPage *>(settings));
    QVERIFY(settings->isVisible());
    QVERIFY(!screen.page(MainScreen::homeTab)->isVisible());
    // A new page loads the store again; the unsaved edit went with the old one.
    QCOMPARE(ipField(settings)->text(), QStringLiteral("127.0.0.1"));
}

void TestMainScreen::startingInTheGuardCreatesNoPagesUntilTheAreaPasses()
{
    int homePagesMade = 0;
    MainScreen::PageFactories factories = MainScreen::defaultPageFactories();
    factories.home = [&homePagesMade] {
        ++homePagesMade;
        return new QWidget;
    };
    MainScreen screen(factories);
    setBodyArea(screen, QSize(800, 900));
    screen.show();
    QTRY_VERIFY(screen.isShowingSizeGuard());
    QTest::qWait(20);
    QCOMPARE(homePagesMade, 0);

    setBodyArea(screen, QSize(1100, 700));
    QTRY_VERIFY(screen.page(MainScreen::homeTab));
    QCOMPARE(homePagesMade, 1);
    // Resizing within the passing range keeps the pages.
    setBodyArea(screen, QSize(1200, 700));
    QCOMPARE(homePagesMade, 1);
}

void TestMainScreen::brandWordOpensTheMakersSite()
{
    QList<QUrl> opened;
    urlLauncher::setOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    MainScreen screen;
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTest::mouseClick(screen.findChild<QLabel *>(QStringLiteral("brandLink")), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>({QUrl(makerLinks::websiteUrl())}));
    QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
}

void TestMainScreen::brandWordWithoutAHandlerDoesNothing()
{
    int attempts = 0;
    urlLauncher::setOpener([&attempts](const QUrl &) {
        ++attempts;
        return false;
    });
    MainScreen screen;
    setBodyArea(screen, QSize(1280, 744));
    screen.show();
    QTest::mouseClick(screen.findChild<QLabel *>(QStringLiteral("brandLink")), Qt::LeftButton);
    QCOMPARE(attempts, 1);
    QCOMPARE(screen.selectedTab(), int(MainScreen::homeTab));
    QVERIFY(!screen.isShowingSizeGuard());
}

QTEST_MAIN(TestMainScreen)
#include "tst_main_screen.moc"
