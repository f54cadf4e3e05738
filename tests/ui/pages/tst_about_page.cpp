/*
 * Drives the about page through its public widgets and compares the labels it shows, and the
 * addresses its links open, with the values in makerLinks. Labels are looked up by object name or
 * gathered in child order, so both names and order are part of what is tested. Clicks go through
 * urlLauncher, whose opener the tests replace with a lambda that records the request instead of
 * starting a browser or mail program. That opener is shared by the whole process, so cleanup()
 * puts an empty one back after each test.
 */
#include "app/maker_links.h"
#include "app/url_launcher.h"
#include "page_test_scope.h"
#include "pages/about_page.h"

#include <QLabel>
#include <QtTest/QTest>

namespace {

// A missing name ends the whole run through qFatal, so callers can use the result without a null
// check.
QLabel *child(const QWidget &page, const char *name)
{
    auto *label = page.findChild<QLabel *>(QLatin1String(name));
    if (!label)
        qFatal("no label %s", name);
    return label;
}

QStringList texts(const QWidget &page)
{
    // The search is recursive and follows the order of the children, so the list reflects how the
    // page was put together. Labels without text, such as one holding a picture, are left out.
    QStringList result;
    for (const QLabel *label : page.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            result << label->text();
    return result;
}

} // namespace

class TestAboutPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { urlLauncher::setOpener({}); }

    void showsTheNineItemsInOrder();
    void linksShowHostNamesAndTheAddress();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void linkWithoutAHandlerDoesNothing();
    void productNameStaysInAnotherLanguage();
};

void TestAboutPage::showsTheNineItemsInOrder()
{
    // Declared before the page, so the page is destroyed first and the scope covers its whole
    // life.
    PageTestScope scope;
    AboutPage page;
    page.resize(1280, 744);
    page.show();

    // Eight texts are compared here; the ninth item is the logo, which is checked by its size and
    // picture below.
    QCOMPARE(texts(page),
             QStringList({
                 QStringLiteral("QUIVRAN"),
                 QStringLiteral("Tessaly"),
                 QStringLiteral("Professional Multi-Device Patient Simulator for "
                                "HL7 Message Testing. Simulates Monitor, "
                                "Ventilator, Blood Gas, and Infusion Pump devices."),
                 QStringLiteral("Version 1.0.0"),
                 makerLinks::hostName(makerLinks::websiteUrl()),
                 makerLinks::hostName(makerLinks::productUrl()),
                 QStringLiteral("Contact us for the Pro version"),
                 makerLinks::contactEmail(),
             }));
    const QLabel *logo = child(page, "aboutLogo");
    QCOMPARE(logo->size(), QSize(120, 120));
    QVERIFY(!logo->pixmap().isNull());
}

void TestAboutPage::linksShowHostNamesAndTheAddress()
{
    PageTestScope scope;
    AboutPage page;
    for (const char *name : {"aboutWebsiteLink", "aboutProductLink", "aboutContactLink"}) {
        const QLabel *link = child(page, name);
        QVERIFY2(!link->text().contains(QLatin1String("://")), name);
        QVERIFY(!link->text().isEmpty());
        QVERIFY(link->font().underline());
        // pixelSize() is -1 for a font sized in points, so this also holds the links to a size
        // given in pixels.
        QCOMPARE(link->font().pixelSize(), 16);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(child(page, "aboutWebsiteLink")->text(), QUrl(makerLinks::websiteUrl()).host());
    QCOMPARE(child(page, "aboutProductLink")->text(), QUrl(makerLinks::productUrl()).host());
    QCOMPARE(child(page, "aboutContactLink")->text(), makerLinks::contactEmail());
}

void TestAboutPage::linksOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("web site") << QStringLiteral("aboutWebsiteLink")
                              << QUrl(makerLinks::websiteUrl());
    QTest::newRow("second product")
        << QStringLiteral("aboutProductLink") << QUrl(makerLinks::productUrl());
    // The label shows the bare address, while the opened URL carries the mailto: scheme in front
    // of it.
    QTest::newRow("mail") << QStringLiteral("aboutContactLink")
                          << QUrl(QStringLiteral("mailto:") + makerLinks::contactEmail());
}

void TestAboutPage::linksOpenTheirAddresses()
{
    QFETCH(QString, link);
    QFETCH(QUrl, expected);

    PageTestScope scope;
    QList<QUrl> opened;
    // Returning true reports the address as opened. The list is captured by reference, so the test
    // sees what the click added.
    urlLauncher::setOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    AboutPage page;
    page.resize(1280, 744);
    page.show();
    QTest::mouseClick(page.findChild<QLabel *>(link), Qt::LeftButton);
    // Comparing whole lists also catches a click that opens its address twice.
    QCOMPARE(opened, QList<QUrl>({expected}));
    if (expected.scheme() != QLatin1String("mailto"))
        QCOMPARE(expected.scheme(), QStringLiteral("https"));
}

void TestAboutPage::linkWithoutAHandlerDoesNothing()
{
    PageTestScope scope;
    int attempts = 0;
    urlLauncher::setOpener([&attempts](const QUrl &) {
        ++attempts;
        // False stands for a system with no program for the address; the page has to take that
        // without harm and accept the next click.
        return false;
    });
    AboutPage page;
    page.show();
    QTest::mouseClick(child(page, "aboutContactLink"), Qt::LeftButton);
    QTest::mouseClick(child(page, "aboutContactLink"), Qt::LeftButton);
    // Clicks are not serialised: each one asks on its own.
    QCOMPARE(attempts, 2);
}

void TestAboutPage::productNameStaysInAnotherLanguage()
{
    PageTestScope scope(QStringLiteral("de"));
    AboutPage page;
    const QStringList shown = texts(page);
    QVERIFY(shown.contains(QStringLiteral("Tessaly")));
    QVERIFY(shown.contains(QStringLiteral("QUIVRAN")));
    const QString description = child(page, "aboutDescription")->text();
    // Comparing with the translation alone would also pass if German fell back to the English
    // text, so the next check rules out the English opening words.
    QCOMPARE(description, AppLocalizations::of().translate(QStringLiteral("aboutDescription")));
    QVERIFY(!description.startsWith(QLatin1String("Professional Multi-Device")));
    QVERIFY(!shown.contains(QStringLiteral("Contact us for the Pro version")));
}

QTEST_MAIN(TestAboutPage)
#include "tst_about_page.moc"
