// The yardstick of bench/throughput.sh: the least a client can do to talk MLLP. It writes
// prebuilt monitor messages (only the control id changes) on a blocking-free socket and counts
// reply frames, with nothing else in the way: no event loop, no message building, no parsing.
//   reference_client HOST PORT COUNT WINDOW     WINDOW 1: one message, then its reply
//                                               WINDOW 0: write and read at once, no limit
// Prints one line: "<count> <seconds> <messages per second>".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string frameOf(long long number)
{
    const std::string id = "MSG" + std::to_string(1772716029123LL + number);
    return "\x0bMSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||ORU^R01|" + id
        + "|P|2.5\rPID|1||P001||John^Doe||19810101|M\rOBR|1||" + id.substr(3)
        + "|VITALS^Vital Signs\rOBX|1|NM|HR^Heart Rate||72|bpm|60-100|N\r"
          "OBX|2|NM|BP^Blood Pressure||118/76|mmHg|90/60-140/90|N\r"
          "OBX|3|NM|SPO2^Oxygen Saturation||97|%|95-100|N\r"
          "OBX|4|NM|RR^Respiratory Rate||16|/min|12-20|N\r"
          "OBX|5|NM|TEMP^Temperature||36.8|C|36-37.5|N\x1c\r";
}

// Counts the reply frames that end in these bytes; `last` carries the byte before them.
long long countFrameEnds(const char *bytes, ssize_t size, char &last)
{
    long long ends = 0;
    for (ssize_t i = 0; i < size; ++i) {
        if (last == '\x1c' && bytes[i] == '\r')
            ++ends;
        last = bytes[i];
    }
    return ends;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "reference_client: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: reference_client HOST PORT COUNT WINDOW(0|1)\n");
        return 2;
    }
    const long long count = std::atoll(argv[3]);
    const bool pipelined = std::atoi(argv[4]) == 0;

    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[2])));
    if (inet_pton(AF_INET, argv[1], &address.sin_addr) != 1)
        fail("address");
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        fail("connect");
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    char buffer[65536];
    char last = 0;
    long long replies = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!pipelined) {
        for (long long i = 0; i < count; ++i) {
            const std::string frame = frameOf(i);
            if (write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
                fail("write");
            while (replies <= i) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0)
                    fail("read");
                replies += countFrameEnds(buffer, got, last);
            }
        }
    } else {
        std::string pending;
        size_t offset = 0;
        long long written = 0;
        while (replies < count) {
            if (offset == pending.size() && written < count) {
                pending.clear();
                offset = 0;
                for (int i = 0; i < 256 && written < count; ++i)
                    pending += frameOf(written++);
            }
            pollfd poller {fd, static_cast<short>(POLLIN | (offset < pending.size() ? POLLOUT : 0)),
                           0};
            if (poll(&poller, 1, 10000) <= 0)
                fail("poll");
            if (poller.revents & POLLOUT) {
                const ssize_t put
                    = send(fd, pending.data() + offset, pending.size() - offset, MSG_DONTWAIT);
                if (put < 0 && errno != EAGAIN)
                    fail("send");
                if (put > 0)
                    offset += static_cast<size_t>(put);
            }
            if (poller.revents & POLLIN) {
                const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got == 0)
                    fail("peer closed");
                if (got > 0)
                    replies += countFrameEnds(buffer, got, last);
            }
        }
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(fd);
    std::printf("%lld %.6f %.1f\n", count, seconds, static_cast<double>(count) / seconds);
    return 0;
}
