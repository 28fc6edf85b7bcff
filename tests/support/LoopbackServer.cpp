/*
 * Serves one connection at a time on a thread of its own: it reads a request, picks an answer by
 * path and sends it. Connections stay open until the destructor has joined the thread, which is
 * why the list of them needs no lock.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

bool IsWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const size_t headEnd = request.find("\r\n\r\n");
    const size_t length = request.find(lengthHeader);
    if (headEnd == std::string::npos) return false;
    // Without a length header find returns npos, which is greater than any position, so the
    // request ends with its head. Otherwise the body must have arrived too: a head that ends at
    // 100 with a length of 20 needs 124 bytes.
    return length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + lengthHeader.size()));
}

std::string ReadRequest(int connection) {
    std::string request;
    char block[1024];
    while (!IsWhole(request)) {
        const ssize_t count = recv(connection, block, sizeof block, 0);
        if (count <= 0) break;
        request.append(block, count);
    }
    return request;
}

std::string AnswerTo(const std::string& request) {
    if (request.find(" /silent ") != std::string::npos) return "";
    std::string status = "200 OK";
    if (request.find(" /missing ") != std::string::npos) status = "404 Not Found";
    // The extra header rides along in the status text, since the line break after the status is
    // added below.
    if (request.find(" /to-file ") != std::string::npos) status = "302 Found\r\nLocation: file:///dev/null";
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(request.size()) +
           "\r\n\r\n" + request;
}

}  // namespace

LoopbackServer::LoopbackServer() : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at zero, so the system picks a free one, and getsockname then reads which
    // it was.
    if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, 8) != 0 || getsockname(m_Socket, generic, &size) != 0) {
        throw std::runtime_error("Can not listen on loopback");
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop. Without this the join
    // would wait forever.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    for (const int connection : m_Connections) close(connection);
    close(m_Socket);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
}

void LoopbackServer::Serve() {
    for (int connection; (connection = accept(m_Socket, nullptr, nullptr)) >= 0;) {
        m_Connections.push_back(connection);
        // A client that stops sending holds the thread for two seconds at most in one read, after
        // which the request is answered as far as it came.
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const std::string answer = AnswerTo(ReadRequest(connection));
        // The flag turns a connection that the client has closed into an error instead of a signal
        // that would end the process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

}  // namespace support
