/*
 * Turns an strace log of a starting program into a list of steps in the order the calls began. The
 * constructor has callsOf() rebuild the calls, then walks them while tracking which descriptors
 * are sockets and which one leads to the X server. Bytes sent there go to readXRequests(), which
 * decodes them as X11 requests. startedBy(), firstFrame() and creation() only search the finished
 * list.
 */
#include "StartupTrace.h"

#include <QHash>

#include <cstring>

namespace {

StartupTrace::Step stepOf(StartupTrace::Step::Kind kind, int thread, const QByteArray &text = {})
{
    StartupTrace::Step step;
    step.kind = kind;
    step.thread = thread;
    step.text = text;
    return step;
}

struct Call
{
    int thread = 0;
    QByteArray name;
    QByteArray text; // from the opening parenthesis to the result
};

// The strings of a call, each printed as "\x.." by -xx, decoded in order.
QList<QByteArray> stringsOf(const QByteArray &text)
{
    QList<QByteArray> found;
    // For "\x2f\x61" the inner loop takes four characters at a time and yields "/a". Text that
    // does not run up to a closing quote in this form is left out.
    for (qsizetype at = text.indexOf('"'); at >= 0; at = text.indexOf('"', at)) {
        qsizetype end = at + 1;
        QByteArray bytes;
        while (end + 3 < text.size() && text[end] == '\\' && text[end + 1] == 'x') {
            bytes.append(char(text.mid(end + 2, 2).toInt(nullptr, 16)));
            end += 4;
        }
        if (end < text.size() && text[end] == '"')
            found << bytes;
        at = end + 1;
    }
    return found;
}

bool resultOf(const QByteArray &text, long long *result)
{
    // The last " = " counts, since arguments may hold one too. " = 3" gives 3 and " = -1 ENOENT"
    // gives -1, while " = ?" is no number and returns false.
    const qsizetype equals = text.lastIndexOf(" = ");
    if (equals < 0)
        return false;
    bool ok = false;
    *result = text.mid(equals + 3).split(' ').value(0).toLongLong(&ok);
    return ok;
}

// "(5, ..." gives 5 and "(-1, ..." gives -1. An argument that is not a plain decimal number gives
// 0.
int firstArgument(const QByteArray &text)
{
    const qsizetype open = text.indexOf('(');
    qsizetype end = open + 1;
    while (end < text.size() && text[end] != ',' && text[end] != ')')
        ++end;
    return text.mid(open + 1, end - open - 1).trimmed().toInt();
}

QList<Call> callsOf(const QByteArray &log)
{
    QList<Call> calls;
    // A call that another thread interrupts is logged in two parts. This maps the thread to its
    // open call's index; one entry is enough, as a thread can be inside only one call. The second
    // part is appended there, so the call keeps the place where it began.
    QHash<int, qsizetype> unfinished;
    static const QByteArray Unfinished = " <unfinished ...>";
    for (const QByteArray &line : log.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        bool number = false;
        const int thread = line.left(space).toInt(&number);
        if (!number)
            continue;
        const QByteArray rest = line.mid(space).trimmed();
        if (rest.startsWith("<... ")) {
            const qsizetype at = unfinished.take(thread);
            const qsizetype close = rest.indexOf('>');
            if (at < calls.size() && close > 0)
                calls[at].text += rest.mid(close + 1);
            continue;
        }
        const qsizetype open = rest.indexOf('(');
        // Lines with +++ tell of an exit and those with --- of a signal; neither is a call.
        if (open <= 0 || rest.startsWith("+++") || rest.startsWith("---"))
            continue;
        Call call{thread, rest.left(open), rest.mid(open)};
        if (call.text.endsWith(Unfinished)) {
            call.text.chop(Unfinished.size());
            // Noted before the call is appended, so the size is the index it is about to get.
            unfinished.insert(thread, calls.size());
        }
        calls << call;
    }
    return calls;
}

// A view, not the array: GCC 12 under the sanitizers takes a QByteArray for
// Qt's one-byte shared empty array and warns of reading past it.
uint16_t u16(QByteArrayView bytes, qsizetype at)
{
    // Copied because the offset may not be aligned for the type, and read in this machine's byte
    // order. The caller must have checked that the bytes are there.
    uint16_t value;
    std::memcpy(&value, bytes.constData() + at, 2);
    return value;
}
// X11 sends positions as signed numbers: 0xFFFF is -1, a pixel left of or above the origin.
int16_t s16(QByteArrayView bytes, qsizetype at)
{
    return int16_t(u16(bytes, at));
}
uint32_t u32(QByteArrayView bytes, qsizetype at)
{
    uint32_t value;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}
// Rounds up to a multiple of four, as X11 pads its fields: 18 becomes 20, 16 stays 16.
qsizetype padded(qsizetype length)
{
    return (length + 3) / 4 * 4;
}

} // namespace

