#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// The passphrase of an encrypted private key, for the command-line programs: from a file
// (its first line) or from the environment variable, never from the command line, where other
// users of the machine could read it.
namespace key_passphrase {

inline constexpr const char *variable = "TESSALY_KEY_PASSPHRASE";

// The file's first line when a file is given, else the variable's value, else empty.
Result<QByteArray> read(const QString &file);

} // namespace key_passphrase
