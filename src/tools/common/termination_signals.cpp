#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalFds[2] = {-1, -1};
struct sigaction previousInt;
struct sigaction previousTerm;

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // Nothing useful can be done if the pipe is full: a signal is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
    errno = savedErrno;
}

void closeFds()
{
    for (int &fd : signalFds) {
        if (fd != -1)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT(signalFds[0] == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalFds) != 0) {
        signalFds[0] = signalFds[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previousInt) != 0
        || ::sigaction(SIGTERM, &action, &previousTerm) != 0) {
        closeFds();
        return;
    }
    _notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
    QObject::connect(_notifier, &QSocketNotifier::activated, this,
                     &TerminationSignals::_onReadable);
}

TerminationSignals::~TerminationSignals()
{
    if (!_notifier)
        return;
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    delete _notifier;
    closeFds();
}

void TerminationSignals::_onReadable()
{
    char bytes[16];
    const ssize_t count = ::read(signalFds[1], bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i)
        Q_EMIT received(static_cast<unsigned char>(bytes[i]));
}
