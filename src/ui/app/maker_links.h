#pragma once

#include <QString>
#include <QUrl>

// The maker's three addresses, fixed when the program is built.
namespace makerLinks {

QString websiteUrl(); // the maker's web site, a secure web address
QString productUrl(); // the web site of the maker's second product
QString contactEmail(); // the maker's contact e-mail address

// The host name of a web address, as links show it (no scheme, no path).
QString hostName(const QString &url);

// A mail link to the address (mailto scheme).
QUrl mailUrl(const QString &address);

} // namespace makerLinks
