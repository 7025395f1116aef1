// A gate in front of a CUPS scheduler's socket, for clients started with CUPS_SERVER set to
// the gate. Every request goes through to the scheduler, but one that creates a job waits
// while the hold file exists, as a busy spooler keeps a job waiting.
// Arguments: the gate's socket, the scheduler's socket, the hold file. Prints "ready" once
// it listens and "held" for each job it keeps waiting.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {
// IPP operations that make a job.
constexpr int PrintJob = 2;
constexpr int CreateJob = 5;

sockaddr_un Address(const char* path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    return address;
}

bool Exists(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0;
}

bool SendAll(int socket, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// Forwards what the client sends, a request at a time: the HTTP header of each at once (the
// client may wait for the scheduler's "100 Continue" before the body), then the body of an
// IPP request (a POST with a length) once its operation, after the two version bytes, is
// known. A chunked body (a document) and all after it go on unread.
class ClientStream {
public:
    ClientStream(int upstream, const char* hold) : upstream_(upstream), hold_(hold) {}

    bool Take(const char* data, size_t size) {
        if (passing_)
            return SendAll(upstream_, data, size);
        pending_.append(data, size);
        for (;;) {
            if (operationAhead_) {
                if (pending_.size() < 4)
                    return true;
                HoldJob(static_cast<unsigned char>(pending_[2]) << 8 |
                        static_cast<unsigned char>(pending_[3]));
                operationAhead_ = false;
            }
            if (body_ > 0) {
                const size_t part = std::min(body_, pending_.size());
                if (!Forward(part))
                    return false;
                body_ -= part;
                if (body_ > 0)
                    return true;
            }
            const size_t end = pending_.find("\r\n\r\n");
            if (end == std::string::npos)
                return true;
            const std::string header = pending_.substr(0, end + 4);
            if (header.find("Transfer-Encoding: chunked") != std::string::npos) {
                passing_ = true;
                return Forward(pending_.size());
            }
            const size_t length = header.find("Content-Length: ");
            body_ = length == std::string::npos ? 0 : std::stoul(header.substr(length + 16));
            operationAhead_ = header.rfind("POST ", 0) == 0 && body_ >= 4;
            if (!Forward(header.size()))
                return false;
        }
    }

private:
    bool Forward(size_t size) {
        const bool sent = SendAll(upstream_, pending_.data(), size);
        pending_.erase(0, size);
        return sent;
    }
    void HoldJob(int operation) {
        if ((operation != PrintJob && operation != CreateJob) || !Exists(hold_))
            return;
        std::puts("held");
        std::fflush(stdout);
        while (Exists(hold_))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    int upstream_;
    const char* hold_;
    std::string pending_;
    size_t body_ = 0;
    bool operationAhead_ = false;
    bool passing_ = false;
};

void Pump(int client, const char* scheduler, const char* hold) {
    const int upstream = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(scheduler);
    if (connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ClientStream requests(upstream, hold);
        pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        char buffer[65536];
        for (bool flowing = true; flowing && poll(ends, 2, -1) > 0;) {
            for (int i = 0; i < 2 && flowing; ++i) {
                if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t got = recv(ends[i].fd, buffer, sizeof buffer, 0);
                const size_t size = got > 0 ? static_cast<size_t>(got) : 0;
                flowing = got > 0 &&
                          (i == 0 ? requests.Take(buffer, size) : SendAll(client, buffer, size));
            }
        }
    }
    close(upstream);
    close(client);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    unlink(argv[1]);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(argv[1]);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0)
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client >= 0)
            std::thread(Pump, client, argv[2], argv[3]).detach();
    }
}