StartupTrace::StartupTrace(const QByteArray &log, uint8_t shmMajor)
    : m_shmMajor(shmMajor)
{
    const QList<Call> calls = callsOf(log);
    if (!calls.isEmpty())
        m_mainThread = calls.first().thread;
    QHash<int, QByteArray> peers; // open sockets and the names they connected to
    int xConnection = -1;
    for (const Call &call : calls) {
        long long result = 0;
        const bool finished = resultOf(call.text, &result);
        const QList<QByteArray> strings = stringsOf(call.text);
        if (call.name == "openat" || call.name == "open") {
            Step step = stepOf(Step::Open, call.thread, strings.value(0));
            m_steps << step;
        } else if (call.name == "connect") {
            if (strings.isEmpty())
                continue;
            // An abstract socket's @ is printed before the opening quote, so it is not part of the
            // decoded string and is put back here.
            const QByteArray name = (call.text.contains("sun_path=@") ? "@" : "") + strings.first();
            const int fd = firstArgument(call.text);
            peers.insert(fd, name);
            // The X server's local socket, named or abstract.
            if (name.contains("/.X11-unix/X"))
                xConnection = fd;
            m_steps << stepOf(Step::Connect, call.thread, name);
        } else if (call.name == "close") {
            // The kernel hands closed descriptor numbers out again. Without forgetting them, a
            // later write to a file could pass for one to the old socket.
            const int fd = firstArgument(call.text);
            peers.remove(fd);
            if (fd == xConnection)
                xConnection = -1;
        } else if (call.name == "clone" || call.name == "clone3") {
            // The result is the new thread's id; a failed call started none.
            if (finished && result > 0) {
                Step step = stepOf(Step::ThreadStart, call.thread);
                step.child = int(result);
                m_steps << step;
            }
        } else if (call.name == "write" || call.name == "writev" || call.name == "sendmsg") {
            const int fd = firstArgument(call.text);
            QByteArray bytes = strings.join();
            // A write to descriptor -1 reaches nothing but still appears in the log, which makes
            // it a mark. Its text is taken whole, since the call's result is an error.
            if (fd == -1) {
                m_steps << stepOf(Step::Mark, call.thread, bytes);
                continue;
            }
            // Only what went out: a short write sends the rest in a later call.
            bytes.truncate(finished && result > 0 ? qsizetype(result) : 0);
            if (fd == xConnection) {
                readXRequests(bytes, call.thread);
            } else if (peers.contains(fd) && !bytes.isEmpty()) {
                Step step = stepOf(Step::SocketWrite, call.thread, bytes);
                step.peer = peers.value(fd);
                m_steps << step;
            }
        }
    }
}

