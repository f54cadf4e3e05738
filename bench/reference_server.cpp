// The other yardstick of bench/throughput.sh: the least a receiver can do to answer MLLP. It
// accepts one connection at a time on 127.0.0.1, cuts the stream into frames and answers each
// with a fixed acknowledgement that carries the frame's MSH-10 in MSA-2, so that a sender that
// matches its replies can use it; all the answers to one read go out in one write. No event
// loop, no parsing beyond MSH-10, nothing kept.
//   reference_server PORT      PORT 0: a free port
// Prints "Listening on 127.0.0.1:<port>" once it listens, and serves until it is killed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "reference_server: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

// The tenth field of the frame's first segment: its control id.
std::string_view controlIdOf(std::string_view payload)
{
    std::size_t start = 0;
    for (int field = 0; field < 9; ++field) {
        start = payload.find('|', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    const std::size_t end = payload.find_first_of("|\r", start);
    return payload.substr(start,
                          end == std::string_view::npos ? payload.size() - start : end - start);
}

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + offset, bytes.size() - offset);
        if (put <= 0)
            return false;
        offset += static_cast<std::size_t>(put);
    }
    return true;
}

void serve(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    static char buffer[1 << 16];
    std::string stream;
    std::string replies;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return;
        stream.append(buffer, static_cast<std::size_t>(got));
        std::size_t begin = 0;
        replies.clear();
        for (;;) {
            const std::size_t start = stream.find('\x0b', begin);
            if (start == std::string::npos) {
                begin = stream.size();
                break;
            }
            const std::size_t end = stream.find("\x1c\r", start);
            if (end == std::string::npos) {
                begin = start;
                break;
            }
            const std::string_view payload(stream.data() + start + 1, end - start - 1);
            replies += "\x0bMSH|^~\\&|REF|SERVER|||20260101000000||ACK^R01|A1|P|2.5\rMSA|AA|";
            replies += controlIdOf(payload);
            replies += "\x1c\r";
            begin = end + 2;
        }
        stream.erase(0, begin);
        if (!replies.empty() && !writeAll(fd, replies))
            return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: reference_server PORT\n");
        return 2;
    }
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0)
        fail("socket");
    const int one = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[1])));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(listener, 16) != 0)
        fail("listen");
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    std::printf("Listening on 127.0.0.1:%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    for (;;) {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            fail("accept");
        }
        serve(fd);
        close(fd);
    }
}
