#include "app/maker_links.h"

namespace makerLinks {

QString websiteUrl()
{
    return QStringLiteral(TESSALY_WEBSITE_URL);
}
QString productUrl()
{
    return QStringLiteral(TESSALY_PRODUCT_URL);
}
QString contactEmail()
{
    return QStringLiteral(TESSALY_CONTACT_EMAIL);
}

QString hostName(const QString &url)
{
    return QUrl(url).host();
}

QUrl mailUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

} // namespace makerLinks