// Requests need not end where a write ends, so the bytes are gathered in m_xStream and m_xRead
// points at the first one not yet decoded. It is negative until the set-up has been passed.
void StartupTrace::readXRequests(const QByteArray &bytes, int thread)
{
    m_xStream += bytes;
    if (m_xRead < 0) {
        // The set-up: 12 bytes, then the authorisation's name and data.
        if (m_xStream.size() < 12)
            return;
        // An 18-byte name and 16 bytes of data make 12 + 20 + 16 = 48.
        const qsizetype setUp = 12 + padded(u16(m_xStream, 6)) + padded(u16(m_xStream, 8));
        if (m_xStream.size() < setUp)
            return;
        m_xRead = setUp;
    }
    while (m_xRead + 4 <= m_xStream.size()) {
        const qsizetype at = m_xRead;
        // The length counts units of four bytes and includes the request's own header.
        qsizetype length = qsizetype(u16(m_xStream, at + 2)) * 4;
        qsizetype body = at; // fields counted from the request's start
        if (length == 0) {   // BIG-REQUESTS: the length follows in 32 bits
            if (at + 8 > m_xStream.size())
                return;
            length = qsizetype(u32(m_xStream, at + 4)) * 4;
            // Shifted by the extra length word, so the offsets below fit both forms: the window at
            // body + 4 is then byte 8 of the request.
            body = at + 4;
        }
        // An incomplete request stays where it is; m_xRead has not moved, so the next write
        // resumes from its start.
        if (length < 4 || at + length > m_xStream.size())
            return;
        m_xRead += length;
        Step step = stepOf(Step::XRequest, thread);
        step.opcode = uint8_t(m_xStream[at]);
        step.minor = uint8_t(m_xStream[at + 1]);
        const qsizetype fields = body - at + length;
        const auto has = [&](qsizetype size) { return fields >= size; };
        if (step.opcode == CreateWindow && has(24)) {
            step.window = u32(m_xStream, body + 4);
            step.area = QRect(s16(m_xStream, body + 12), s16(m_xStream, body + 14), u16(m_xStream, body + 16),
                              u16(m_xStream, body + 18));
        } else if (step.opcode == MapWindow && has(8)) {
            step.window = u32(m_xStream, body + 4);
        } else if (step.opcode == ChangeProperty && has(24)) {
            step.window = u32(m_xStream, body + 4);
            step.property = u32(m_xStream, body + 8);
        } else if (step.opcode == PutImage && has(24)) {
            // Here the size comes before the position, the reverse of CreateWindow.
            step.window = u32(m_xStream, body + 4);
            step.area = QRect(s16(m_xStream, body + 16), s16(m_xStream, body + 18), u16(m_xStream, body + 12),
                              u16(m_xStream, body + 14));
        } else if (step.opcode == CopyArea && has(28)) {
            // Bytes 4 to 7 name the source; the window drawn to follows it.
            step.window = u32(m_xStream, body + 8);
            step.area = QRect(s16(m_xStream, body + 20), s16(m_xStream, body + 22), u16(m_xStream, body + 24),
                              u16(m_xStream, body + 26));
        } else if (m_shmMajor && step.opcode == m_shmMajor && step.minor == ShmPutImage && has(40)) {
            // An extension's opcode is assigned by the server, so it is given to the constructor;
            // 0 matches nothing.
            step.window = u32(m_xStream, body + 4);
            step.area = QRect(s16(m_xStream, body + 24), s16(m_xStream, body + 26), u16(m_xStream, body + 20),
                              u16(m_xStream, body + 22));
        }
        m_steps << step;
    }
}

// Returns 0 if the log shows no start of this thread, as for the first one.
int StartupTrace::startedBy(int thread) const
{
    for (const Step &step : m_steps) {
        if (step.kind == Step::ThreadStart && step.child == thread)
            return step.thread;
    }
    return 0;
}

// Finds the first image that covers a whole window already mapped, and returns its index or -1. A
// 460 x 479 window needs an area holding all of (0, 0, 460, 479), so partial paints are passed
// over, as is drawing to anything not mapped. The id is written only on success.
qsizetype StartupTrace::firstFrame(uint32_t *window) const
{
    QHash<uint32_t, QSize> sizes;
    QList<uint32_t> mapped;
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        const Step &step = m_steps.at(i);
        if (step.kind != Step::XRequest)
            continue;
        const bool image = step.opcode == PutImage || step.opcode == CopyArea
                           || (m_shmMajor && step.opcode == m_shmMajor && step.minor == ShmPutImage);
        if (step.opcode == CreateWindow) {
            sizes.insert(step.window, step.area.size());
        } else if (step.opcode == MapWindow) {
            mapped << step.window;
        } else if (image && mapped.contains(step.window)
                   && step.area.contains(QRect(QPoint(), sizes.value(step.window)))) {
            if (window)
                *window = step.window;
            return i;
        }
    }
    return -1;
}

// Takes an id such as firstFrame() reports and gives the index of the request that created it, so
// the two can be compared by order; -1 if there is none.
qsizetype StartupTrace::creation(uint32_t window) const
{
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        const Step &step = m_steps.at(i);
        if (step.kind == Step::XRequest && step.opcode == CreateWindow && step.window == window)
            return i;
    }
    return -1;
}
