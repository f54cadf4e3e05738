#include "app/url_launcher.h"

#include <QDesktopServices>

#include <utility>

namespace urlLauncher {
namespace {

Opener &currentOpener()
{
    static Opener opener;
    return opener;
}

// QDesktopServices has no separate "can open" query: an address it cannot handle makes
// openUrl fail. What can be checked beforehand is that the address is complete.
bool canLaunch(const QUrl &url)
{
    return url.isValid() && !url.scheme().isEmpty();
}

} // namespace

bool launch(const QUrl &url)
{
    if (!canLaunch(url))
        return false;
    if (const Opener &opener = currentOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

Opener setOpener(Opener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace urlLauncher
