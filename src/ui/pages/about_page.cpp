#include "pages/about_page.h"

#include "app/maker_links.h"
#include "app/theme.h"
#include "app/url_launcher.h"
#include "l10n/app_localizations.h"
#include "version.h"
#include "widgets/link_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *makeText(const QString &text, int pixelSize, const QColor &color, bool bold)
{
    auto *label = new QLabel(text);
    label->setFont(theme::font(pixelSize, bold));
    theme::setTextColor(label, color);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AboutPage::AboutPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutPage"));
    const AppLocalizations &l10n = AppLocalizations::of();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addStretch(1);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("aboutLogo"));
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap
        = QPixmap(QStringLiteral(":/icon.png"))
              .scaled(QSize(120, 120) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    logo->setPixmap(pixmap);
    logo->setFixedSize(120, 120);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(24);

    column->addWidget(makeText(QStringLiteral("QUIVRAN"), 48, theme::brandRed(), true), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);

    // The product name is a fixed text in every language.
    column->addWidget(makeText(QStringLiteral("Tessaly"), 36, theme::seed(), true), 0,
                      Qt::AlignHCenter);
    column->addSpacing(24);

    auto *description
        = makeText(l10n.translate(QT_TRID_NOOP("aboutDescription")), 16, theme::onSurface(), false);
    description->setObjectName(QStringLiteral("aboutDescription"));
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(16);

    column->addWidget(
        makeText(l10n.translate(QT_TRID_NOOP("version")).arg(QLatin1StringView(tessaly::version)),
                 12, theme::grey(), false),
        0, Qt::AlignHCenter);
    column->addSpacing(32);

    const QString website = makerLinks::websiteUrl();
    auto *websiteLink = new LinkLabel(makerLinks::hostName(website));
    websiteLink->setObjectName(QStringLiteral("aboutWebsiteLink"));
    QObject::connect(websiteLink, &LinkLabel::clicked, this,
                     [this, website] { _launchURL(website); });
    column->addWidget(websiteLink, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    const QString product = makerLinks::productUrl();
    auto *productLink = new LinkLabel(makerLinks::hostName(product));
    productLink->setObjectName(QStringLiteral("aboutProductLink"));
    QObject::connect(productLink, &LinkLabel::clicked, this,
                     [this, product] { _launchURL(product); });
    column->addWidget(productLink, 0, Qt::AlignHCenter);
    column->addSpacing(24);

    auto *pro = makeText(l10n.translate(QT_TRID_NOOP("contactForPro")), 14, theme::grey(), false);
    pro->setWordWrap(true);
    column->addWidget(pro);
    column->addSpacing(8);

    const QString email = makerLinks::contactEmail();
    auto *contactLink = new LinkLabel(email);
    contactLink->setObjectName(QStringLiteral("aboutContactLink"));
    QObject::connect(contactLink, &LinkLabel::clicked, this,
                     [this, email] { _launchURL(makerLinks::mailUrl(email).toString()); });
    column->addWidget(contactLink, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void AboutPage::_launchURL(const QString &url)
{
    urlLauncher::launch(QUrl(url));
}
