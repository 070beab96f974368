/*
 * Carries a signal from its handler to a Qt signal through a pipe in file-wide descriptors, which
 * the constructor opens before installing the handler and the destructor closes after removing it.
 */
#include "ZkTerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};

// Async-signal-safe: one write, and errno as the interrupted code left it.
void writeSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void handle(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace

ZkTerminationSignals::ZkTerminationSignals(QObject* parent) : QObject(parent)
{
    // Non-blocking, so that a full pipe cannot stall the handler and readSignal() stops at an
    // empty one. On failure m_notifier stays null and the signals keep their handling.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ZkTerminationSignals::readSignal);
    handle(writeSignal);
}

ZkTerminationSignals::~ZkTerminationSignals()
{
    if (!m_notifier)
        return;
    handle(SIG_DFL);
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void ZkTerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // One activation drains the pipe: waiting bytes 15 and 2 give received(15), then received(2).
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit received(byte);
}
