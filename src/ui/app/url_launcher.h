#pragma once

#include <QUrl>

#include <functional>

// Opens addresses through the system's URL opener. Tests replace the opener so that no browser
// or mail program starts.
namespace urlLauncher {

using Opener = std::function<bool(const QUrl &url)>;

// Asks the opener to open the address when it is one it can open (a valid, absolute URL).
// The result of the open request is passed back but callers do not act on it.
bool launch(const QUrl &url);

// Replaces the opener; an empty one restores QDesktopServices::openUrl. Returns the previous one.
Opener setOpener(Opener opener);

} // namespace urlLauncher
