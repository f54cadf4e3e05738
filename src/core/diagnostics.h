#pragma once

#include <QString>

#include <functional>

// Diagnostic lines are plain lines without level or timestamp. They go through one sink so that
// tests can capture them; the default writes to standard output and flushes every line.
namespace diagnostics {

using Sink = std::function<void(const QString &line)>;

void writeLine(const QString &line);

// Replaces the sink; an empty sink restores standard output. Returns the previous sink.
Sink setSink(Sink sink);

} // namespace diagnostics
