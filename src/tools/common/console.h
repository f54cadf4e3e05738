#pragma once

#include <QString>

#include <cstdio>

// The programs' text output. A progress line rewrites itself in place on a terminal and is an
// ordinary line otherwise; any other line first clears a progress line that is showing.
class Console final
{
public:
    explicit Console(std::FILE *out = stdout, std::FILE *err = stderr);
    Q_DISABLE_COPY_MOVE(Console)

    bool isTerminal() const { return _isTerminal; }
    // Tests force the plain form.
    void setTerminal(bool terminal) { _isTerminal = terminal; }

    // A line on standard output.
    void line(const QString &text);
    // A line on standard error: diagnostics and errors.
    void error(const QString &text);
    // The current state: rewritten in place on a terminal, one line per call otherwise.
    void progress(const QString &text);
    // Leaves the progress line standing and goes on below it.
    void endProgress();
    // Progress on standard error, so that standard output carries only the result (--json).
    void setProgressToError(bool toError);

private:
    void _clearProgress();
    void _redrawProgress();
    void _write(std::FILE *stream, const QString &text);

    std::FILE *_out;
    std::FILE *_err;
    bool _isTerminal;
    bool _progressToError = false;
    QString _shownProgress;
};
