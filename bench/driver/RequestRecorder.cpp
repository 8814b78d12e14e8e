/*
 * Runs an X RECORD context on a thread of its own and turns the recorded byte stream into Request
 * entries. The constructor sets the context up over one connection, and run() receives its stream
 * over a second one. parse() decodes each chunk, appends to m_pending under m_lock and then
 * signals the eventfd, which tells the owner to call take(). The destructor ends the stream
 * through the first connection and joins the thread before it closes anything.
 */
#include "RequestRecorder.h"

#include "XScreen.h"
#include "XcbReply.h"

#include <xcb/record.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
constexpr uint8_t MapWindowOpcode = 8;
constexpr uint8_t CopyAreaOpcode = 62;
constexpr uint8_t PutImageOpcode = 72;
// The minor opcode is fixed by the extension, while its major opcode is assigned by the server and
// has to be asked for at run time.
constexpr uint8_t ShmPutImageMinor = 3;

// Recorded requests come in the client's byte order; client and driver share the machine.
uint32_t u32(const uint8_t *p)
{
    // memcpy because p points into a byte stream and need not be aligned for a direct load.
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t u16(const uint8_t *p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
int16_t s16(const uint8_t *p)
{
    return int16_t(u16(p));
}
} // namespace

RequestRecorder::RequestRecorder()
{
    // Two connections, because the one that enables the context is taken up by the stream of
    // replies; the context has to be disabled from another.
    m_control = xcb_connect(nullptr, nullptr);
    m_data = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_control) || xcb_connection_has_error(m_data))
        throw std::runtime_error("cannot connect to the X display");
    const xcb_query_extension_reply_t *record = xcb_get_extension_data(m_control, &xcb_record_id);
    if (!record || !record->present)
        throw std::runtime_error("the X server lacks RECORD, which the first-frame measure needs");
    Reply<xcb_record_query_version_reply_t> version(
        xcb_record_query_version_reply(m_control, xcb_record_query_version(m_control, 1, 13), nullptr));
    const char shmName[] = "MIT-SHM";
    Reply<xcb_query_extension_reply_t> shm(
        xcb_query_extension_reply(m_control, xcb_query_extension(m_control, sizeof shmName - 1, shmName), nullptr));
    if (shm && shm->present)
        m_shmMajor = shm->major_opcode;

    std::vector<xcb_record_range_t> ranges;
    // One range for each opcode: a single range from 8 to 72 would also report every request in
    // between.
    for (uint8_t opcode : {MapWindowOpcode, CopyAreaOpcode, PutImageOpcode}) {
        xcb_record_range_t range{};
        range.core_requests = {opcode, opcode};
        ranges.push_back(range);
    }
    if (m_shmMajor) {
        xcb_record_range_t range{};
        range.ext_requests.major = {m_shmMajor, m_shmMajor};
        range.ext_requests.minor = {ShmPutImageMinor, ShmPutImageMinor};
        ranges.push_back(range);
    }
    // Covers clients that connect after this point, so the recorder has to exist before the
    // program to be watched is started.
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_FUTURE_CLIENTS;
    m_context = xcb_generate_id(m_control);
    // The check waits for the server's answer, so the context exists before the thread names it on
    // the other connection.
    Reply<xcb_generic_error_t> error(xcb_request_check(
        m_control, xcb_record_create_context_checked(m_control, m_context, 0, 1, uint32_t(ranges.size()), &clients,
                                                     ranges.data())));
    if (error)
        throw std::runtime_error("cannot create a RECORD context");
    // Non-blocking, so that take() returns at once when nothing has been signalled.
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Started last, because run() and parse() use the context, the MIT-SHM opcode and the eventfd
    // set above.
    m_thread = std::thread([this] { run(); });
}

RequestRecorder::~RequestRecorder()
{
    // Disabling makes the server end the stream, on which run() returns. Without the flush the
    // request could stay in the output buffer and the join would wait forever.
    xcb_record_disable_context(m_control, m_context);
    xcb_flush(m_control);
    m_thread.join();
    xcb_record_free_context(m_control, m_context);
    xcb_flush(m_control);
    xcb_disconnect(m_data);
    xcb_disconnect(m_control);
    ::close(m_wake);
}

void RequestRecorder::take(std::vector<Request> *into)
{
    uint64_t count;
    // The counter is drained before the list is emptied. A request that arrives in between then
    // costs one needless wake-up; in the other order its signal would be lost while it still
    // waited.
    [[maybe_unused]] ssize_t drained = ::read(m_wake, &count, sizeof count);
    std::lock_guard<std::mutex> hold(m_lock);
    into->insert(into->end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

void RequestRecorder::run()
{
    // The context streams one reply after another for its single request.
    const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(m_data, m_context);
    for (;;) {
        Reply<xcb_record_enable_context_reply_t> reply(xcb_record_enable_context_reply(m_data, cookie, nullptr));
        if (!reply)
            return;
        // Taken once for the whole reply, so requests that arrive in one reply share a time.
        const double ms = XScreen::now();
        if (reply->category == 5 /* end of data */)
            return;
        if (reply->category == 1 /* from a client */)
            parse(xcb_record_enable_context_data(reply.get()), xcb_record_enable_context_data_length(reply.get()), ms);
    }
}

void RequestRecorder::parse(const uint8_t *data, int length, double ms)
{
    std::vector<Request> found;
    int at = 0;
    while (at + 4 <= length) {
        const uint8_t *request = data + at;
        // The length counts units of four bytes, header included: MapWindow sends 2, which is 8
        // bytes.
        int size = u16(request + 2) * 4;
        const uint8_t *body = request; // fields counted from the request's start
        if (size == 0) {               // BIG-REQUESTS: the length follows in 32 bits
            if (at + 8 > length)
                break;
            size = int(u32(request + 4)) * 4;
            // Moving the base by the four extra length bytes lets the same field offsets serve
            // both forms.
            body = request + 4;
        }
        // A size below one header would keep the loop from advancing.
        if (size < 4)
            break;
        const uint8_t opcode = request[0];
        const int have = length - at;
        // Tests the fixed fields alone, since the pixels behind them are not read. In the long
        // form fits(20) asks for 24 bytes from the request's start.
        const auto fits = [&](int bytes) { return int(body - request) + bytes <= have; };
        if (opcode == MapWindowOpcode && fits(8)) {
            found.push_back({ms, Request::Map, u32(body + 4), {}});
        } else if (opcode == PutImageOpcode && fits(20)) {
            found.push_back(
                {ms, Request::Image, u32(body + 4), {s16(body + 16), s16(body + 18), u16(body + 12), u16(body + 14)}});
        } else if (opcode == CopyAreaOpcode && fits(28)) {
            // The target is the destination at offset 8; offset 4 holds the source drawable.
            found.push_back(
                {ms, Request::Image, u32(body + 8), {s16(body + 20), s16(body + 22), u16(body + 24), u16(body + 26)}});
        } else if (m_shmMajor && opcode == m_shmMajor && request[1] == ShmPutImageMinor && fits(28)) {
            // Takes the size of the part that is copied, at 20 and 22, not that of the whole
            // shared image.
            found.push_back(
                {ms, Request::Image, u32(body + 4), {s16(body + 24), s16(body + 26), u16(body + 20), u16(body + 22)}});
        }
        at += size;
    }
    if (found.empty())
        return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pending.insert(m_pending.end(), found.begin(), found.end());
    }
    // The eventfd adds up its writes, so one read in take() clears the signal for several batches.
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(m_wake, &one, sizeof one);
}
