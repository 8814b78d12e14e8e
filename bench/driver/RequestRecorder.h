#pragma once

#include <xcb/xcb.h>

#include <mutex>
#include <thread>
#include <vector>

// Watches, through the X RECORD extension, the requests by which every client
// started from now on maps a window and hands pixels to it: MapWindow,
// PutImage, CopyArea and MIT-SHM's ShmPutImage. The server reports each
// request as it dispatches it, so a request seen here has reached the server.
class RequestRecorder
{
public:
    struct Request
    {
        enum Kind { Map, Image };
        double ms; // when it was read, on the steady clock of XScreen::now()
        Kind kind;
        xcb_window_t target;
        xcb_rectangle_t area; // for an image, where it lands in the target
    };

    RequestRecorder();
    ~RequestRecorder();
    RequestRecorder(const RequestRecorder &) = delete;
    RequestRecorder &operator=(const RequestRecorder &) = delete;

    // Becomes readable whenever new requests wait to be taken.
    int wakeFd() const { return m_wake; }
    // Moves the requests seen since the last call to the end of *into.
    void take(std::vector<Request> *into);

private:
    void run();
    void parse(const uint8_t *data, int length, double ms);

    xcb_connection_t *m_control = nullptr;
    xcb_connection_t *m_data = nullptr;
    uint32_t m_context = 0;
    uint8_t m_shmMajor = 0;
    int m_wake = -1;
    std::mutex m_lock;
    std::vector<Request> m_pending;
    std::thread m_thread;
};
