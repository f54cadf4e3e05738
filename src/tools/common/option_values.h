#pragma once

#include "result.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

namespace option_values {

// Whether every option of the command line that takes a value has one. QCommandLineParser takes
// whatever follows such an option as its value, even the next option ("--target --duration 5"
// would make "--duration" the target and leave "5" unexpected), so an option followed by
// another option, or by nothing, is refused here: "Missing value after '--target'.", as Qt
// words it at the end of the line. A value that begins with a dash and a letter can still be
// given as "--name=-value"; negative numbers ("--window -1") are values. arguments[0] is the
// program.
Result<> check(const QStringList &arguments, const QList<QCommandLineOption> &options);

} // namespace option_values
