#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

#include <cstdint>

// What a program did, in order, read from `strace -f -xx -o FILE` of its
// openat/open, connect, close, write, writev, sendmsg and clone/clone3 calls.
// Its writes to the X connection are read back as the X requests they carry,
// so files, sockets and X requests fall in one order. Steps keep the order
// in which the calls began; a call always begins after what its thread did
// before it, and after what another thread did that it waited for.
class StartupTrace
{
public:
    struct Step
    {
        enum Kind { Open, Connect, SocketWrite, XRequest, ThreadStart, Mark };
        Kind kind = Open;
        int thread = 0;
        // Open: the path; Connect: the socket's name ('@' first for an abstract
        // one); SocketWrite: the bytes, Mark: the text written to no file.
        QByteArray text;
        // SocketWrite: to whom (the name it connected to); ThreadStart: the new thread.
        QByteArray peer;
        int child = 0;
        // XRequest: major and minor opcode, the window or drawable it is about,
        // the property (ChangeProperty) and the area (CreateWindow, images).
        uint8_t opcode = 0;
        uint8_t minor = 0;
        uint32_t window = 0;
        uint32_t property = 0;
        QRect area;
    };

    // shmMajor: the MIT-SHM extension's opcode on the server.
    StartupTrace(const QByteArray &log, uint8_t shmMajor);

    const QList<Step> &steps() const { return m_steps; }
    // The program's own thread, the first in the log.
    int mainThread() const { return m_mainThread; }
    // The thread that started this one, or 0.
    int startedBy(int thread) const;

    static constexpr uint8_t CreateWindow = 1;
    static constexpr uint8_t MapWindow = 8;
    static constexpr uint8_t ChangeProperty = 18;
    static constexpr uint8_t CopyArea = 62;
    static constexpr uint8_t PutImage = 72;
    static constexpr uint8_t ShmPutImage = 3; // MIT-SHM's minor opcode

    // Index of the step that hands a whole mapped window its first picture,
    // the first frame, or -1; window says which window that was.
    qsizetype firstFrame(uint32_t *window = nullptr) const;
    // Index of the request that made the window, or -1.
    qsizetype creation(uint32_t window) const;

private:
    void readXRequests(const QByteArray &bytes, int thread);

    QList<Step> m_steps;
    int m_mainThread = 0;
    uint8_t m_shmMajor = 0;
    QByteArray m_xStream;
    qsizetype m_xRead = -1; // -1 until the connection's set-up has been passed
};
