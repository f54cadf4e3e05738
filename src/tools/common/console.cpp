#include "console.h"

#include <unistd.h>

#include <algorithm>

Console::Console(std::FILE *out, std::FILE *err)
    : _out(out), _err(err), _isTerminal(::isatty(::fileno(out)) == 1)
{ }

void Console::setProgressToError(bool toError)
{
    _progressToError = toError;
    _isTerminal = ::isatty(::fileno(toError ? _err : _out)) == 1;
}

void Console::line(const QString &text)
{
    _clearProgress();
    _write(_out, text + u'\n');
    _redrawProgress();
}

void Console::error(const QString &text)
{
    _clearProgress();
    _write(_err, text + u'\n');
    _redrawProgress();
}

void Console::progress(const QString &text)
{
    std::FILE *stream = _progressToError ? _err : _out;
    if (!_isTerminal) {
        _write(stream, text + u'\n');
        return;
    }
    // Pads over the rest of a longer previous line instead of relying on terminal escapes.
    const qsizetype padding = std::max<qsizetype>(0, _shownProgress.size() - text.size());
    _write(stream, u'\r' + text + QString(padding, u' '));
    _shownProgress = text;
}

void Console::endProgress()
{
    if (!_isTerminal || _shownProgress.isEmpty())
        return;
    _write(_progressToError ? _err : _out, QStringLiteral("\n"));
    _shownProgress.clear();
}

void Console::_clearProgress()
{
    if (!_isTerminal || _shownProgress.isEmpty())
        return;
    _write(_progressToError ? _err : _out, u'\r' + QString(_shownProgress.size(), u' ') + u'\r');
}

void Console::_redrawProgress()
{
    if (!_isTerminal || _shownProgress.isEmpty())
        return;
    _write(_progressToError ? _err : _out, u'\r' + _shownProgress);
}

void Console::_write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
