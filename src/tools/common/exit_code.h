#pragma once

// Exit statuses of tessaly-cli and tessaly-listen; scripts rely on them, so they never change.
namespace exit_code {

inline constexpr int success = 0;
// Anything else that stops the program: a file that cannot be opened, an internal error.
inline constexpr int failure = 1;
inline constexpr int badArguments = 2;
// The connection could not be opened or was lost (cli); the address cannot be bound (listener).
inline constexpr int connectionFailed = 3;
// Some messages were negatively acknowledged, left unanswered or could not be sent.
inline constexpr int notAcknowledged = 4;
// A load run stopped by Ctrl+C before it was complete (128 + SIGINT).
inline constexpr int interrupted = 130;

} // namespace exit_code
